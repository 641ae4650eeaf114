/*
 * Resolves a TMyFont's relative size and its defaults against a document's settings.
 */
#include "html/document/text/my_font.h"

#include "html/document/model/section_list.h"
#include "platform/canvas.h"

namespace tarnivel {

// Scales the base by relSize/12 through mulDiv; base 12 with relSize 9 gives 9 points.
int pointsForRelSize(int baseSize, int relSize) { return mulDiv(baseSize, relSize, 12); }

void TMyFont::SetRelSize(const TSectionList& document, int n) {
    RelSize = n;
    sizePoints = pointsForRelSize(document.BaseSize, n);
}

void TMyFont::TakeDefaults(const TSectionList& document, TColor colour) {
    face = Monospace ? document.DefaultFixedFace : document.DefaultFace;
    charSet = document.CharSet;
    encoding = document.Encoding;
    sizePoints = pointsForRelSize(document.BaseSize, RelSize);
    color = colour | PaletteRelative;
}

}  // namespace tarnivel
