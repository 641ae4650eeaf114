#pragma once

#include <cstddef>
#include <memory>

#include "platform/measuring_canvas.h"
#include "platform/known_fonts.h"
#include "platform/recent_fonts.h"

namespace tarnivel {

// A canvas that measures with the fonts an earlier run measured, and draws nothing: a batch of
// pages it knows is laid out without the platform's fonts. Meeting a font or a character it
// does not know, it goes on with a stand-in width and reports measuredExactly() false from then
// on: what it laid out must be laid out again on a canvas that measures.
class KnownFontsCanvas : public MeasuringCanvas {
public:
    explicit KnownFontsCanvas(std::shared_ptr<const KnownFonts> fonts, int pixelsPerInch = 96);

    void selectFont(const FontDescription& font) override;
    TextMetrics textMetrics() override { return font_->metrics(); }
    int textExtent(std::string_view bytes) override;
    int fitCount(std::string_view bytes, int maxWidth) override { return fitText(bytes, maxWidth).count; }
    Fit fitText(std::string_view bytes, int maxWidth) override;

    int pixelsPerInch() const override { return pixelsPerInch_; }
    bool measuredExactly() const override { return exact_; }

private:
    // The advances of the selected font for the walks, noting what is not known.
    struct Measure {
        const KnownFont& font;
        bool& exact;
        int singleByteAdvance(unsigned char byte) const { return font.singleByteAdvance(byte); }
        int doubleByteAdvance(unsigned char lead, unsigned char trail) const {
            return known(font.doubleByteAdvance(lead, trail));
        }
        int characterAdvance(char32_t character) const { return known(font.characterAdvance(character)); }
        int known(int advance) const {
            if (advance != KnownFont::Unknown) return advance;
            exact = false;
            return StandInAdvance;
        }
    };
    static constexpr int StandInAdvance = 8;

    const KnownFont* recentFontFor(const FontDescription& font);

    std::shared_ptr<const KnownFonts> fonts_;
    int pixelsPerInch_;
    bool exact_ = true;
    FontDescription selected_;
    const KnownFont* font_ = nullptr;
    RecentFonts<const KnownFont*> recent_;
};

}  // namespace tarnivel
