/*
 * Helpers for file loads: splitting a name at its anchor, a page holding one image for picture
 * files, an existence test, and making a name absolute.
 */
#include "html/viewer/core/load_name.h"

#include <filesystem>
#include <system_error>

namespace tarnivel {

SplitLoadName SplitAtAnchor(const std::string& name) {
    const std::size_t hash = name.find('#');
    if (hash == std::string::npos) return {name, {}};
    return {name.substr(0, hash), name.substr(hash + 1, MaxShortText)};
}

std::string PictureElementText(const std::string& fileName) {
    std::string text = "<img src=\"" + fileName + "\">";
    if (text.size() > MaxShortText) text.resize(MaxShortText);
    return text;
}

bool LoadableFileExists(const std::string& fileName) {
    if (fileName.empty()) return false;
    std::error_code error;
    const auto status = std::filesystem::status(fileName, error);
    // The error_code overload reports failure instead of throwing; any error counts as no loadable
    // file.
    return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

std::string ExpandFileName(const std::string& fileName) {
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(fileName, error);
    if (error) return fileName;
    // lexically_normal drops "." and resolves ".." by the text alone, without asking the file
    // system.
    return full.lexically_normal().string();
}

}  // namespace tarnivel
