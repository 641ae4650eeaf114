#include "platform/qt/font_advances.h"

#include <algorithm>

#include <QFontDatabase>

#include "platform/advance_walk.h"

namespace tarnivel {

FontAdvances::FontAdvances(const QFont& font)
    : font_(font), undecorated_(font), fontMetrics_(font), shared_(SharedAdvances::forFont(font)) {
    undecorated_.setUnderline(false);
    undecorated_.setStrikeOut(false);
    // Known metrics and advances spare loading the font at all.
    const StoredFontMetrics& known = shared_->fontMetrics(fontMetrics_);
    decorations_ = {known.underlinePos, known.strikeOutPos, std::max(1, known.lineWidth)};
    metrics_ = textMetricsOf(known);
    singleByte_ = shared_->singleBytes(fontMetrics_);
}

int FontAdvances::measureDoubleByte(std::atomic<int>& slot, unsigned char lead, unsigned char trail) {
    const int advance = fontMetrics_.horizontalAdvance(QChar(gbkPairChar(lead, trail)));
    slot.store(advance, std::memory_order_relaxed);
    shared_->noteMeasured();
    return advance;
}

int FontAdvances::measureCharacter(char32_t character, std::atomic<int>* slot) {
    const int advance = fontMetrics_.horizontalAdvance(QString::fromUcs4(&character, 1));
    if (slot) {
        slot->store(advance, std::memory_order_relaxed);
        shared_->noteMeasured();
    }
    return advance;
}

const QRawFont& FontAdvances::rawFont() {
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

int FontAdvances::textExtent(std::string_view bytes, PageEncoding encoding) {
    return textExtentOf(*this, bytes, encoding);
}

Canvas::Fit FontAdvances::fitText(std::string_view bytes, int maxWidth, PageEncoding encoding) {
    return fitTextOf(*this, bytes, maxWidth, encoding);
}

}  // namespace tarnivel
