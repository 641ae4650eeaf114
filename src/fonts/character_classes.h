#pragma once

#include "fonts/writing_system.h"

namespace tarnivel::fonts {

// What measuring must know of a character besides its glyph.

// Nonspacing marks sit on the character before them and take no advance.
bool isNonspacingMark(char32_t c);
// Controls and the line and paragraph separators: measured in the font asked for, never looked
// for in another.
bool isIgnorableForFallback(char32_t c);
// Characters text shaping leaves out of a run (default-ignorable code points, line breaks).
bool isZeroWidthInText(char32_t c);
// The writing system whose fonts may draw the character.
WritingSystem writingSystemOf(char32_t c);

}  // namespace tarnivel::fonts
