/*
 * Checks three helpers: which names count as web pages, the text file name made from an input
 * name, and StoredLines. StoredLines counts CR LF lines across stretches of text and says whether
 * the last line still lacks its break.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "app/conversion/stored_text.h"
#include "app/conversion/web_page_name.h"

namespace tarnivel {
namespace {

// The match ignores case and is anchored at the very end. "XHTM" and "HTM" match with no dot,
// while a trailing space or anything after htm fails. Bytes before the last characters are never
// examined.
TEST(IsWebPageName, LooksAtTheLastThreeOrFourCharactersOnly) {
    const struct {
        const char* name;
        bool webPage;
    } cases[] = {
        {"a.htm", true},        {"c.HTML", true},     {"Mixed.HtMl", true}, {"XHTM", true},
        {"/dir/xhtm", true},    {"HTM", true},        {"b.txt", false},     {"page.HTM5", false},
        {"ht", false},          {"", false},          {"a.htm ", false},    {"htm.txt", false},
        {"a.\xC8\xCBhtm", true},
    };
    for (const auto& c : cases) EXPECT_EQ(IsWebPageName(c.name), c.webPage) << c.name;
}

// The directory part is dropped and everything from the file name's first dot is replaced, so
// "page.old.htm" gives "page.TXT". Dots in directories don't count. A name without a dot gets
// ".TXT" appended, and ".htm" becomes ".TXT".
TEST(TextFileNameFor, FileNameUpToItsFirstDotPlusUpperCaseTxt) {
    const struct {
        const char* input;
        const char* output;
    } cases[] = {
        {"page.html", "page.TXT"},
        {"/in/page.htm", "page.TXT"},
        {"page.old.htm", "page.TXT"},
        {"/a.b/c.d/Index.v2.HTML", "Index.TXT"},
        {"README", "README.TXT"},
        {"dir/\xCD\xF8\xD2\xB3.htm", "\xCD\xF8\xD2\xB3.TXT"},
        {".htm", ".TXT"},
    };
    for (const auto& c : cases) EXPECT_EQ(TextFileNameFor(c.input), c.output) << c.input;
}

TEST(StoredLines, EveryLineEndsInCrLfWhereverTheStretchesAreCut) {
    // Long stretches are counted a part at a time: breaks on every part's edge, more of them
    // than a byte holds.
    std::string emptyLines;
    // 400 breaks are more than a byte can count, and the stretch is long enough to be counted in
    // several parts.
    for (int i = 0; i < 400; ++i) emptyLines += "\r\n";
    // Two copies joined give 800 breaks. The lines run from "x" through "yx" where the copies meet
    // to the final "y", which has no break, so the total is 801.
    const std::string longLines = "x" + emptyLines + "y";
    const struct {
        std::vector<std::string_view> stretches;
        std::size_t lines;
        bool finalBreak;
    } cases[] = {
        {{}, 0, false},
        {{"a"}, 1, true},
        {{"a\r\nb"}, 2, true},
        {{"a\r\n\r\n"}, 2, false},
        {{"a\r", "\n", "b\r", "\n"}, 2, false},  // breaks split between stretches
        {{"a\r", "", "\n"}, 1, false},
        {{"a\rb\nc"}, 1, true},  // only CR LF breaks a line
        {{"a\n", "\r"}, 1, true},
        {{emptyLines}, 400, false},
        {{longLines, longLines}, 801, true},
    };
    // Count includes an unbroken last line ("a" gives 1). NeedsFinalBreak is true when text
    // follows the last CR LF, even across an empty stretch or a lone CR, LF pair that is no break.
    for (const auto& c : cases) {
        // A fresh StoredLines per case keeps counts from carrying over.
        StoredLines lines;
        for (std::string_view stretch : c.stretches) lines.Take(stretch);
        EXPECT_EQ(lines.Count(), c.lines) << ::testing::PrintToString(c.stretches);
        EXPECT_EQ(lines.NeedsFinalBreak(), c.finalBreak) << ::testing::PrintToString(c.stretches);
    }
}

}  // namespace
}  // namespace tarnivel
