/*
 * Checks the font, style and link the page builder gives each text run, by parsing small pages
 * with ParsedPage and reading the run that holds a marker text through RunAt. Cases cover FONT and
 * BASEFONT sizes, headings, BIG and SMALL, style tags, fixed-pitch tags, faces and colours, links
 * and the fixed depth of the font stack.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "document_probe.h"

namespace tarnivel::testing {
namespace {

// Expected colour of link text, palette-relative like colours read from COLOR attributes.
constexpr TColor LinkColour = 0xFF0000 | PaletteRelative;

struct FontCase {
    const char* name;
    std::string html;  // the text "X" marks the run looked at
    int relSize;
    FontStyles style;
};

// Sizes follow the cases: SIZE=+1 gives 14, SIZE=9 is clamped like 7 to 36, SIZE=-5 like 1 to 8,
// and BASEFONT SIZE=5 with +1 gives 24.
TEST(BuilderFonts, SizesAndStylesOfTheRunAtX) {
    const FontCase cases[] = {
        {"Plain", "X", 12, 0},
        {"FontPlusOne", "<FONT SIZE=+1>X", 14, 0},
        {"FontClampedHigh", "<FONT SIZE=9>X", 36, 0},
        {"FontClampedLow", "<FONT SIZE=-5>X", 8, 0},
        {"FontQuotedRelative", "<FONT SIZE=\"-1\">X", 10, 0},
        {"BaseFontMovesRelativeSizes", "<BASEFONT SIZE=5><FONT SIZE=+1>X", 24, 0},
        {"FontInPre", "<PRE><FONT SIZE=7>X</PRE>", 30, 0},
        {"FontEndRestores", "<FONT SIZE=1>a</FONT>X", 12, 0},
        {"Heading1", "<H1>X</H1>", 24, fsBold},
        {"Heading5", "<H5>X</H5>", 10, fsBold},
        {"HeadingWithoutLevel", "<H>X</H>", 12, 0},
        {"AfterHeadingFontRestored", "<FONT SIZE=2><H1>T</H1>X", 10, 0},
        {"Big", "<BIG>X", 14, 0},
        {"SmallStopsAtOne", "<SMALL><SMALL><SMALL>X", 8, 0},
        {"BigStopsAtSeven", "<FONT SIZE=7><BIG>X", 36, 0},
        {"BigLeavesHeadingSizes", "<H3><BIG>X", 15, fsBold},
        {"BigEndAfterNoPushPopsOuterFont", "<FONT SIZE=1><H3><BIG></BIG>X", 8, 0},
        {"UnclosedBoldStaysOn", "<B>a<P>b<H2>c</H2><BR>X", 12, fsBold},
        {"StylesCombine", "<I><U><S>X", 12, fsItalic | fsUnderline | fsStrikeOut},
        {"StyleEnds", "<STRONG><EM>a</STRONG></EM>X", 12, 0},
        {"Address", "<ADDRESS>X", 12, fsItalic},
        {"AddressEnd", "<ADDRESS>a</ADDRESS>X", 12, 0},
        {"Superscript", "<SUP>X", 9, 0},
        {"NewSectionClearsSubscript", "<SUB>a<BR>X", 12, 0},
        {"Code", "<CODE>X", 10, 0},
        {"PreIsFixed", "<PRE>X</PRE>", 10, 0},
    };
    for (const FontCase& c : cases) {
        ParsedPage page(c.html);
        const TFontObj* run = page.RunAt("X");
        ASSERT_NE(run, nullptr) << c.name;
        EXPECT_EQ(run->RunFont().RelSize, c.relSize) << c.name;
        EXPECT_EQ(run->RunFont().style, c.style) << c.name;
    }
}

TEST(BuilderFonts, FixedPitchTagsTakeTheDocumentsFixedFace) {
    ParsedPage page("<TT>X</TT>Y<PRE>Z</PRE>");
    for (const char* marker : {"X", "Z"}) {
        const TMyFont& font = page.RunAt(marker)->RunFont();
        EXPECT_TRUE(font.Monospace) << marker;
        EXPECT_EQ(font.face, "Courier New") << marker;
    }
    EXPECT_FALSE(page.RunAt("Y")->RunFont().Monospace);
}

// Only the first face of the list is taken, trimmed of blanks, and a list with no name keeps the
// default face; #0000FF is stored as 0xFF0000, the first and last byte pairs of the hex text
// swapped.
TEST(BuilderFonts, FontFaceAndColour) {
    ParsedPage page("<FONT FACE=\" Arial , Helvetica\" COLOR=#0000FF>X</FONT><FONT FACE=\",\" COLOR=nonsense>Y");
    EXPECT_EQ(page.RunAt("X")->RunFont().face, "Arial");
    EXPECT_EQ(page.RunAt("X")->RunFont().color, 0xFF0000u | PaletteRelative);
    EXPECT_EQ(page.RunAt("Y")->RunFont().face, "Times New Roman");
}

TEST(BuilderFonts, BaseFontOnlyBeforeAnySection) {
    // Once the document holds a section, BASEFONT changes only the base of relative sizes.
    ParsedPage page("<P>a<BASEFONT SIZE=1>b<FONT SIZE=+1>X");
    // b keeps the size set before BASEFONT, while SIZE=+1 on base 1 gives 10.
    EXPECT_EQ(page.RunAt("b")->RunFont().RelSize, 12);
    EXPECT_EQ(page.RunAt("X")->RunFont().RelSize, 10);
}

TEST(BuilderFonts, LinksUnderlineInTheLinkColour) {
    // An empty HREF still opens a link.
    ParsedPage page("a<A HREF=\"\" TARGET=_top>X</A>Y<P><A HREF=p.htm>b<A HREF=q.htm>Z</A>W");
    const TFontObj* x = page.RunAt("X");
    EXPECT_EQ(x->RunFont().style, fsUnderline);
    EXPECT_EQ(x->RunFont().color, LinkColour);
    EXPECT_EQ(x->RunLink(), (TUrlTarget{"", "_top"}));
    // Y follows the link's end, so underline, link colour and target are gone.
    const TFontObj* y = page.RunAt("Y");
    EXPECT_EQ(y->RunFont().style, 0);
    EXPECT_EQ(y->RunLink(), TUrlTarget{});
    // A second HREF ends the first link before it opens its own.
    EXPECT_EQ(page.RunAt("Z")->RunLink(), (TUrlTarget{"q.htm", ""}));
    EXPECT_EQ(page.RunAt("W")->RunFont().style, 0);
    EXPECT_EQ(page.RunAt("W")->RunFont().color, clBlack | PaletteRelative);
}

TEST(BuilderFonts, LinkReachesSectionsStartedInsideIt) {
    ParsedPage page("<A HREF=x.htm>a<P>X</A>Y");
    EXPECT_EQ(page.RunAt("X")->RunLink().Url, "x.htm");
    EXPECT_EQ(page.RunAt("Y")->RunLink().Url, "");
}

TEST(BuilderFonts, TwentySixNestedFontsOverflowQuietly) {
    // The stack holds 25 fonts with the base: tags 25 and 26 push nothing, so the end tags pop
    // the outer fonts early.
    std::string html;
    for (int i = 1; i <= 26; ++i) {
        char tag[32];
        std::snprintf(tag, sizeof tag, "<FONT COLOR=#0000%02X>", i);
        html += tag;
    }
    html += "X</FONT></FONT>Y";
    for (int i = 0; i < 24; ++i) html += "</FONT>";
    html += "Z";
    ParsedPage page(html);
    auto colourOfTag = [](int i) { return (static_cast<TColor>(i) << 16) | PaletteRelative; };
    EXPECT_EQ(page.RunAt("X")->RunFont().color, colourOfTag(24));
    // The two end tags pop tags 24 and 23, leaving tag 22's colour for Y; the 24 end tags that
    // follow outnumber the 22 fonts left, and Z is black.
    EXPECT_EQ(page.RunAt("Y")->RunFont().color, colourOfTag(22));
    EXPECT_EQ(page.RunAt("Z")->RunFont().color, clBlack | PaletteRelative);
}

}  // namespace
}  // namespace tarnivel::testing
