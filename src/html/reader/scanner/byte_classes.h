#pragma once

#include <array>
#include <cstdint>

#include "html/reader/scanner/input_source.h"

namespace tarnivel {

// What a byte is to the scanner's fast paths, as bits of ByteClasses.
enum TByteClass : std::uint8_t {
    // Folding leaves it alone and it opens no comment: anything but CR, LF, TAB, '<' and the end byte.
    TakenAsIs = 1,
    // A text byte that stands for itself: taken as is, above the space, not '&'.
    OrdinaryText = 2,
    // After '<', it makes a tag of it: a letter, '/', '!' or '?'.
    StartsATag = 4,
};

inline constexpr std::array<std::uint8_t, 256> ByteClasses = [] {
    std::array<std::uint8_t, 256> classes{};
    for (int i = 0; i < 256; ++i) {
        const auto c = static_cast<unsigned char>(i);
        const bool asIs = c != '\r' && c != '\n' && c != '\t' && c != '<' && c != EndOfInputByte;
        const bool ordinary = asIs && c > ' ' && c != '&';
        const bool startsTag = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '/' || c == '!' || c == '?';
        classes[c] = static_cast<std::uint8_t>((asIs ? TakenAsIs : 0) | (ordinary ? OrdinaryText : 0) |
                                               (startsTag ? StartsATag : 0));
    }
    return classes;
}();

// Only a..z change case.
inline constexpr std::array<unsigned char, 256> UpperCaseBytes = [] {
    std::array<unsigned char, 256> upper{};
    for (int i = 0; i < 256; ++i) upper[i] = static_cast<unsigned char>(i >= 'a' && i <= 'z' ? i - 'a' + 'A' : i);
    return upper;
}();

}  // namespace tarnivel
