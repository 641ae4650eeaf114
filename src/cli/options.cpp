/*
 * Walks the arguments once, left to right, filling a ConvertOptions. Any unknown option or missing
 * or bad value returns nothing at once. Options that take a value accept it joined
 * ("--layout=lines", "-j4") or as the next argument, which is consumed by advancing i. For
 * repeated options, a later -w, -j, -o, --layout or --encoding wins, while lists accumulate. Three
 * whole-line checks follow the walk.
 */
#include "cli/options.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace tarnivel {
namespace {

// Digits only, from 1 up to `limit`.
std::optional<int> ReadCount(const std::string& text, int limit) {
    // from_chars takes an optional minus but no plus. "-3" fails the range test, "+4" and "" fail
    // to parse, "4x" leaves `next` short of `end`, and "08" gives 8.
    int value = 0;
    const char* end = text.data() + text.size();
    auto [next, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || next != end || value < 1 || value > limit) return std::nullopt;
    return value;
}

std::optional<TextLayout> ReadLayout(const std::string& name) {
    if (name == "lines") return TextLayout::Lines;
    if (name == "readable") return TextLayout::Readable;
    return std::nullopt;
}

constexpr std::string_view LayoutOption = "--layout";

// Widths run from 1 to a million, jobs from 1 to 256.
constexpr int MaxWidth = 1'000'000;
constexpr int MaxJobs = 256;

}  // namespace

std::optional<ConvertOptions> ParseConvertOptions(const std::vector<std::string>& arguments) {
    ConvertOptions options;
    bool optionsEnded = false;
    bool outputDirectoryGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // After "--", everything is a path, even "--help"; an empty argument and a lone "-" are
        // paths too.
        if (optionsEnded || argument.empty() || argument[0] != '-' || argument == "-") {
            options.Paths.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            options.Help = true;
        } else if (argument == "--version") {
            options.Version = true;
        } else if (argument.starts_with(LayoutOption) &&
                   (argument.size() == LayoutOption.size() || argument[LayoutOption.size()] == '=')) {
            // "--layout NAME" or "--layout=NAME".
            std::string name;
            // "--layoutx" was refused by the test above, so anything longer here has '=' at index
            // 8 and the name starts at 9.
            if (argument.size() > LayoutOption.size()) {
                name = argument.substr(LayoutOption.size() + 1);
            } else {
                if (i + 1 == arguments.size()) return std::nullopt;
                name = arguments[++i];
            }
            const std::optional<TextLayout> layout = ReadLayout(name);
            if (!layout) return std::nullopt;
            options.Layout = *layout;
        } else if (argument == "--tree") {
            options.Tree = true;
        } else if (argument == "--stdout") {
            options.StandardOutput = true;
        } else if (argument == "-q") {
            options.Quiet = true;
        } else if (argument == "-0") {
            options.NulSeparated = true;
        } else if (argument == "--files-from" || argument.starts_with("--files-from=")) {
            std::string list;
            // 12 is the length of "--files-from". For "--files-from=a" (size 14), substr(13) gives
            // "a", and "--files-from=" gives an empty name, refused below.
            if (argument.size() > 12) {
                list = argument.substr(13);
            } else {
                if (i + 1 == arguments.size()) return std::nullopt;
                list = arguments[++i];
            }
            if (list.empty()) return std::nullopt;
            options.NameLists.push_back(list);
        } else if (argument == "--encoding" || argument.starts_with("--encoding=")) {
            std::string name;
            // 10 is the length of "--encoding", so "--encoding=" is followed by the name at 11.
            if (argument.size() > 10) {
                name = argument.substr(11);
            } else {
                if (i + 1 == arguments.size()) return std::nullopt;
                name = arguments[++i];
            }
            const std::optional<OutputEncoding> encoding = OutputEncodingNamed(name);
            if (!encoding) return std::nullopt;
            options.Encoding = *encoding;
        } else if (argument[1] == 'o' || argument[1] == 'w' || argument[1] == 'j') {
            // The value follows, in the same argument ("-j4") or the next ("-j 4").
            const char option = argument[1];
            // A long option reaching here has '-' at index 1, so only single-letter forms such as
            // "-o", "-w8" or "-jx" arrive.
            std::string value;
            if (argument.size() > 2) {
                value = argument.substr(2);
            } else {
                if (i + 1 == arguments.size()) return std::nullopt;
                value = arguments[++i];
            }
            if (option == 'o') {
                if (value.empty()) return std::nullopt;
                // "-o -" and "-o-" both mean --stdout.
                if (value == "-") {
                    options.StandardOutput = true;
                } else {
                    options.OutputDirectory = value;
                    outputDirectoryGiven = true;
                }
            } else if (std::optional<int> count = ReadCount(value, option == 'w' ? MaxWidth : MaxJobs)) {
                (option == 'w' ? options.Width : options.Jobs) = *count;
            } else {
                // Not a count in range, e.g. "-w0" or "-j300".
                return std::nullopt;
            }
        } else {
            // Any other dash-led argument, e.g. "-x" or "--foo".
            return std::nullopt;
        }
    }
    // --help or --version alone is enough; otherwise a path or a list must be given.
    if (options.Paths.empty() && options.NameLists.empty() && !options.Help && !options.Version) return std::nullopt;
    // Standard output takes the place of the directory, and standard input gives one thing.
    if (options.StandardOutput && outputDirectoryGiven) return std::nullopt;
    // Counted over paths and lists together: "- -" and "- --files-from -" are both refused.
    if (std::count(options.Paths.begin(), options.Paths.end(), "-") +
            std::count(options.NameLists.begin(), options.NameLists.end(), "-") >
        1)
        return std::nullopt;
    return options;
}

}  // namespace tarnivel
