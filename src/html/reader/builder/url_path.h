#pragma once

#include <string>
#include <string_view>

namespace tarnivel {

// A link or file name as a local path: when the text holds a '/', the first "file://" (in any
// case) is removed, keeping the slash of an absolute path, and every '|' becomes ':'. Case is kept.
std::string UrlToLocalPath(std::string_view url);

}  // namespace tarnivel
