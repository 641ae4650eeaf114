#pragma once

#include "platform/font.h"

namespace tarnivel {

class TSectionList;

// A font whose size is given relative to the document's default size, so that changing the
// default size rescales every run.
struct TMyFont : FontDescription {
    // Size in twelfths of the document's BaseSize; 12 is the default size.
    int RelSize = 12;
    // Take the document's fixed-pitch face instead of its proportional one.
    bool Monospace = false;

    // Stores n and recomputes the size in points from the document's BaseSize.
    void SetRelSize(const TSectionList& document, int n);
    // Face, character set, encoding, size and colour from the document's defaults; the colour is marked
    // palette-relative as colours of the page are.
    void TakeDefaults(const TSectionList& document, TColor colour);

    bool operator==(const TMyFont&) const = default;
};

// Size in points of a relative size over a base size.
int pointsForRelSize(int baseSize, int relSize);

}  // namespace tarnivel
