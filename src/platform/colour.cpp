/*
 * Resolves a stored colour to the plain 0x00BBGGRR value it is drawn with.
 */
#include "platform/colour.h"

namespace tarnivel {

TColor resolveColour(TColor c) {
    // Masking to the low 24 bits drops the palette-relative flag.
    if (!isSystemColour(c)) return c & 0x00FFFFFF;
    switch (c) {
        case clBtnFace: return 0xC0C0C0;
        case clBtnText: return 0x000000;
        case clWindow: return 0xFFFFFF;
        case clWindowText: return 0x000000;
        case clBtnShadow: return 0x808080;
        case clBtnHighlight: return 0xFFFFFF;
        case clHighlight: return 0x800000;
        default: return 0x000000;
    }
}

}  // namespace tarnivel
