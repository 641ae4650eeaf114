#pragma once

#include <cstddef>
#include <string_view>

#include "text/page_encoding.h"

namespace tarnivel {

// The part a character plays where a line may break between two characters of Chinese, Japanese
// or Korean text, from the Unicode line-breaking classes.
enum class BreakRole : unsigned char {
    None,           // letters, digits, spaces and the rest: no part of their own
    Ideographic,    // ideographs, kana, Hangul syllables, emoji: a break may come on either side
    NoBreakBefore,  // closing punctuation, small kana, iteration marks, combining marks
    NoBreakAfter,   // opening punctuation and opening quotation marks
    Glue,           // no-break spaces and joiners: no break on either side
    Dash,           // the em dash: none between two of them
    BreakAfter,     // the zero-width space: a break may always follow it
    Space,          // lines break after spaces by rules of their own, never before one
};

BreakRole breakRole(char32_t codePoint);

// One character of page text as line breaking sees it.
struct BreakCharacter {
    BreakRole role = BreakRole::None;
    bool wide = false;  // takes two columns in the page's encoding
};

// Where spaces are not the only breaks: a line may break after a zero-width space, and between
// `before` and `after` when either is ideographic or wide and neither is a space (Latin next to Chinese may break at the boundary; Latin next to Latin
// never does), unless `after` may not start a line or `before` may not end one.
bool mayBreakBetween(BreakCharacter before, BreakCharacter after);

// The character at byte i of page text (i < text.size()) and its length in bytes.
struct BreakCharacterAt {
    BreakCharacter character;
    std::size_t length = 1;
};
BreakCharacterAt breakCharacterAt(std::string_view text, std::size_t i, PageEncoding encoding);

}  // namespace tarnivel
