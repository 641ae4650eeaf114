#pragma once

#include <string>
#include <string_view>

namespace tarnivel {

// A link or file name as a local path: when the text holds a '/', the first "file:///" (or
// failing that "file://", in any case) is removed and every '|' becomes ':'. Case is kept.
std::string UrlToLocalPath(std::string_view url);

}  // namespace tarnivel
