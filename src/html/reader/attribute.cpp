/*
 * Finds an attribute by a linear search in written order, so with a repeated attribute the first
 * one wins.
 */
#include "html/reader/attribute.h"

namespace tarnivel {

const TAttribute* FindAttribute(const TAttributeList& list, THtmlSymbol symbol) {
    for (const TAttribute& attribute : list) {
        if (attribute.Symbol == symbol) return &attribute;
    }
    return nullptr;
}

}  // namespace tarnivel
