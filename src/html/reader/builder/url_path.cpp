#include "html/reader/builder/url_path.h"

#include "html/reader/scanner/value_text.h"

namespace tarnivel {
namespace {

std::size_t FindIgnoringCase(std::string_view text, std::string_view lowerNeedle) {
    if (lowerNeedle.size() > text.size()) return std::string_view::npos;
    for (std::size_t i = 0; i + lowerNeedle.size() <= text.size(); ++i) {
        bool match = true;
        for (std::size_t j = 0; j < lowerNeedle.size() && match; ++j) {
            match = LowerAscii(text[i + j]) == lowerNeedle[j];
        }
        if (match) return i;
    }
    return std::string_view::npos;
}

}  // namespace

std::string UrlToLocalPath(std::string_view url) {
    std::string path(url);
    if (path.find('/') == std::string::npos) return path;

    // Only the scheme goes: the slash after "file://" starts an absolute POSIX path, which
    // dropping it as well would turn into a relative one.
    if (std::size_t at = FindIgnoringCase(path, "file://"); at != std::string::npos) {
        path.erase(at, 7);
    }
    for (char& c : path) {
        if (c == '|') c = ':';
    }
    return path;
}

}  // namespace tarnivel
