#pragma once

#include <istream>
#include <string>
#include <vector>

namespace tarnivel {

// The names in a list of file names, one per line, or NUL-separated when `nulSeparated` (as
// `find -print0` writes them). Empty names are skipped; every other byte belongs to the name.
std::vector<std::string> ReadNameList(std::istream& in, bool nulSeparated);

}  // namespace tarnivel
