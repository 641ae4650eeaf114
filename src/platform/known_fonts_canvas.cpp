#include "platform/known_fonts_canvas.h"

#include <utility>

#include "platform/advance_walk.h"

namespace tarnivel {

namespace {

// What an unknown font measures with, so that a layout that will be thrown away still ends.
const KnownFont& standInFont() {
    // Built once, on first use; every single byte measures 8, the same as StandInAdvance.
    static const KnownFont font = [] {
        StoredGlyphSet set;
        set.metrics = StoredFontMetrics{12, 3, 0, 0, 0, 1};
        set.singleBytes.emplace();
        set.singleBytes->fill(8);
        return KnownFont(std::move(set));
    }();
    return font;
}

}  // namespace

KnownFontsCanvas::KnownFontsCanvas(std::shared_ptr<const KnownFonts> fonts, int pixelsPerInch)
    : fonts_(std::move(fonts)), pixelsPerInch_(pixelsPerInch) {
    font_ = recentFontFor(selected_);
}

void KnownFontsCanvas::selectFont(const FontDescription& font) {
    if (!selectKeepsGlyphs(selected_, font)) font_ = recentFontFor(font);
}

const KnownFont* KnownFontsCanvas::recentFontFor(const FontDescription& font) {
    if (const auto* kept = recent_.find(font)) return *kept;
    const KnownFont* known = fonts_ ? fonts_->find(font, pixelsPerInch_) : nullptr;
    // Unknown fonts are not cached, so each selection of one looks it up again.
    if (!known) {
        exact_ = false;
        return &standInFont();
    }
    return recent_.add(font, known);
}

int KnownFontsCanvas::textExtent(std::string_view bytes) {
    // Measure holds a reference to exact_, so an unknown character met during the walk clears it.
    Measure measure{*font_, exact_};
    return textExtentOf(measure, bytes, selected_.encoding);
}

Canvas::Fit KnownFontsCanvas::fitText(std::string_view bytes, int maxWidth) {
    Measure measure{*font_, exact_};
    return fitTextOf(measure, bytes, maxWidth, selected_.encoding);
}

}  // namespace tarnivel
