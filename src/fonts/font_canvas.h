#pragma once

#include <memory>

#include "fonts/measured_font.h"
#include "platform/measuring_canvas.h"
#include "platform/recent_fonts.h"

namespace tarnivel::fonts {

// A canvas that measures with the installed fonts and draws nothing: what the converter lays
// out on. Any number of them, on any threads, share the fonts' advance tables.
class FontCanvas : public MeasuringCanvas {
public:
    explicit FontCanvas(int pixelsPerInch = 96);

    void selectFont(const FontDescription& font) override;
    TextMetrics textMetrics() override { return font_->metrics(); }
    int textExtent(std::string_view bytes) override;
    int fitCount(std::string_view bytes, int maxWidth) override { return fitText(bytes, maxWidth).count; }
    Fit fitText(std::string_view bytes, int maxWidth) override;
    int pixelsPerInch() const override { return pixelsPerInch_; }

private:
    MeasuredFont* recentFontFor(const FontDescription& font);

    int pixelsPerInch_;
    FontDescription selected_;
    RecentFonts<std::shared_ptr<MeasuredFont>> recent_;
    MeasuredFont* font_ = nullptr;  // the selected font, held in recent_
};

}  // namespace tarnivel::fonts
