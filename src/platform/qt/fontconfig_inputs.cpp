/*
 * Lists every file and folder that fontconfig's current configuration was built from, so that a
 * record of their names, sizes and times can tell when that configuration would change.
 * currentFontconfigInputs asks the current FcConfig for its configuration files, font folders and
 * font files. For each configuration file that is not a folder, addIncludedPaths reads its text
 * and adds every path its <include> elements could name as a "watch" input. An include that cannot
 * be resolved exactly, an unreadable file or a FONTCONFIG_SYSROOT clears recordable, but the list
 * is still returned.
 */
#include "platform/qt/fontconfig_inputs.h"

#include <fontconfig/fontconfig.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>

namespace tarnivel {

namespace {

// One mebibyte (1 << 20 = 1048576 bytes); a larger file is still read in full before the size
// check rejects it.
constexpr std::size_t MaxConfigurationFile = 1 << 20;

// Nothing when the file cannot be read or is larger than any configuration file should be.
std::optional<std::string> readSmallFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>{});
    // Only a hard read error (badbit) counts as a failure; reaching the end of the file does not.
    if (in.bad() || bytes.size() > MaxConfigurationFile) return std::nullopt;
    return bytes;
}

// Everything before the last slash: "/etc/fonts/fonts.conf" gives "/etc/fonts", a name with no
// slash gives ".", and "/fonts.conf" gives an empty string, so callers appending '/' + name still
// get an absolute path.
std::string directoryOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// Leading and trailing spaces, tabs and line ends are dropped; empty or all-blank text gives an
// empty string.
std::string trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

// The quoted value after the first occurrence of name that is followed, after blanks, by '=': `
// prefix="xdg"` gives xdg. Either quote may open the value, and the same quote must close it; no
// match, an unquoted value or an unclosed one gives an empty string.
std::string attribute(std::string_view tag, std::string_view name) {
    for (auto at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        auto rest = tag.substr(at + name.size());
        const auto equals = rest.find_first_not_of(" \t\r\n");
        // This occurrence is not followed by '=', so the search goes on from the next character.
        if (equals == std::string_view::npos || rest[equals] != '=') continue;
        rest = rest.substr(equals + 1);
        const auto quote = rest.find_first_of("\"'");
        if (quote == std::string_view::npos) return {};
        const auto close = rest.find(rest[quote], quote + 1);
        if (close == std::string_view::npos) return {};
        return std::string(rest.substr(quote + 1, close - quote - 1));
    }
    return {};
}

// The files each <include> of `file` may name, as fontconfig resolves them. fontconfig skips a
// missing one, so the configuration it reads changes the moment one appears. A name is
// resolved every way fontconfig might (beside the file and in each configuration folder):
// watching too many costs a stat each.
bool addIncludedPaths(const std::string& file, const std::vector<std::string>& configurationFolders,
                      std::vector<FontconfigInput>& inputs) {
    const std::optional<std::string> read = readSmallFile(file);
    if (!read) return false;  // its includes cannot be known
    const std::string& text = *read;
    // Only an absolute HOME is used; an empty or relative one counts as none.
    const char* home = std::getenv("HOME");
    const bool hasHome = home && *home == '/';
    for (auto at = text.find("<include"); at != std::string::npos; at = text.find("<include", at + 1)) {
        const auto tagEnd = text.find('>', at);
        if (tagEnd == std::string::npos) break;
        // The 8 skips "<include", so tag holds what follows the element name up to '>': its
        // attributes and any closing slash.
        const std::string_view tag(text.data() + at + 8, tagEnd - at - 8);
        if (!tag.empty() && std::string_view(" \t\r\n/").find(tag.front()) == std::string_view::npos)
            continue;  // another element whose name begins so
        if (!tag.empty() && tag.back() == '/') continue;  // an empty <include/>
        // The name is the text between this tag's '>' and the next </include>. A file that lacks
        // either ends the scan, and the file still counts as read.
        const auto close = text.find("</include>", tagEnd);
        if (close == std::string::npos) break;
        const std::string name = trimmed(std::string_view(text).substr(tagEnd + 1, close - tagEnd - 1));
        if (name.empty()) continue;
        const std::string prefix = attribute(tag, "prefix");
        // An include relative to the working folder cannot be named, so the rest of this file is
        // not scanned and the caller clears recordable; inputs already added stay.
        if (prefix == "cwd") return false;
        // A leading '~' is replaced by HOME: "~/.fonts.conf" with HOME=/home/u gives
        // "/home/u/.fonts.conf".
        if (name.front() == '~') {
            if (!hasHome) return false;
            inputs.push_back({"watch", std::string(home) + name.substr(1)});
        } else if (prefix == "xdg") {
            // XDG_CONFIG_HOME is used only when it is absolute; otherwise HOME/.config takes its
            // place, so "fontconfig/fonts.conf" gives "/home/u/.config/fontconfig/fonts.conf".
            const char* configHome = std::getenv("XDG_CONFIG_HOME");
            if (configHome && *configHome == '/') {
                inputs.push_back({"watch", std::string(configHome) + '/' + name});
            } else {
                if (!hasHome) return false;
                inputs.push_back({"watch", std::string(home) + "/.config/" + name});
            }
        } else if (name.front() == '/') {
            inputs.push_back({"watch", name});
        } else {
            // A relative name may resolve beside the including file or in any configuration
            // folder, so every candidate is watched; duplicates are kept.
            inputs.push_back({"watch", directoryOf(file) + '/' + name});
            for (const std::string& folder : configurationFolders) inputs.push_back({"watch", folder + '/' + name});
        }
    }
    return true;
}

// A stat failure counts as not a folder, so the caller tries to read that path as a file.
bool isDirectory(const char* path) {
    struct stat status {};
    return ::stat(path, &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

FontconfigInputs currentFontconfigInputs() {
    FontconfigInputs result;
    std::vector<FontconfigInput>& inputs = result.inputs;
    FcConfig* config = FcConfigGetCurrent();
    // Without a configuration the list is empty and still recordable.
    if (!config) return result;
    // Below another root, fontconfig's names need not be the files it reads.
    if (const char* root = std::getenv("FONTCONFIG_SYSROOT"); root && *root) result.recordable = false;
    std::vector<std::string> configurationFiles;
    if (FcStrList* files = FcConfigGetConfigFiles(config)) {
        while (FcChar8* file = FcStrListNext(files)) configurationFiles.emplace_back(reinterpret_cast<const char*>(file));
        FcStrListDone(files);
    }
    std::vector<std::string> configurationFolders;
    // The value is split on ':' and empty entries are skipped: "a::b:" gives a and b.
    if (const char* path = std::getenv("FONTCONFIG_PATH")) {
        for (std::string_view rest(path); !rest.empty();) {
            const auto colon = rest.find(':');
            if (colon != 0) configurationFolders.emplace_back(rest.substr(0, colon));
            if (colon == std::string_view::npos) break;
            rest.remove_prefix(colon + 1);
        }
    }
    // The folder of the first configuration file is also searched for relative includes.
    if (!configurationFiles.empty()) configurationFolders.push_back(directoryOf(configurationFiles.front()));
    for (const std::string& file : configurationFiles) {
        inputs.push_back({"conf", file});
        // A configuration folder is listed, but it is not scanned for includes.
        if (!isDirectory(file.c_str()) && !addIncludedPaths(file, configurationFolders, inputs)) result.recordable = false;
    }
    if (FcStrList* folders = FcConfigGetFontDirs(config)) {
        while (FcChar8* folder = FcStrListNext(folders)) inputs.push_back({"dir", reinterpret_cast<const char*>(folder)});
        FcStrListDone(folders);
    }
    // System fonts come before application fonts. A pattern without a file name is skipped, and
    // one without an index keeps 0, giving the kind "font 0".
    for (const FcSetName which : {FcSetSystem, FcSetApplication}) {
        const FcFontSet* fonts = FcConfigGetFonts(config, which);
        if (!fonts) continue;
        for (int i = 0; i < fonts->nfont; ++i) {
            FcChar8* file = nullptr;
            int index = 0;
            if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
            FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index);
            inputs.push_back({"font " + std::to_string(index), reinterpret_cast<const char*>(file)});
        }
    }
    return result;
}

}  // namespace tarnivel
