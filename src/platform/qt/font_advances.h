#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <string_view>

#include <QFont>
#include <QFontMetrics>
#include <QRawFont>

#include "platform/canvas.h"
#include "platform/font.h"
#include "platform/page_encoding.h"
#include "platform/qt/code_page_936.h"
#include "platform/qt/shared_advances.h"

namespace tarnivel {

// One font at one resolution with the integer advance of every character it has been asked
// about, so that measuring is a walk over a table. The 256 single-byte characters are measured
// when the font is first used; a double-byte character when it is first met. The tables are
// those of the font's glyph set, shared with its decorated variants and with other threads.
class FontAdvances {
public:
    explicit FontAdvances(const QFont& font);

    const QFont& font() const { return font_; }
    const TextMetrics& metrics() const { return metrics_; }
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

    // Notes that pages ask for this font by `description` (describedFontKey()).
    void noteDescription(std::string_view description) { shared_->noteDescription(description); }

    int singleByteAdvance(unsigned char byte) const { return singleByte_[byte]; }
    int doubleByteAdvance(unsigned char lead, unsigned char trail) {
        std::atomic<int>* table = doubleByte_ ? doubleByte_ : (doubleByte_ = shared_->doubleByteSlots());
        std::atomic<int>& slot = table[doubleByteIndex(lead, trail)];
        const int advance = slot.load(std::memory_order_relaxed);
        return advance != SharedAdvances::NotMeasured ? advance : measureDoubleByte(slot, lead, trail);
    }

    // The advance of any character; those below U+10000 are measured once.
    int characterAdvance(char32_t character) {
        if (character >= SharedAdvances::BasicPlaneCount) return measureCharacter(character);
        std::atomic<int>* table = basicPlane_ ? basicPlane_ : (basicPlane_ = shared_->basicPlaneSlots());
        std::atomic<int>& slot = table[character];
        const int advance = slot.load(std::memory_order_relaxed);
        return advance != SharedAdvances::NotMeasured ? advance : measureCharacter(character, &slot);
    }
    // The advance of the character at byte i of a page in `encoding` other than code page 936,
    // and its length in bytes.
    int advanceAt(std::string_view bytes, std::size_t i, PageEncoding encoding, std::size_t& length) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80 || encoding == PageEncoding::Windows1252) {
            length = 1;
            return singleByte_[b];
        }
        const DecodedCharacter c = decodeCharacter(bytes, i, encoding);
        length = c.length;
        return c.length == 1 ? singleByte_[b] : characterAdvance(c.codePoint);
    }

    // Sum of the advances of the bytes' characters in a page of `encoding`.
    int textExtent(std::string_view bytes, PageEncoding encoding);
    // Leading bytes whose extent is at most maxWidth, never splitting a character, and the
    // extent of all the bytes when they all fit (Canvas::fitText).
    Canvas::Fit fitText(std::string_view bytes, int maxWidth, PageEncoding encoding);

private:
    int measureDoubleByte(std::atomic<int>& slot, unsigned char lead, unsigned char trail);
    int measureCharacter(char32_t character, std::atomic<int>* slot = nullptr);

    QFont font_;
    QFont undecorated_;
    Decorations decorations_;
    QFontMetrics fontMetrics_;
    QRawFont rawFont_;
    bool rawFontLoaded_ = false;
    QRawFont chineseFallback_;
    bool chineseFallbackLoaded_ = false;
    TextMetrics metrics_;
    std::shared_ptr<SharedAdvances> shared_;
    std::array<int, 256> singleByte_{};  // a copy of the shared ones, at hand
    std::atomic<int>* doubleByte_ = nullptr;  // the shared slots, once the first pair is met
    std::atomic<int>* basicPlane_ = nullptr;  // the same for characters of other encodings
};

}  // namespace tarnivel
