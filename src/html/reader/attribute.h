#pragma once

#include <cstdint>
#include <string>

#include "html/reader/free_list.h"
#include "html/reader/html_symbol.h"

namespace tarnivel {

// One attribute of a tag. Number is the value read as a decimal integer (0 when it is none;
// 1 for a BORDER without a usable number); Text is the value as written, empty without '='.
struct TAttribute {
    TAttribute(THtmlSymbol symbol, std::int32_t number, std::string text)
        : Symbol(symbol), Number(number), Text(std::move(text)) {}

    THtmlSymbol Symbol;
    std::int32_t Number;
    std::string Text;
};

// The attributes of a tag in the order written; a repeated attribute is kept twice.
using TAttributeList = TFreeList<TAttribute>;

// The first attribute with this symbol, or nullptr when the list has none.
const TAttribute* FindAttribute(const TAttributeList& list, THtmlSymbol symbol);

}  // namespace tarnivel
