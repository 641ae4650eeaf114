#include "platform/qt/code_page_936.h"

#include <array>

#include <QStringDecoder>
#include <QStringEncoder>

#include "platform/code_page.h"

namespace tarnivel {

namespace {

// 0x80-0x9F; the gaps (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to themselves.
constexpr std::array<char16_t, 32> windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Every pair decoded once per process, through one decoder: opening a GBK decoder costs far more
// than decoding a pair, and the finished table is only read, from any thread.
class GbkPairTable {
public:
    GbkPairTable() {
        QStringDecoder decoder("GBK");
        for (int lead = 0x81; lead <= 0xFE; ++lead) {
            for (int trail = 0x40; trail <= 0xFE; ++trail) {
                if (trail == 0x7F) continue;
                const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
                const QString s = decoder.decode(QByteArrayView(pair, 2));
                const bool decoded = s.size() == 1 && !decoder.hasError();
                // A pair left undecoded must not spill into the next one.
                decoder.resetState();
                chars_[doubleByteIndex(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail))] =
                    decoded ? s.at(0).unicode() : char16_t{0xFFFD};
            }
        }
    }

    char16_t charOf(unsigned char lead, unsigned char trail) const { return chars_[doubleByteIndex(lead, trail)]; }

private:
    std::array<char16_t, DoubleByteCount> chars_{};
};

}  // namespace

char16_t windows1252Char(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return windows1252High[byte - 0x80];
    return byte;
}

char16_t gbkPairChar(unsigned char lead, unsigned char trail) {
    static const GbkPairTable table;
    return table.charOf(lead, trail);
}

QString decodeCodePage936(std::string_view bytes) {
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (startsDoubleByte(bytes, i)) {
            out.append(QChar(gbkPairChar(b, static_cast<unsigned char>(bytes[i + 1]))));
            ++i;
        } else {
            out.append(QChar(windows1252Char(b)));
        }
    }
    return out;
}

std::string encodeCodePage936(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    QStringEncoder gbk("GBK");
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out.push_back('?');  // nothing outside the basic plane has two bytes in GBK
            ++i;
            continue;
        }
        gbk.resetState();
        const QByteArray encoded = gbk.encode(QStringView(&text.data()[i], 1));
        if (!gbk.hasError() && encoded.size() == 2 &&
            startsDoubleByte(std::string_view(encoded.constData(), 2), 0)) {
            out.append(encoded.constData(), 2);
            continue;
        }
        char byte = '?';
        for (int b = 0x80; b <= 0xFF; ++b) {
            if (windows1252Char(static_cast<unsigned char>(b)) == c) {
                byte = static_cast<char>(b);
                break;
            }
        }
        out.push_back(byte);
    }
    return out;
}

}  // namespace tarnivel
