#include "platform/qt/font_advances.h"

#include <algorithm>
#include <climits>

#include <QFontDatabase>

#include "platform/code_page.h"

namespace tarnivel {

FontAdvances::FontAdvances(const QFont& font)
    : font_(font), undecorated_(font), fontMetrics_(font), shared_(SharedAdvances::forFont(font)) {
    undecorated_.setUnderline(false);
    undecorated_.setStrikeOut(false);
    decorations_ = {fontMetrics_.underlinePos(), fontMetrics_.strikeOutPos(),
                    std::max(1, fontMetrics_.lineWidth())};
    metrics_.ascent = fontMetrics_.ascent();
    metrics_.descent = fontMetrics_.descent();
    metrics_.height = metrics_.ascent + metrics_.descent;
    metrics_.externalLeading = std::max(0, fontMetrics_.leading());
    metrics_.overhang = 0;  // Qt draws real bold and italic faces, no synthesized extra width
    singleByte_ = shared_->singleBytes(fontMetrics_);
}

int FontAdvances::measureDoubleByte(std::atomic<int>& slot, unsigned char lead, unsigned char trail) {
    const int advance = fontMetrics_.horizontalAdvance(QChar(gbkPairChar(lead, trail)));
    slot.store(advance, std::memory_order_relaxed);
    return advance;
}

int FontAdvances::measureCharacter(char32_t character, std::atomic<int>* slot) {
    const int advance = fontMetrics_.horizontalAdvance(QString::fromUcs4(&character, 1));
    if (slot) slot->store(advance, std::memory_order_relaxed);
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

inline int FontAdvances::advanceAt(std::string_view bytes, std::size_t i, std::size_t& length) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (isLeadByte(b) && i + 1 < bytes.size()) {
        const auto t = static_cast<unsigned char>(bytes[i + 1]);
        if (isTrailByte(t)) {
            length = 2;
            return doubleByteAdvance(b, t);
        }
    }
    length = 1;
    return singleByte_[b];
}

int FontAdvances::textExtent(std::string_view bytes) {
    long long width = 0;
    std::size_t length = 1;
    for (std::size_t i = 0; i < bytes.size(); i += length) width += advanceAt(bytes, i, length);
    return static_cast<int>(std::min<long long>(width, INT_MAX));
}

int FontAdvances::fitCount(std::string_view bytes, int maxWidth) {
    long long width = 0;
    std::size_t i = 0;
    std::size_t length = 1;
    while (i < bytes.size()) {
        width += advanceAt(bytes, i, length);
        if (width > maxWidth) break;
        i += length;
    }
    return static_cast<int>(std::min<std::size_t>(i, INT_MAX));
}

}  // namespace tarnivel

namespace tarnivel {

int FontAdvances::textExtent(std::string_view bytes, PageEncoding encoding) {
    if (encoding == PageEncoding::CodePage936) return textExtent(bytes);
    long long width = 0;
    std::size_t length = 1;
    for (std::size_t i = 0; i < bytes.size(); i += length) width += advanceAt(bytes, i, encoding, length);
    return static_cast<int>(std::min<long long>(width, INT_MAX));
}

int FontAdvances::fitCount(std::string_view bytes, int maxWidth, PageEncoding encoding) {
    if (encoding == PageEncoding::CodePage936) return fitCount(bytes, maxWidth);
    long long width = 0;
    std::size_t i = 0;
    std::size_t length = 1;
    while (i < bytes.size()) {
        width += advanceAt(bytes, i, encoding, length);
        if (width > maxWidth) break;
        i += length;
    }
    return static_cast<int>(std::min<std::size_t>(i, INT_MAX));
}

}  // namespace tarnivel
