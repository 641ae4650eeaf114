#include "text/line_breaks.h"

#include <string>

#include <gtest/gtest.h>

namespace tarnivel::testing {
namespace {

// Whether a line may break between the first character of `pair` and the rest, both UTF-8.
bool MayBreak(const std::string& pair) {
    const BreakCharacterAt before = breakCharacterAt(pair, 0, PageEncoding::Utf8);
    const BreakCharacterAt after = breakCharacterAt(pair, before.length, PageEncoding::Utf8);
    return mayBreakBetween(before.character, after.character);
}

TEST(LineBreaks, WideTextBreaksBetweenCharactersButNotAroundItsPunctuation) {
    const struct {
        const char* pair;
        bool breaks;
    } cases[] = {
        {"中文", true},   {"あい", true},   {"カナ", true},  {"한국", true},  // ideographs, kana, Hangul
        {"中a", true},    {"a中", true},    {"1年", true},   {"中(", true},   // Latin beside wide text
        {"ab", false},    {"a(", false},    {"a-", false},   {"é!", false},   // Latin beside Latin never
        {"中。", false},  {"中，", false},  {"中、", false},  {"中；", false},  // closing punctuation
        {"中：", false},  {"中？", false},  {"中！", false},  {"中）", false},
        {"中」", false},  {"中』", false},  {"中】", false},  {"中〉", false},
        {"中》", false},  {"中,", false},   {"中.", false},  {"中)", false},
        {"中”", false},   {"中ー", false},  {"中ぁ", false},  {"中々", false},  // small kana, marks
        {"（中", false},  {"「中", false},  {"『中", false},  {"【中", false},  // opening punctuation
        {"《中", false},  {"“中", false},   {"(中", false},
        {"。中", true},   {"）中", true},   {"中（", true},   {"中“", true},
        {"——", false},    {"中…", false},   {"中 ", false},   {" 中", false},  // dashes, ellipsis, spaces
        {"中\u00A0", false},                                                    // a no-break space
        {"\u200Bb", true},  {"a\u200B", false},                                  // a zero-width space
    };
    for (const auto& c : cases) EXPECT_EQ(MayBreak(c.pair), c.breaks) << c.pair;
}

TEST(LineBreaks, CodePage936PairsAreWide) {
    // U+201C and U+201D are narrow in UTF-8 but take two columns as a code page 936 pair: beside
    // Latin text they still allow a break, which their quotation role then refuses or allows.
    const std::string open = "a\xA1\xB0";   // a“
    const std::string close = "\xA1\xB1" "a";  // ”a
    const BreakCharacterAt a = breakCharacterAt(open, 0, PageEncoding::CodePage936);
    const BreakCharacterAt quote = breakCharacterAt(open, 1, PageEncoding::CodePage936);
    EXPECT_EQ(quote.length, 2u);
    EXPECT_TRUE(quote.character.wide);
    EXPECT_TRUE(mayBreakBetween(a.character, quote.character));
    const BreakCharacterAt closing = breakCharacterAt(close, 0, PageEncoding::CodePage936);
    EXPECT_TRUE(mayBreakBetween(closing.character, breakCharacterAt(close, 2, PageEncoding::CodePage936).character));
    EXPECT_FALSE(mayBreakBetween(a.character, closing.character));
}

}  // namespace
}  // namespace tarnivel::testing
