/*
 * Splits on newline or NUL through getline. A last name without a trailing separator is still
 * kept, and blank entries are dropped.
 */
#include "cli/name_list.h"

namespace tarnivel {

std::vector<std::string> ReadNameList(std::istream& in, bool nulSeparated) {
    std::vector<std::string> names;
    std::string name;
    while (std::getline(in, name, nulSeparated ? '\0' : '\n'))
        if (!name.empty()) names.push_back(std::move(name));
    return names;
}

}  // namespace tarnivel
