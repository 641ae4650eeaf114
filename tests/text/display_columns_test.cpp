#include "text/display_columns.h"

#include <string>

#include <gtest/gtest.h>

namespace tarnivel::testing {
namespace {

TEST(DisplayColumns, CharactersTakeTheColumnsATerminalGivesThem) {
    const struct {
        char32_t codePoint;
        int columns;
    } cases[] = {
        {'a', 1},     {0x00E9, 1},  {0x2019, 1},   // é, right single quotation mark
        {0x0416, 1},  {0x05D0, 1},  {0x1160, 1},   // Cyrillic, Hebrew, a Hangul vowel jamo
        {0x4E2D, 2},  {0x9FFF, 2},  {0x3400, 2},   // CJK ideographs, extension A
        {0x1100, 2},  {0xAC00, 2},  {0xD7A3, 2},   // Hangul: leading jamo, syllables
        {0x3041, 2},  {0x30FF, 2},  {0x3000, 2},   // hiragana, katakana, ideographic space
        {0x3001, 2},  {0x303E, 2},  {0x303F, 1},   // CJK punctuation; the half fill space is narrow
        {0xFF01, 2},  {0xFF60, 2},  {0xFF61, 1},   // fullwidth forms; halfwidth katakana punctuation
        {0xFFE0, 2},  {0xFFE6, 2},  {0xFFE8, 1},   // fullwidth signs; halfwidth forms
        {0xF900, 2},  {0xFE30, 2},  {0x1F600, 2},  // compatibility ideographs, CJK forms, an emoji
        {0x20000, 2}, {0x2FFFD, 2}, {0x3FFFD, 2},  // the supplementary ideograph planes, unassigned too
        {0x0300, 0},  {0x036F, 0},  {0x20DD, 0},   // combining marks, an enclosing mark
        {0x0E31, 0},  {0x302A, 0},  {0xFE0F, 0},   // a Thai vowel, an ideographic tone mark, a selector
        {0x200B, 0},  {0xFEFF, 0},  {0xE0100, 0},  // zero-width space, no-break space, a selector
        {0x2E7F, 1},  {0xA4D0, 1},  {0x10FFFF, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(characterColumns(c.codePoint), c.columns) << std::hex << static_cast<unsigned>(c.codePoint);
}

TEST(DisplayColumns, PageBytesCountByTheirEncoding) {
    constexpr auto Gbk = PageEncoding::CodePage936;
    constexpr auto Utf8 = PageEncoding::Utf8;
    constexpr auto Western = PageEncoding::Windows1252;
    const struct {
        std::string bytes;
        PageEncoding encoding;
        std::size_t columns;
    } cases[] = {
        {"", Utf8, 0},
        {"plain", Utf8, 5},
        {"caf\xC3\xA9", Utf8, 4},
        {"it\xE2\x80\x99s", Utf8, 4},
        {"\xE4\xB8\xAD\xE6\x96\x87", Utf8, 4},  // 中文
        {"e\xCC\x81", Utf8, 1},                 // e and a combining acute
        {"\xF0\x9F\x98\x80!", Utf8, 3},         // an emoji
        {"\xE4\xB8", Utf8, 2},                  // a cut sequence: two Windows-1252 characters
        {"\xC0\xAF\xFF", Utf8, 3},              // an overlong form and a stray byte
        {"\xD6\xD0\xCE\xC4 a", Gbk, 6},         // GBK pairs take two columns, as many as bytes
        {"\xA0\x80", Gbk, 2},
        {"caf\xE9", Western, 4},
        {"\xC3\xA9", Western, 2},
    };
    for (const auto& c : cases) EXPECT_EQ(displayColumns(c.bytes, c.encoding), c.columns) << c.bytes;
}

}  // namespace
}  // namespace tarnivel::testing
