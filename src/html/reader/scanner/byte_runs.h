#pragma once

namespace tarnivel {

// Where the scanner's runs of like bytes end, from `next` up to `end`: the first byte that does
// not belong, or `end`. Sixteen bytes are looked at once where the machine allows; a run is
// often an indent, a tag or attribute name, or a value dozens of bytes long.

// Spaces only.
const unsigned char* EndOfSpaces(const unsigned char* next, const unsigned char* end);
// ASCII letters of either case.
const unsigned char* EndOfLetters(const unsigned char* next, const unsigned char* end);
// Bytes that reach the scanner as they stand (no line end, TAB, '<' or end byte), other than
// `stop` and `alsoStop`.
const unsigned char* EndOfBytesAsTheyStand(const unsigned char* next, const unsigned char* end, unsigned char stop,
                                           unsigned char alsoStop);

}  // namespace tarnivel
