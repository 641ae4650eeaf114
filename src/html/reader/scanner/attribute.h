#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "html/reader/scanner/html_symbol.h"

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

// The attributes of a tag in the order written; a repeated attribute is kept twice. The list
// owns its attributes. Clearing keeps their records, and the room their texts have grown, for
// the next tag, so that reading tags stops allocating once the list has held tags as large.
class TAttributeList {
public:
    TAttribute& Add(THtmlSymbol symbol, std::int32_t number, std::string_view text);
    void Clear() { count_ = 0; }
    std::size_t Count() const { return count_; }
    bool Empty() const { return count_ == 0; }
    const TAttribute& operator[](std::size_t i) const { return items_[i]; }

    const TAttribute* begin() const { return items_.data(); }
    const TAttribute* end() const { return items_.data() + count_; }

private:
    std::vector<TAttribute> items_;  // the first count_ are the tag's
    std::size_t count_ = 0;
};

// The first attribute with this symbol, or nullptr when the list has none.
const TAttribute* FindAttribute(const TAttributeList& list, THtmlSymbol symbol);

}  // namespace tarnivel
