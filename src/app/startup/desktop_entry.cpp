/*
 * Creates and removes the user's desktop entry that offers the program for text/html files.
 * DesktopEntryDirectory finds the applications directory from XDG_DATA_HOME, or failing that from
 * HOME. DesktopEntryText quotes the program's path for the Exec line and then escapes it as a
 * string value. RegisterDesktopEntry writes to a temporary file beside the entry and renames it
 * over the entry, and UnregisterDesktopEntry deletes it. Failures come back in a
 * DesktopEntryResult with the system's reason, not as exceptions.
 */
#include "app/startup/desktop_entry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace tarnivel {
namespace {

std::string AbsoluteEnvironmentPath(const char* name) {
    const char* value = std::getenv(name);
    // A missing or relative value counts as unset and gives an empty string.
    if (!value || value[0] != '/') return {};
    return value;
}

std::string WithSlash(std::string path) {
    // For example, "/home/u" becomes "/home/u/", while "/home/u/" is left unchanged.
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

// The escapes of a string value in a desktop entry: a backslash and the control characters a
// line cannot hold.
std::string EscapedValue(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

std::string SystemReason(int error) { return std::strerror(error); }

DesktopEntryResult Failed(std::string path, int error) {
    return DesktopEntryResult{false, std::move(path), SystemReason(error)};
}

// Loops because write may store fewer bytes than asked. Interrupted calls are retried, and any
// other error returns false with errno left for the caller.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::string DesktopEntryDirectory() {
    std::string data = AbsoluteEnvironmentPath("XDG_DATA_HOME");
    if (data.empty()) {
        const std::string home = AbsoluteEnvironmentPath("HOME");
        if (home.empty()) return {};
        data = WithSlash(home) + ".local/share";
    }
    return WithSlash(data) + "applications/";
}

std::string QuotedExecArgument(const std::string& argument) {
    constexpr std::string_view reserved = " \t\n\"'\\><~|&;$*?#()`";
    // For example, "/opt/my app/tarnivel" holds a space and is written in double quotes, while
    // "/usr/bin/tarnivel" stays bare. An empty argument becomes "" so that it still counts as an
    // argument.
    const bool quote = argument.empty() || argument.find_first_of(reserved) != std::string::npos;
    std::string out;
    if (quote) out += '"';
    for (const char c : argument) {
        if (quote && (c == '"' || c == '`' || c == '$' || c == '\\')) out += '\\';
        // Doubled whether or not the argument is quoted: "50%" becomes "50%%".
        if (c == '%') out += '%';
        out += c;
    }
    if (quote) out += '"';
    return out;
}

std::string DesktopEntryText(const std::string& programPath, const std::string& iconName) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=QLM-Tarnivel\n"
           "Exec=" + EscapedValue(QuotedExecArgument(programPath) + " %f") + "\n"
           "Icon=" + EscapedValue(iconName) + "\n"
           "MimeType=text/html;\n"
           "Terminal=false\n";
}

DesktopEntryResult RegisterDesktopEntry(const std::string& programPath, const std::string& iconName) {
    const std::string directory = DesktopEntryDirectory();
    // With no directory to be found, the result carries ENOENT's text and an empty path.
    if (directory.empty()) return {false, {}, SystemReason(ENOENT)};
    const std::string path = directory + DesktopEntryFileName;

    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) return {false, path, error.message()};

    // Written beside the entry and moved over it, so that a failure half-way leaves the entry
    // as it was and a file manager never reads half of one.
    std::string temporary = path + ".XXXXXX";
    // mkstemp replaces the XXXXXX inside `temporary` in place, so the string holds the created
    // file's real name afterwards.
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return Failed(path, errno);
    const std::string text = DesktopEntryText(programPath, iconName);
    // These steps stop at the first one that fails. fchmod gives the entry the usual 0644
    // permissions, and fsync puts the bytes on disk before the rename makes them the entry.
    const bool written = WriteAll(fd, text) && ::fchmod(fd, 0644) == 0 && ::fsync(fd) == 0;
    // Saved before close can overwrite errno.
    const int writeError = errno;
    // A close error is reported only when every earlier step succeeded; otherwise the earlier
    // error is reported. The temporary file is removed on each failure path.
    if (::close(fd) != 0 && written) {
        const int closeError = errno;
        ::unlink(temporary.c_str());
        return Failed(path, closeError);
    }
    if (!written) {
        ::unlink(temporary.c_str());
        return Failed(path, writeError);
    }
    // rename replaces any existing entry in one step, so the entry is either the old file or the
    // new one.
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.c_str());
        return Failed(path, renameError);
    }
    return {true, path, {}};
}

DesktopEntryResult UnregisterDesktopEntry() {
    const std::string directory = DesktopEntryDirectory();
    // With no directory there is nothing to remove, so this counts as done, with an empty path.
    if (directory.empty()) return {true, {}, {}};
    const std::string path = directory + DesktopEntryFileName;
    // ENOENT and ENOTDIR both mean the entry is not there, which counts as success.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT && errno != ENOTDIR) return Failed(path, errno);
    return {true, path, {}};
}

}  // namespace tarnivel
