/*
 * Pairs the engine's measured font, which gives every advance and extent, with a Qt font for
 * drawing the same description. Both raw faces are loaded only when first asked for. textExtent
 * and fitText hand their work to the shared walk over the measured font.
 */
#include "platform/qt/font_advances.h"

#include <algorithm>

#include <QFontDatabase>
#include <QFontMetrics>

#include "fonts/measured_fonts.h"
#include "platform/advance_walk.h"
#include "platform/qt/font_mapping.h"

namespace tarnivel {

FontAdvances::FontAdvances(const FontDescription& description, int pixelsPerInch)
    : measured_(fonts::measuredFontFor(description, pixelsPerInch)),
      font_(qtFontFor(description, pixelsPerInch)),
      undecorated_(font_) {
    // The canvas draws its own lines across the measured width, so the drawing copy carries none.
    undecorated_.setUnderline(false);
    undecorated_.setStrikeOut(false);
    // Where Qt draws its lines for the face: only drawing asks, so only drawing pays for them.
    const QFontMetrics qt(font_);
    // The line width is at least 1, so a face that reports 0 still gets a visible line.
    decorations_ = {qt.underlinePos(), qt.strikeOutPos(), std::max(1, qt.lineWidth())};
}

const QRawFont& FontAdvances::rawFont() {
    // A flag rather than a validity test: a face that fails to load is kept as it is and not tried
    // again.
    if (!rawFontLoaded_) {
        rawFont_ = QRawFont::fromFont(font_);
        rawFontLoaded_ = true;
    }
    return rawFont_;
}

const QRawFont& FontAdvances::chineseFallback() {
    if (!chineseFallbackLoaded_) {
        chineseFallback_ = QRawFont::fromFont(font_, QFontDatabase::SimplifiedChinese);
        chineseFallbackLoaded_ = true;
    }
    return chineseFallback_;
}

int FontAdvances::textExtent(std::string_view bytes, PageEncoding encoding) const {
    return textExtentOf(*measured_, bytes, encoding);
}

Canvas::Fit FontAdvances::fitText(std::string_view bytes, int maxWidth, PageEncoding encoding) const {
    return fitTextOf(*measured_, bytes, maxWidth, encoding);
}

}  // namespace tarnivel
