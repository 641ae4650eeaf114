#pragma once

#include <string>

namespace tarnivel {

// "path size mtime"; a missing file still counts, by its name alone. Two stamps of one name are
// equal while the file is, as far as its size and time tell.
std::string fileStamp(const std::string& path);

}  // namespace tarnivel
