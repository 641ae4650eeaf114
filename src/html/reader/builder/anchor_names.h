#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarnivel {

class TSection;

// A NAME of an A tag: upper-cased, with the text section that holds it. The section belongs to
// the document the parse filled; after layout its DocTop is where the anchor lies.
struct TAnchorName {
    std::string Name;
    TSection* Section = nullptr;
};

// The viewer's anchor names, in the order the page gives them.
using TAnchorNames = std::vector<TAnchorName>;

// The entry for a name (a leading '#' dropped, any case), or none.
const TAnchorName* FindAnchorName(const TAnchorNames& names, std::string_view name);

}  // namespace tarnivel
