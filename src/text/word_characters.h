#pragma once

namespace tarnivel {

// Whether a character makes words, for word selection: the letters and digits of the scripts
// that separate words with spaces (Latin, Greek, Cyrillic, Arabic …). Chinese, Japanese and
// Korean text, which has no spaces between its words, does not, nor does anything after them.
bool isWordCharacter(char32_t c);

}  // namespace tarnivel
