#pragma once

#include <optional>
#include <string_view>

namespace tarnivel {

// The code point of an HTML 4 named character reference ("amp", "mdash", "thetasym"), compared
// exactly, case included; none for any other name.
std::optional<char32_t> NamedReference(std::string_view name);

// The longest name that NamedReference knows.
constexpr std::size_t LongestReferenceName = 8;

}  // namespace tarnivel
