/*
 * Converts document bytes to Qt text and back under code page 936. Decoding walks the bytes and
 * reads a GBK pair wherever startsDoubleByte says one begins, and one Windows-1252 character
 * otherwise. Encoding passes ASCII straight through and tries Qt's GBK encoder one character at a
 * time. Only then does it search the high Windows-1252 bytes, with '?' as the last resort.
 */
#include "platform/qt/code_page_936.h"

#include <QStringEncoder>

#include "text/code_page.h"
#include "text/page_encoding.h"

namespace tarnivel {

char16_t windows1252Char(unsigned char byte) { return static_cast<char16_t>(windows1252Character(byte)); }

char16_t gbkPairChar(unsigned char lead, unsigned char trail) { return gbkPairCharacter(lead, trail); }

QString decodeCodePage936(std::string_view bytes) {
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // A pair uses up byte i+1 as well, hence the extra step of i.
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
        // The encoder keeps state between calls; resetting it makes hasError speak only of this
        // character.
        gbk.resetState();
        const QByteArray encoded = gbk.encode(QStringView(&text.data()[i], 1));
        // The result is kept only if it is two bytes whose first byte the engine's own rule also
        // reads as a pair start, so decodeCodePage936 reads it back as one character.
        if (!gbk.hasError() && encoded.size() == 2 &&
            startsDoubleByte(std::string_view(encoded.constData(), 2), 0)) {
            out.append(encoded.constData(), 2);
            continue;
        }
        char byte = '?';
        // A linear search through the 128 high bytes; the first byte whose Windows-1252 character
        // matches is used.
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
