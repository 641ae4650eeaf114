/*
 * Measures text for layout with MeasuredFont objects and draws nothing. Recently selected fonts
 * stay in recent_, so switching between fonts does not rebuild their advance tables.
 */
#include "fonts/font_canvas.h"

#include "fonts/measured_fonts.h"
#include "platform/advance_walk.h"

namespace tarnivel::fonts {

FontCanvas::FontCanvas(int pixelsPerInch) : pixelsPerInch_(pixelsPerInch) { font_ = recentFontFor(selected_); }

void FontCanvas::selectFont(const FontDescription& font) {
    // A different measured font is looked up only when selectKeepsGlyphs says the current one
    // cannot serve the new description.
    if (!selectKeepsGlyphs(selected_, font)) font_ = recentFontFor(font);
}

MeasuredFont* FontCanvas::recentFontFor(const FontDescription& font) {
    // The returned pointer stays owned by recent_'s shared pointer.
    if (const auto* kept = recent_.find(font)) return kept->get();
    return recent_.add(font, measuredFontFor(font, pixelsPerInch_)).get();
}

// The selected description's encoding decides how the bytes are read into characters.
int FontCanvas::textExtent(std::string_view bytes) { return textExtentOf(*font_, bytes, selected_.encoding); }

Canvas::Fit FontCanvas::fitText(std::string_view bytes, int maxWidth) {
    return fitTextOf(*font_, bytes, maxWidth, selected_.encoding);
}

}  // namespace tarnivel::fonts
