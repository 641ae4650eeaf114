#include "text/text_encoder.h"

#include <string>
#include <string_view>

#include <QStringEncoder>
#include <gtest/gtest.h>

namespace tarnivel::testing {
namespace {

constexpr auto Gbk = PageEncoding::CodePage936;
constexpr auto Utf8 = PageEncoding::Utf8;
constexpr auto Western = PageEncoding::Windows1252;

TEST(TextEncoder, CharactersInEachEncodingOrNothing) {
    struct Case {
        char32_t codePoint;
        PageEncoding encoding;
        std::string bytes;  // empty: the encoding cannot hold it
    };
    const Case cases[] = {
        {'<', Gbk, "<"},          {'<', Utf8, "<"},           {'<', Western, "<"},
        {0x2014, Gbk, "\xA1\xAA"},  // em dash
        {0x2192, Gbk, "\xA1\xFA"},  // rightwards arrow
        {0x4E2D, Gbk, "\xD6\xD0"},  {0x20AC, Gbk, "\x80"},
        {0x00A9, Gbk, ""},          // no copyright sign in GBK
        {0x00A0, Gbk, ""},          // the reader's own non-breaking space, not a character to encode
        {0x1F600, Gbk, ""},
        {0x2019, Western, "\x92"},  {0x00E9, Western, "\xE9"},  {0x00A0, Western, "\xA0"},
        {0x4E2D, Western, ""},      {0x2192, Western, ""},
        {0x00E9, Utf8, "\xC3\xA9"}, {0x2019, Utf8, "\xE2\x80\x99"}, {0x1F600, Utf8, "\xF0\x9F\x98\x80"},
        {0xD800, Utf8, ""},         {0x110000, Utf8, ""},
    };
    for (const Case& c : cases) {
        const EncodedCharacter e = encodeCharacter(c.codePoint, c.encoding);
        EXPECT_EQ(std::string(e.view()), c.bytes) << std::hex << static_cast<unsigned>(c.codePoint) << " in "
                                                  << static_cast<int>(c.encoding);
    }
}

// What a page's encoding holds reads back as the same character, for every code point below
// U+10000; the GBK pairs are those of Qt's own encoder wherever it gives a pair.
TEST(TextEncoder, EveryEncodedCharacterReadsBack) {
    for (const PageEncoding encoding : {Gbk, Utf8, Western}) {
        for (char32_t c = 1; c < 0x10000; ++c) {
            const EncodedCharacter e = encodeCharacter(c, encoding);
            if (e.empty()) continue;
            const DecodedCharacter back = decodeCharacter(e.view(), 0, encoding);
            ASSERT_EQ(back.codePoint, c) << std::hex << static_cast<unsigned>(c);
            ASSERT_EQ(back.length, e.length) << std::hex << static_cast<unsigned>(c);
        }
    }
    QStringEncoder qtGbk("GBK");
    for (char16_t c = 0x80; c < 0xD800; ++c) {
        qtGbk.resetState();
        const QByteArray pair = qtGbk.encode(QStringView(&c, 1));
        if (qtGbk.hasError() || pair.size() != 2 || static_cast<unsigned char>(pair[0]) == 0xA0) continue;
        const EncodedCharacter e = encodeCharacter(c, Gbk);
        if (decodeCharacter(std::string_view(pair.constData(), 2), 0, Gbk).codePoint != c) continue;  // one-way
        ASSERT_EQ(std::string(e.view()), std::string(pair.constData(), 2)) << std::hex << static_cast<unsigned>(c);
    }
}

TEST(TextEncoder, Utf8SequencesAndTheirFaults) {
    struct Case {
        std::string bytes;
        std::size_t length;  // of the character at 0 in UTF-8
    };
    const Case cases[] = {
        {"a", 1}, {"\xC3\xA9", 2}, {"\xE4\xB8\xAD", 3}, {"\xF0\x9F\x98\x80", 4},
        {"\xC3", 1}, {"\xC3x", 1}, {"\xC1\xBF", 1}, {"\xE0\x9F\xBF", 1}, {"\xED\xA0\x80", 1},
        {"\xF4\x90\x80\x80", 1}, {"\xF8\x88\x80\x80\x80", 1}, {"\x80", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(characterLength(c.bytes, 0, Utf8), c.length) << c.bytes;
    // A byte that starts no sequence stands for its Windows-1252 character.
    EXPECT_EQ(decodeCharacter("\x93", 0, Utf8).codePoint, 0x201Cu);
}

// The whole-text check walks an automaton of its own; it must agree with reading the text a
// character at a time, at every boundary byte and wherever in a long text a fault stands.
TEST(TextEncoder, WholeTextUtf8CheckAgreesWithCharacterReading) {
    auto byReading = [](std::string_view s) {
        bool multiByte = false;
        for (std::size_t i = 0; i < s.size();) {
            if (static_cast<unsigned char>(s[i]) < 0x80) {
                ++i;
                continue;
            }
            const std::size_t n = utf8SequenceLength(s, i);
            if (n == 0) return false;
            multiByte = true;
            i += n;
        }
        return multiByte;
    };
    const unsigned char edges[] = {0x00, 'a',  0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2, 0xDF,
                                   0xE0, 0xE1, 0xEC, 0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF3, 0xF4, 0xF5, 0xFF};
    std::string s;
    auto all = [&](auto&& self, std::size_t length) -> void {
        ASSERT_EQ(isUtf8WithMultiByte(s), byReading(s)) << ::testing::PrintToString(s);
        if (length == 4) return;
        for (const unsigned char b : edges) {
            s.push_back(static_cast<char>(b));
            self(self, length + 1);
            s.pop_back();
        }
    };
    all(all, 0);

    // Long texts: ASCII runs passed over sixteen bytes at a time, the rest in stretches.
    const std::string han = "\xE4\xB8\xAD";
    std::string text;
    for (int k = 0; k < 40; ++k) text += (k % 3 == 0 ? han : "markup and words ") + han;
    ASSERT_TRUE(isUtf8WithMultiByte(text));
    for (std::size_t at = 0; at < text.size(); at += 7) {
        for (const char fault : {'\x80', '\xC0', '\xFF'}) {
            std::string broken = text;
            broken[at] = fault;
            EXPECT_EQ(isUtf8WithMultiByte(broken), byReading(broken)) << at;
        }
        EXPECT_EQ(isUtf8WithMultiByte(text.substr(0, at)), byReading(text.substr(0, at))) << at;
    }
    EXPECT_FALSE(isUtf8WithMultiByte(std::string(100, 'x')));
    // A character beyond ASCII, whole or cut short, at every place of a stretch of ASCII.
    for (std::size_t at = 0; at <= 40; ++at) {
        for (const std::string_view inserted : {"\xC3\xA9", "\xC3", "\xE4\xB8", "\x80"}) {
            std::string ascii(40, 'a');
            ascii.insert(at, inserted);
            EXPECT_EQ(isUtf8WithMultiByte(ascii), byReading(ascii)) << at << " " << ::testing::PrintToString(ascii);
        }
    }
}

}  // namespace
}  // namespace tarnivel::testing
