#pragma once

#include <memory>
#include <string_view>

#include <QFont>
#include <QRawFont>

#include "fonts/measured_font.h"
#include "platform/canvas.h"
#include "platform/font.h"
#include "text/page_encoding.h"

namespace tarnivel {

// One font at one resolution as the Qt canvas uses it: measured by the fonts measurer, so that
// the windows lay out with the converter's numbers, and drawn with Qt's font for the same face.
class FontAdvances {
public:
    FontAdvances(const FontDescription& description, int pixelsPerInch);

    const QFont& font() const { return font_; }
    const TextMetrics& metrics() const { return measured_->metrics(); }
    // The font's own face (no fallback), for drawing glyphs at positions of our choosing.
    const QRawFont& rawFont();
    // The face Qt falls back to for Chinese characters the font's own face lacks.
    const QRawFont& chineseFallback();
    // The font without underline and strike-out, which the canvas draws itself across the
    // whole measured width.
    const QFont& undecoratedFont() const { return undecorated_; }
    struct Decorations {
        int underlineBelowBaseline;
        int strikeOutAboveBaseline;
        int lineWidth;
    };
    const Decorations& decorations() const { return decorations_; }

    int singleByteAdvance(unsigned char byte) const { return measured_->singleByteAdvance(byte); }
    int doubleByteAdvance(unsigned char lead, unsigned char trail) const {
        return measured_->doubleByteAdvance(lead, trail);
    }
    int characterAdvance(char32_t character) const { return measured_->characterAdvance(character); }
    // The advance of the character at byte i of a page in `encoding` other than code page 936,
    // and its length in bytes.
    int advanceAt(std::string_view bytes, std::size_t i, PageEncoding encoding, std::size_t& length) const {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80 || encoding == PageEncoding::Windows1252) {
            length = 1;
            return singleByteAdvance(b);
        }
        const DecodedCharacter c = decodeCharacter(bytes, i, encoding);
        length = c.length;
        return c.length == 1 ? singleByteAdvance(b) : characterAdvance(c.codePoint);
    }

    // Sum of the advances of the bytes' characters in a page of `encoding`.
    int textExtent(std::string_view bytes, PageEncoding encoding) const;
    // Leading bytes whose extent is at most maxWidth, never splitting a character, and the
    // extent of all the bytes when they all fit (Canvas::fitText).
    Canvas::Fit fitText(std::string_view bytes, int maxWidth, PageEncoding encoding) const;

private:
    std::shared_ptr<fonts::MeasuredFont> measured_;
    QFont font_;
    QFont undecorated_;
    Decorations decorations_;
    QRawFont rawFont_;
    bool rawFontLoaded_ = false;
    QRawFont chineseFallback_;
    bool chineseFallbackLoaded_ = false;
};

}  // namespace tarnivel
