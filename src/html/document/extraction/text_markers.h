#pragma once

namespace tarnivel {

// Bytes that stand in a text section's buffer for the objects placed in the text. Each takes one
// document position; neither ever reaches the plain text.
constexpr char ControlMarker = 2;  // a form control
constexpr char ImageMarker = 4;    // an inline image

constexpr bool isObjectMarker(char c) { return c == ControlMarker || c == ImageMarker; }

}  // namespace tarnivel
