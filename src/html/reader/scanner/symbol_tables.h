#pragma once

#include <string_view>

#include "html/reader/scanner/html_symbol.h"

namespace tarnivel {

// Symbol of an upper-cased tag name: the start symbol, or for an end tag the end symbol.
// Names not in the table, and end tags of tags that have none (</LI>, </BR>), give hsUnknownTag.
THtmlSymbol LookupTag(std::string_view upperName, bool endTag);

// Symbol of an upper-cased attribute name, hsUnknownAttr when it is not known.
THtmlSymbol LookupAttribute(std::string_view upperName);

// Whether reading this tag replaces the attribute list with the tag's own attributes.
bool CollectsAttributes(THtmlSymbol tag);

}  // namespace tarnivel
