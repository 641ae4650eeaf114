/*
 * Adds attributes by overwriting records kept from earlier tags and grows the vector only past
 * them; lookup walks the live records in order and returns the first match.
 */
#include "html/reader/scanner/attribute.h"

namespace tarnivel {

TAttribute& TAttributeList::Add(THtmlSymbol symbol, std::int32_t number, std::string_view text) {
    if (count_ == items_.size()) {
        items_.emplace_back(symbol, number, std::string(text));
    } else {
        // A record past count_ is reused, and assign keeps its text's capacity.
        TAttribute& reused = items_[count_];
        reused.Symbol = symbol;
        reused.Number = number;
        reused.Text.assign(text);
    }
    return items_[count_++];
}

const TAttribute* FindAttribute(const TAttributeList& list, THtmlSymbol symbol) {
    for (const TAttribute& attribute : list) {
        if (attribute.Symbol == symbol) return &attribute;
    }
    return nullptr;
}

}  // namespace tarnivel
