#pragma once

#include <cstdint>

namespace tarnivel {

// A colour as 0x00BBGGRR. System colours have the high bit set and name an entry of the system
// palette; they are kept in that form and resolved only when drawn.
using TColor = std::uint32_t;

// Colours read from HTML carry this flag; it is kept in the value and ignored when drawing.
constexpr TColor PaletteRelative = 0x02000000;

constexpr TColor SystemColourFlag = 0x80000000;
constexpr TColor clHighlight = SystemColourFlag | 13;
constexpr TColor clWindow = SystemColourFlag | 5;
constexpr TColor clWindowText = SystemColourFlag | 8;
constexpr TColor clBtnFace = SystemColourFlag | 15;
constexpr TColor clBtnShadow = SystemColourFlag | 16;
constexpr TColor clBtnText = SystemColourFlag | 18;
constexpr TColor clBtnHighlight = SystemColourFlag | 20;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clGray = 0x808080;

constexpr bool isSystemColour(TColor c) { return (c & SystemColourFlag) != 0; }

// The plain 0x00BBGGRR value a colour is drawn with: system colours take their classic values,
// the palette-relative flag is dropped.
TColor resolveColour(TColor c);

constexpr int redOf(TColor c) { return static_cast<int>(c & 0xFF); }
constexpr int greenOf(TColor c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blueOf(TColor c) { return static_cast<int>((c >> 16) & 0xFF); }
constexpr TColor rgb(int r, int g, int b) {
    return static_cast<TColor>(r & 0xFF) | (static_cast<TColor>(g & 0xFF) << 8) |
           (static_cast<TColor>(b & 0xFF) << 16);
}

}  // namespace tarnivel
