#pragma once

#include "platform/measuring_canvas.h"

namespace tarnivel {

// A canvas on which text is laid out for a character grid, as a text-mode browser lays it out:
// every character is as wide as the columns it takes on a terminal (ColumnWidth pixels a column,
// so a Chinese character two), and every font, whatever its face, size or style, is one line of
// the same height. Nothing is drawn; it needs no fonts and no display.
class ColumnCanvas : public MeasuringCanvas {
public:
    static constexpr int ColumnWidth = 8;
    static constexpr int LineHeight = 16;
    static constexpr int Ascent = 12;

    void selectFont(const FontDescription& font) override { encoding_ = font.encoding; }
    TextMetrics textMetrics() override { return {LineHeight, Ascent, LineHeight - Ascent, 0, 0}; }
    int textExtent(std::string_view bytes) override;
    int fitCount(std::string_view bytes, int maxWidth) override { return fitText(bytes, maxWidth).count; }
    Fit fitText(std::string_view bytes, int maxWidth) override;

private:
    PageEncoding encoding_ = PageEncoding::CodePage936;
};

}  // namespace tarnivel
