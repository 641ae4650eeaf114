/*
 * Looks up an anchor name by a linear search, comparing with the upper-cased form the names are
 * stored in.
 */
#include "html/reader/builder/anchor_names.h"

#include "html/reader/scanner/value_text.h"

namespace tarnivel {

const TAnchorName* FindAnchorName(const TAnchorNames& names, std::string_view name) {
    // Only one leading '#' is dropped, so "##top" is searched as "#TOP".
    if (!name.empty() && name.front() == '#') name.remove_prefix(1);
    std::string upper(name);
    for (char& c : upper) c = UpperAscii(c);
    for (const TAnchorName& entry : names)
        if (entry.Name == upper) return &entry;
    return nullptr;
}

}  // namespace tarnivel
