/*
 * Converts between a page's bytes and Qt strings. Code page 936 uses its own codec in both
 * directions, UTF-8 is encoded by Qt, and every other case goes one character at a time through
 * the text encoder.
 */
#include "platform/qt/page_text.h"

#include <QList>

#include "platform/qt/code_page_936.h"
#include "text/text_encoder.h"

namespace tarnivel {

QString decodePageText(std::string_view bytes, PageEncoding encoding) {
    if (encoding == PageEncoding::CodePage936) return decodeCodePage936(bytes);
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    for (std::size_t i = 0; i < bytes.size();) {
        const DecodedCharacter c = decodeCharacter(bytes, i, encoding);
        const char32_t units[1] = {c.codePoint};
        // fromUcs4 turns a code point above U+FFFF into a surrogate pair, so out can grow past the
        // reserved size.
        out.append(QString::fromUcs4(units, 1));
        i += c.length;
    }
    return out;
}

std::string encodePageText(const QString& text, PageEncoding encoding) {
    if (encoding == PageEncoding::CodePage936) return encodeCodePage936(text);
    if (encoding == PageEncoding::Utf8) {
        const QByteArray utf8 = text.toUtf8();
        return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    }
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    // toUcs4 joins surrogate pairs, so each character is encoded once as a whole code point.
    for (const char32_t c : text.toUcs4()) {
        const EncodedCharacter e = encodeCharacter(c, encoding);
        // A character the encoding lacks becomes one '?' byte: "a" followed by such a character
        // gives "a?".
        if (e.empty()) {
            out.push_back('?');
        } else {
            out.append(e.view());
        }
    }
    return out;
}

}  // namespace tarnivel
