/*
 * Writes a file through a temporary renamed over the target and prunes older files of a kind,
 * using POSIX calls next to std::filesystem.
 */
#include "platform/qt/replace_file.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace tarnivel {

bool replaceFile(const std::filesystem::path& directory, const std::string& name, std::string_view bytes) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) return false;
    std::string temporary = (directory / ".tarnivel-XXXXXX").string();
    // mkstemp fills in the XXXXXX in place and creates the file exclusively; being in the target's
    // directory, it can be renamed over the target.
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return false;
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        // A short write continues where it stopped; zero or an error ends the loop, and the file
        // counts as incomplete.
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    bool complete = written == bytes.size();
    if (::close(fd) != 0) complete = false;
    if (complete && std::rename(temporary.c_str(), (directory / name).c_str()) == 0) return true;
    ::unlink(temporary.c_str());
    return false;
}

void removeOthersOfKind(const std::filesystem::path& directory, const std::string& keep, std::string_view prefix,
                        std::string_view suffix) {
    std::error_code error;
    // Errors are ignored: a missing directory gives an empty loop, and a file that cannot be
    // removed is left.
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        const std::string name = entry.path().filename().string();
        if (name != keep && name.starts_with(prefix) && name.ends_with(suffix)) std::filesystem::remove(entry.path(), error);
    }
}

}  // namespace tarnivel
