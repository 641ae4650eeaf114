/*
 * Empties a document and its anchor names before a load, then gives the document the viewer's
 * character set, fonts and colours, with the font size raised to at least 6.
 */
#include "html/reader/builder/load_defaults.h"

#include <algorithm>

#include "html/document/model/section_list.h"

namespace tarnivel {

void PrepareDocumentForLoad(TSectionList& document, TAnchorNames& names, const TViewerDefaults& defaults) {
    document.Clear();
    document.CharSet = defaults.CharSet;
    document.ApplyDefaults(defaults.DefFontName, defaults.DefPreFontName, defaults.DefBackground,
                           defaults.DefHotSpotColor, defaults.DefFontColor, std::max(defaults.DefFontSize, 6));
    names.clear();
}

}  // namespace tarnivel
