#pragma once

#include <string>
#include <vector>

namespace tarnivel {

class InlineControl;
class InlineImage;
class TSection;

// The marker a list item shows in readable text: a bullet by nesting level ("*", "o", "+") or
// its number in its list's style ("1.", "a.", "A.", "i.", "I."); empty for items without one.
std::string ReadableListMarker(const TSection& section);

// The number `number` written in an ordered list's style: 'a' and 'A' letters (after "z" come
// "aa", "ab", ...), 'i' and 'I' Roman numerals up to 3999, decimal otherwise and for numbers
// letters or numerals cannot write.
std::string ListNumberText(int number, char style);

// What a picture shows in readable text: "[ALT]", or nothing without an ALT text.
std::string ReadableImageText(const InlineImage& image);

// What a form control shows in readable text, one entry per text row: "[value]" for text boxes
// and buttons, "[x]" or "[ ]" for check boxes and radio buttons, the selected option in brackets
// for a select, the lines of a text area; nothing for hidden fields.
std::vector<std::string> ReadableControlText(const InlineControl& control);

}  // namespace tarnivel
