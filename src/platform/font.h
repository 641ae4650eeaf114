#pragma once

#include <cstdint>
#include <string>

#include "platform/colour.h"
#include "text/page_encoding.h"

namespace tarnivel {

using FontStyles = std::uint8_t;
constexpr FontStyles fsBold = 1;
constexpr FontStyles fsItalic = 2;
constexpr FontStyles fsUnderline = 4;
constexpr FontStyles fsStrikeOut = 8;

constexpr int DEFAULT_CHARSET = 1;
constexpr int GB2312_CHARSET = 134;

// A font as a document asks for it. The face is the name the page or the settings give
// ("Times New Roman", "宋体" in GB2312 bytes, ...); the platform maps it to an installed family.
struct FontDescription {
    std::string face = "Times New Roman";
    int sizePoints = 12;
    FontStyles style = 0;
    TColor color = clBlack;
    int charSet = DEFAULT_CHARSET;
    // How the bytes measured and drawn in this font form characters: the page's encoding.
    PageEncoding encoding = PageEncoding::CodePage936;

    // Layout compares fonts all the time, mostly of one face: the face is compared last.
    bool operator==(const FontDescription& other) const {
        return sizePoints == other.sizePoints && style == other.style && color == other.color &&
               charSet == other.charSet && encoding == other.encoding && face == other.face;
    }
};

// Metrics of the selected font, in pixels.
struct TextMetrics {
    int height = 0;  // ascent + descent
    int ascent = 0;
    int descent = 0;
    int externalLeading = 0;
    int overhang = 0;  // extra width of synthesized italic or bold
};

}  // namespace tarnivel
