/*
 * Tests names for the web page suffixes and makes text file names from them, working on the name's
 * bytes alone without touching the file system.
 */
#include "app/conversion/web_page_name.h"

#include <string_view>

namespace tarnivel {
namespace {

// Only a to z are folded: names are 8-bit bytes in no particular code page.
bool EndsWithUpper(std::string_view name, std::string_view upperSuffix) {
    if (name.size() < upperSuffix.size()) return false;
    const std::string_view tail = name.substr(name.size() - upperSuffix.size());
    for (std::size_t i = 0; i < tail.size(); ++i) {
        char c = tail[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        // The suffix is compared as given, so callers must pass it in upper case; a lower-case
        // letter in it could never match a folded byte.
        if (c != upperSuffix[i]) return false;
    }
    return true;
}

}  // namespace

bool IsWebPageName(const std::string& fileName) {
    return EndsWithUpper(fileName, "HTM") || EndsWithUpper(fileName, "HTML");
}

std::string TextFileNameFor(const std::string& inputPath) {
    const std::size_t slash = inputPath.find_last_of('/');
    const std::string_view name =
        slash == std::string::npos ? std::string_view(inputPath) : std::string_view(inputPath).substr(slash + 1);
    // A name with no '.' is kept whole, because find gives npos and substr then takes everything;
    // a name starting with '.' gives just ".TXT".
    return std::string(name.substr(0, name.find('.'))) + ".TXT";
}

}  // namespace tarnivel
