#include "browser/links/link_launch.h"

#include <algorithm>
#include <cstddef>

namespace tarnivel {
namespace {

constexpr std::size_t MaxLinkText = 255;
constexpr std::size_t MaxExtension = 5;  // the dot and four letters

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string UpperCased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), Upper);
    return text;
}

// The extension with its dot, upper-cased and cut to five characters; empty when the last
// path component has no dot.
std::string UpperExtension(const std::string& file) {
    const std::size_t slash = file.find_last_of("/\\");
    const std::size_t dot = file.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    return UpperCased(file.substr(dot, MaxExtension));
}

std::vector<std::string> SplitAtBlanks(const std::string& text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t blank = text.find(' ', start);
        const std::size_t end = blank == std::string::npos ? text.size() : blank;
        if (end > start) words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

}  // namespace

bool IsLocalLink(const std::string& src) {
    const std::size_t colon = src.find(':');
    if (colon == std::string::npos || colon <= 1) return true;
    return UpperCased(src).find("FILE:") != std::string::npos;
}

LinkLaunch ClassifyLocalLink(const std::string& src, const std::function<std::string(const std::string&)>& resolve) {
    const std::string link = src.substr(0, MaxLinkText);
    // The earlier of the two: a '?' before a blank starts the parameters, it is no part of the name.
    const std::size_t split = link.find_first_of(" ?");
    const std::string name = link.substr(0, split);
    const std::string parameters = split == std::string::npos ? std::string() : link.substr(split + 1);

    LinkLaunch launch;
    launch.file = resolve(name);
    const std::string extension = UpperExtension(launch.file);
    if (extension == ".WAV") {
        launch.kind = LinkLaunch::Kind::Sound;
    } else if (extension == ".EXE") {
        launch.kind = LinkLaunch::Kind::Program;
        launch.arguments = SplitAtBlanks(parameters);
    } else if (extension == ".MID" || extension == ".AVI") {
        launch.kind = LinkLaunch::Kind::Media;
    }
    return launch;
}

}  // namespace tarnivel
