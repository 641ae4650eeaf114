#pragma once

#include <string>
#include <string_view>

#include <QString>

#include "text/code_page.h"

namespace tarnivel {

// Document bytes are interpreted only here, when text leaves the engine for Qt: a lead byte
// followed by a trail byte is one GBK character, every other byte one Windows-1252 character.

// The character a single byte stands for in Windows-1252. The five bytes that code page leaves
// undefined keep their own value, so no byte is ever lost.
char16_t windows1252Char(unsigned char byte);

// The UTF-16 code unit of a GBK pair (all of them lie in the basic plane), U+FFFD for a pair GBK
// leaves undefined, from the engine's table.
char16_t gbkPairChar(unsigned char lead, unsigned char trail);

// The whole string decoded character by character as above.
QString decodeCodePage936(std::string_view bytes);

// The inverse for text that comes from elsewhere: characters GBK knows become their GBK bytes,
// the rest of Windows-1252 its byte, anything else '?'.
std::string encodeCodePage936(const QString& text);

}  // namespace tarnivel
