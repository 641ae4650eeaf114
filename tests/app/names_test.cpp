#include <gtest/gtest.h>

#include "app/stored_text.h"
#include "app/web_page_name.h"

namespace tarnivel {
namespace {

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

TEST(StoredText, EveryLineEndsInCrLfAndNothingIsAddedToAFinishedText) {
    const struct {
        const char* text;
        std::size_t lines;
        const char* finalBreak;
    } cases[] = {
        {"", 0, ""},
        {"a", 1, "\r\n"},
        {"a\r\nb", 2, "\r\n"},
        {"a\r\n\r\n", 2, ""},
        {"\r\n", 1, ""},
        {"a\rb\nc", 1, "\r\n"},  // only CR LF breaks a line
        {"a\r", 1, "\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StoredLineCount(c.text), c.lines) << c.text;
        EXPECT_EQ(FinalLineBreakFor(c.text), c.finalBreak) << c.text;
    }
}

}  // namespace
}  // namespace tarnivel
