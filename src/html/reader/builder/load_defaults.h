#pragma once

#include <string>

#include "html/reader/builder/anchor_names.h"
#include "platform/colour.h"
#include "platform/font.h"

namespace tarnivel {

class TSectionList;

// The fonts and colours a viewer hands its document before every load. The values here are a
// viewer's defaults at creation, which the hidden conversion viewer keeps.
struct TViewerDefaults {
    std::string DefFontName = "Times New Roman";
    std::string DefPreFontName = "Courier New";
    TColor DefBackground = clBtnFace;
    TColor DefFontColor = clBtnText;
    TColor DefHotSpotColor = rgb(0, 0, 255);
    int DefFontSize = 12;  // points; below 6 counts as 6
    int CharSet = DEFAULT_CHARSET;
};

// What a load does to the document before the reader runs: empties it and the anchor names,
// and hands the document the viewer's fonts, colours and character set.
void PrepareDocumentForLoad(TSectionList& document, TAnchorNames& names, const TViewerDefaults& defaults);

}  // namespace tarnivel
