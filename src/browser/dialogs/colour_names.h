#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/colour.h"

namespace tarnivel {

struct NamedColour {
    std::string_view name;
    TColor colour;
};

// The sixteen standard colours, black to white, in the order colour lists and grids show them.
extern const std::array<NamedColour, 16> StandardColours;

// A colour's name ("clRed", "clWindow"), or "$" and eight upper-case hexadecimal digits for a
// colour without one.
std::string ColourToName(TColor colour);

// The colour a name stands for: a colour name (letters in any case), "$" and hexadecimal
// digits, or a decimal number. Nothing for any other text.
std::optional<TColor> NameToColour(std::string_view name);

}  // namespace tarnivel
