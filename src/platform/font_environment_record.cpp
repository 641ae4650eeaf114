/*
 * Writes and checks a text record that binds a fingerprint to the environment variables and files
 * it was taken under. encode writes a mark line, the fingerprint, one env line per variable and
 * one file line per file with its stamp. verifiedFingerprint returns the fingerprint only when no
 * display is offered and each line still matches this process's variables and the files' current
 * stamps.
 */
#include "platform/font_environment_record.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "platform/file_stamp.h"

extern char** environ;

namespace tarnivel::font_environment_record {

namespace {

constexpr std::string_view Mark = "tarnivel fonts ready 1";

// Splits off the text up to the next line end; false at the end of the text.
bool nextLine(std::string_view& rest, std::string_view& line) {
    // A final line without a newline is refused, so a truncated record never verifies: the rest
    // stays non-empty.
    if (rest.empty()) return false;
    const auto end = rest.find('\n');
    if (end == std::string_view::npos) return false;  // every line of a whole record ends
    line = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    return true;
}

// Tabs and newlines separate fields and lines, so text holding them cannot be written.
bool writable(std::string_view text) { return text.find_first_of("\t\n") == std::string_view::npos; }

}  // namespace

// Keeps whole NAME=value entries whose text starts with a prefix. Sorting fixes the order
// verification expects, so encode must be given its variables in this order.
std::vector<std::string> fontVariables() {
    // The loader's search path and preloads decide which libraries a process loads.
    constexpr std::string_view prefixes[] = {"QT_",      "FC_",         "FONTCONFIG", "LANG",
                                             "LC_",      "XDG_DATA_",   "XDG_CONFIG_", "HOME=",
                                             "DISPLAY=", "WAYLAND_DISPLAY=", "LD_LIBRARY_PATH=", "LD_PRELOAD="};
    std::vector<std::string> variables;
    for (char** entry = environ; entry && *entry; ++entry) {
        const std::string_view variable(*entry);
        if (std::any_of(std::begin(prefixes), std::end(prefixes), [&](std::string_view p) { return variable.starts_with(p); }))
            variables.emplace_back(variable);
    }
    std::sort(variables.begin(), variables.end());
    return variables;
}

// True when DISPLAY or WAYLAND_DISPLAY is set and non-empty.
bool displayOffered() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
}

std::optional<std::string> encode(std::string_view fingerprint, const std::vector<std::string>& files,
                                  const std::vector<std::string>& variables) {
    // An empty fingerprint is refused here, as it is when reading.
    if (!writable(fingerprint) || fingerprint.empty()) return std::nullopt;
    std::string text(Mark);
    text += '\n';
    text += fingerprint;
    text += '\n';
    for (const std::string& variable : variables) {
        if (!writable(variable)) return std::nullopt;
        text += "env\t" + variable + '\n';
    }
    for (const std::string& file : files) {
        const std::string stamp = fileStamp(file);
        // The stamp contains the path, so a path holding a tab is refused as well.
        if (!writable(stamp)) return std::nullopt;
        text += "file\t" + file + '\t' + stamp + '\n';
    }
    return text;
}

std::optional<std::string> verifiedFingerprint(std::string_view record) {
    // Any record is refused while a display is offered.
    if (displayOffered()) return std::nullopt;
    std::string_view rest = record;
    std::string_view line;
    std::string_view fingerprint;
    if (!nextLine(rest, line) || line != Mark || !nextLine(rest, fingerprint) || fingerprint.empty()) return std::nullopt;
    const std::vector<std::string> variables = fontVariables();
    std::size_t variablesMet = 0;
    while (nextLine(rest, line)) {
        if (line.starts_with("env\t")) {
            // The variables come first and in order: each must be the next of this process's.
            if (variablesMet >= variables.size() || line.substr(4) != variables[variablesMet]) return std::nullopt;
            ++variablesMet;
        } else if (line.starts_with("file\t")) {
            const std::string_view entry = line.substr(5);
            const auto tab = entry.find('\t');
            // The path has no tab, so the first tab splits it from the stamp. The stamp is taken
            // again now and must equal the recorded one.
            if (tab == std::string_view::npos || fileStamp(std::string(entry.substr(0, tab))) != entry.substr(tab + 1))
                return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    // Each of this process's variables must have appeared; one added since the record was written
    // makes it fail.
    if (!rest.empty() || variablesMet != variables.size()) return std::nullopt;
    return std::string(fingerprint);
}

}  // namespace tarnivel::font_environment_record
