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
    // Known metrics and advances spare loading the font at all.
    const StoredFontMetrics& known = shared_->fontMetrics(fontMetrics_);
    decorations_ = {known.underlinePos, known.strikeOutPos, std::max(1, known.lineWidth)};
    metrics_.ascent = known.ascent;
    metrics_.descent = known.descent;
    metrics_.height = metrics_.ascent + metrics_.descent;
    metrics_.externalLeading = std::max(0, known.leading);
    metrics_.overhang = 0;  // Qt draws real bold and italic faces, no synthesized extra width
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

inline int FontAdvances::gbkAdvanceAt(std::string_view bytes, std::size_t i, std::size_t& length) {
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

inline int FontAdvances::utf8AdvanceAt(std::string_view bytes, std::size_t i, std::size_t& length) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x80) {
        length = 1;
        return singleByte_[b];
    }
    const std::size_t n = utf8SequenceLength(bytes, i);
    if (n == 0) {  // a stray byte: its Windows-1252 character
        length = 1;
        return singleByte_[b];
    }
    length = n;
    return characterAdvance(utf8CodePoint(bytes, i, n));
}

inline int FontAdvances::westernAdvanceAt(std::string_view bytes, std::size_t i, std::size_t& length) {
    length = 1;
    return singleByte_[static_cast<unsigned char>(bytes[i])];
}

namespace {

// What a walk over the bytes found: `fitted` bytes fit, `width` is the extent of all of them
// when they all did.
Canvas::Fit fitOf(std::size_t fitted, std::size_t size, long long width) {
    return {static_cast<int>(std::min<std::size_t>(fitted, INT_MAX)),
            fitted == size ? static_cast<int>(std::min<long long>(width, INT_MAX)) : 0};
}

}  // namespace

// One walk for each encoding, so that the loop holds no test of the encoding.
template <FontAdvances::Step stepAt>
int FontAdvances::extentWith(std::string_view bytes) {
    long long width = 0;
    std::size_t length = 1;
    for (std::size_t i = 0; i < bytes.size(); i += length) width += (this->*stepAt)(bytes, i, length);
    return static_cast<int>(std::min<long long>(width, INT_MAX));
}

template <FontAdvances::Step stepAt>
Canvas::Fit FontAdvances::fitWith(std::string_view bytes, int maxWidth) {
    long long width = 0;
    std::size_t i = 0;
    std::size_t length = 1;
    while (i < bytes.size()) {
        width += (this->*stepAt)(bytes, i, length);
        if (width > maxWidth) break;
        i += length;
    }
    return fitOf(i, bytes.size(), width);
}

int FontAdvances::textExtent(std::string_view bytes, PageEncoding encoding) {
    switch (encoding) {
        case PageEncoding::CodePage936: break;
        case PageEncoding::Utf8: return extentWith<&FontAdvances::utf8AdvanceAt>(bytes);
        case PageEncoding::Windows1252: return extentWith<&FontAdvances::westernAdvanceAt>(bytes);
    }
    return extentWith<&FontAdvances::gbkAdvanceAt>(bytes);
}

Canvas::Fit FontAdvances::fitText(std::string_view bytes, int maxWidth, PageEncoding encoding) {
    switch (encoding) {
        case PageEncoding::CodePage936: break;
        case PageEncoding::Utf8: return fitWith<&FontAdvances::utf8AdvanceAt>(bytes, maxWidth);
        case PageEncoding::Windows1252: return fitWith<&FontAdvances::westernAdvanceAt>(bytes, maxWidth);
    }
    return fitWith<&FontAdvances::gbkAdvanceAt>(bytes, maxWidth);
}

}  // namespace tarnivel
