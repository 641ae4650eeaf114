#pragma once

#include <string>

namespace tarnivel {

class TSectionList;

// Readable text is laid out this many columns wide unless a width is given.
inline constexpr int ReadableColumns = 80;

// The document, laid out for a character grid (TSectionList::GridColumnWidth), as text to read,
// placed on that grid as a text-mode browser places it: what stands side by side on the page
// (cells of a table row, floats beside text) shares a line, a fragment's column is its X divided
// by the grid's column width,
// text takes the display columns of its characters in the page's encoding (a wide CJK character
// two, a combining mark none), cells that wrap continue in their own column, bordered tables get
// a frame of '|', '-' and '+', list items their bullet or number, pictures "[ALT]" and form
// controls their values. Trailing spaces are trimmed, never two empty lines follow each other,
// and every line ends in CR LF.
std::string ReadableText(TSectionList& document);

}  // namespace tarnivel
