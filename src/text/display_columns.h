#pragma once

#include <cstddef>
#include <string_view>

#include "text/page_encoding.h"

namespace tarnivel {

// Columns a character takes on a character grid, as a text terminal shows it: 2 for East Asian
// wide and fullwidth characters (CJK ideographs, kana, Hangul syllables, fullwidth forms, CJK
// punctuation, wide emoji), 0 for combining marks and zero-width format characters, 1 otherwise.
int characterColumns(char32_t codePoint);

// Columns of the character that starts at byte i of page bytes (i < s.size()), and its length.
struct CharacterCells {
    std::size_t length = 1;
    int columns = 1;
};
CharacterCells characterCells(std::string_view s, std::size_t i, PageEncoding encoding);

// Columns the page bytes take: in a code page 936 page a pair takes two and any other byte one,
// so its bytes; in a Windows-1252 page one a byte; in a UTF-8 page each character its
// characterColumns, and a byte of no valid sequence one.
std::size_t displayColumns(std::string_view s, PageEncoding encoding);

}  // namespace tarnivel
