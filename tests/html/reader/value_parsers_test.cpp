/*
 * Checks the value readers used on attribute text: colour names and hex forms, turning file URLs
 * into local paths, trimming control bytes, strict integer parsing, and the alignment keywords of
 * paragraphs and cells. Some of the checks read their values straight from scanned tags.
 */
#include <gtest/gtest.h>

#include "html/reader/builder/alignment.h"
#include "html/reader/builder/colour_parser.h"
#include "html/reader/builder/url_path.h"
#include "html/reader/scanner/value_text.h"
#include "token_stream.h"

namespace tarnivel::testing {
namespace {

// ok tells whether ParseColor should accept text; colour keeps red in the low byte, so RED gives
// 0x0000FF and #123456 gives 0x563412.
struct ColourCase {
    std::string text;
    bool ok;
    TColor colour;
};

TEST(ParseColor, NamesAndHexForms) {
    const ColourCase cases[] = {
        {"lime", true, 0x00FF00},       {"#00FF00", true, 0x00FF00},   {"00ff00", true, 0x00FF00},
        {"Navy", true, 0x800000},       {"RED", true, 0x0000FF},       {"#FF0000", true, 0x0000FF},
        {"#123456", true, 0x563412},    {"12#3456", true, 0x563412},   {"#FFF", true, 0xFF0F00},
        {"#GG0000", false, 0},          {"", false, 0},                {"#", false, 0},
        {"reddish", false, 0},          {"#FF00FF00", true, 0x00FF00}, {"123456789", false, 0},
    };
    for (const ColourCase& c : cases) {
        // A sentinel: on failure, colour must come back unchanged.
        TColor colour = 0xDEADBEEF;
        EXPECT_EQ(ParseColor(c.text, colour), c.ok) << c.text;
        EXPECT_EQ(colour, c.ok ? c.colour : 0xDEADBEEF) << c.text;
    }
}

TEST(ParseColor, SameColourFromTagsWrittenThreeWays) {
    // Reads the COLOR attribute of the first tag and parses it, so the bare, quoted and hashless
    // spellings are checked end to end.
    auto colourOf = [](const std::string& tag) {
        auto scanner = ScannerOver(tag);
        scanner->NextSymbol();
        TColor c = 0;
        const TAttribute* a = FindAttribute(scanner->Attributes, hsColor);
        EXPECT_TRUE(a && ParseColor(a->Text, c)) << tag;
        return c;
    };
    EXPECT_EQ(colourOf("<FONT COLOR=#00FF00>"), 0x00FF00u);
    EXPECT_EQ(colourOf("<FONT COLOR=\"lime\">"), 0x00FF00u);
    EXPECT_EQ(colourOf("<FONT COLOR=00ff00>"), 0x00FF00u);
}

TEST(UrlToLocalPath, RemovesFileSchemeAndKeepsCase) {
    // The file scheme is dropped even in the middle of the text, and C| turns into C: only inside
    // a file URL; other text comes back as given.
    const std::pair<std::string, std::string> cases[] = {
        {"file:///home/u/Index.htm", "/home/u/Index.htm"},
        {"file:///C|/Pages/Index.htm", "/C:/Pages/Index.htm"},
        {"FILE://host/Dir/A.htm", "host/Dir/A.htm"},
        {"see file:///x/y", "see /x/y"},
        {"Dir/Page.HTM", "Dir/Page.HTM"},
        {"C|Page.htm", "C|Page.htm"},
        {"Page.HTM", "Page.HTM"},
        {"", ""},
    };
    for (const auto& [url, path] : cases) EXPECT_EQ(UrlToLocalPath(url), path) << url;
}

TEST(TrimControls, StripsLowBytesOnlyAtEnds) {
    // The length is passed so the leading NUL is part of the string; high bytes such as 0xA1 are
    // not trimmed.
    EXPECT_EQ(TrimControls(std::string("\0\t a b\r\n ", 9)), "a b");
    EXPECT_EQ(TrimControls("\xA1\xA1x\xA1\xA1"), "\xA1\xA1x\xA1\xA1");
    EXPECT_EQ(TrimControls(" \x01 "), "");
}

TEST(ToInteger, SignDigitsAndNothingElse) {
    EXPECT_EQ(ToInteger("42"), 42);
    EXPECT_EQ(ToInteger("-7"), -7);
    EXPECT_EQ(ToInteger("+3"), 3);
    EXPECT_EQ(ToInteger("2147483647"), 2147483647);
    EXPECT_EQ(ToInteger("-2147483648"), INT32_MIN);
    // Leading blanks, fractions, trailing letters and values past the int32 range give nullopt
    // rather than a clipped number.
    for (const char* bad : {"", "+", "1.5", "12a", " 1", "2147483648", "99999999999999999999"}) {
        EXPECT_EQ(ToInteger(bad), std::nullopt) << bad;
    }
}

// When the keyword is missing or unknown, paragraph falls back to the current alignment, vertical
// to the caller's default, and cell is empty; justify and baseline show this.
struct AlignCase {
    std::string tag;
    TTextAlign paragraph;  // with centre as the current alignment
    std::optional<TTextAlign> cell;
    TVerticalAlign vertical;  // with bottom as the caller's default
};

TEST(AlignmentReaders, KeywordsCompareAfterLowerCasing) {
    const AlignCase cases[] = {
        {"<P align=center>", AlignTextCentre, AlignTextCentre, TVerticalAlign::Bottom},
        {"<P ALIGN=\"Right\">", AlignTextRight, AlignTextRight, TVerticalAlign::Bottom},
        {"<TD ALIGN=LEFT VALIGN=Top>", AlignTextLeft, AlignTextLeft, TVerticalAlign::Top},
        {"<TD VALIGN=middle>", AlignTextCentre, std::nullopt, TVerticalAlign::Middle},
        {"<TD ALIGN=justify VALIGN=baseline>", AlignTextCentre, std::nullopt, TVerticalAlign::Bottom},
        {"<TD ALIGN=\"left \">", AlignTextLeft, AlignTextLeft, TVerticalAlign::Bottom},
    };
    for (const AlignCase& c : cases) {
        auto scanner = ScannerOver(c.tag);
        scanner->NextSymbol();
        EXPECT_EQ(ReadParagraphAlign(scanner->Attributes, AlignTextCentre), c.paragraph) << c.tag;
        EXPECT_EQ(ReadCellAlign(scanner->Attributes), c.cell) << c.tag;
        EXPECT_EQ(ReadVerticalAlign(scanner->Attributes, TVerticalAlign::Bottom), c.vertical) << c.tag;
    }
}

}  // namespace
}  // namespace tarnivel::testing
