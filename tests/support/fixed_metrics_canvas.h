#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"

namespace tarnivel::testing {

// A canvas with exact, font-independent metrics, so that tests can state line breaks and pixel
// positions. Every single-byte character is 8 pixels wide and every character of more bytes in
// the selected font's encoding (a code page 936 pair, a UTF-8 sequence) 16; every font is 16
// high with ascent 12, descent 4, no external leading and no overhang, whatever its size or style.
// Drawing is recorded, not rendered.
class FixedMetricsCanvas : public Canvas {
public:
    static constexpr int SingleByteWidth = 8;
    static constexpr int DoubleByteWidth = 16;
    static constexpr int Height = 16;
    static constexpr int Ascent = 12;
    static constexpr int Descent = 4;

    struct DrawnText {
        int x;
        int baselineY;
        std::string bytes;
        bool opaque;
        FontDescription font;
    };

    void selectFont(const FontDescription& font) override {
        font_ = font;
        ++fontSelections;
    }
    TextMetrics textMetrics() override { return {Height, Ascent, Descent, 0, 0}; }
    int textExtent(std::string_view bytes) override;
    int fitCount(std::string_view bytes, int maxWidth) override;

    void drawText(int x, int baselineY, std::string_view bytes, bool opaque, TColor) override {
        texts.push_back({x, baselineY, std::string(bytes), opaque, font_});
    }
    void fillRect(const Rect& r, TColor) override { filled.push_back(r); }
    void drawImage(const Rect& target, const PixelImage&) override { images.push_back(target); }
    void frameRect(const Rect& r, TColor) override { framed.push_back(r); }
    void drawLine(Point from, Point to, TColor, int) override { lines.push_back({from, to}); }
    void drawEllipse(const Rect& r, TColor, TColor, bool) override { ellipses.push_back(r); }
    void pushClip(const Rect& r) override { clips.push_back(r); }
    void restoreClip() override {
        if (!clips.empty()) clips.pop_back();
    }

    const FontDescription& selectedFont() const { return font_; }

    // What was drawn, in order.
    std::vector<DrawnText> texts;
    std::vector<Rect> filled;
    std::vector<Rect> framed;
    std::vector<std::pair<Point, Point>> lines;
    std::vector<Rect> ellipses;
    std::vector<Rect> images;  // targets of drawn pictures
    std::vector<Rect> clips;
    int fontSelections = 0;

private:
    FontDescription font_;
};

}  // namespace tarnivel::testing
