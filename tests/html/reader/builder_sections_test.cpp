/*
 * Checks how the HTML builder turns markup into the document's sections, colours, anchor names,
 * title, base and scripts. Each test parses a string through ParsedPage and compares the result
 * with expected values. Sections are read back either through Describe, which gives one '|'-joined
 * code per section, or by walking document.Sections and casting each entry to TSection. Positions
 * such as DocTop are compared only after ConvertedText has laid the document out. Anchor names
 * come from page.names and must point at sections the document still holds.
 */
#include <gtest/gtest.h>

#include <string>

#include "document_probe.h"
#include "html/reader/builder/block_nesting.h"
#include "html/reader/scanner/reader_errors.h"

namespace tarnivel::testing {
namespace {

// One table row: name labels a failing check, html is the input and sections is the expected
// Describe string. As the cases show, "P" is a paragraph space, "H" a heading space, "T:" text,
// "F:" a preformatted line, "R" a rule and "G" a page break.
struct SectionCase {
    const char* name;
    std::string html;
    std::string sections;
};

// Two rows show how empty pieces are kept. "<P></P><P>" gives a single "P", because a run of
// paragraph tags makes one space. "a<BR><BR>b" gives "T:a|T: |T:b", because the empty piece
// between two breaks is kept as one space.
TEST(Builder, SectionSequences) {
    const SectionCase cases[] = {
        {"Paragraphs", "<P>one<P>two", "P|T:one|P|T:two"},
        {"RunOfParagraphTagsIsOneSpace", "<P></P><P>", "P"},
        {"ParagraphSkipsBlanksAfterTheTag", "a<P>  \n b", "T:a|P|T:b"},
        {"Break", "a<BR>b", "T:a|T:b"},
        {"TwoBreaksKeepAnEmptyLine", "a<BR><BR>b", "T:a|T: |T:b"},
        {"Heading", "<H1>T</H1>x", "H|T:T|H|T:x"},
        {"TextBeforeBodyIsDropped", "<HEAD><STYLE>p { color: red }</STYLE></HEAD><BODY>x", "T:x"},
        {"BodyAfterParagraphIsIgnored", "<P>head <BODY>x", "P|T:head x"},
        {"BodyEndEndsTheDocument", "a</BODY>b<P>c", "T:a"},
        {"HtmlEndIsIgnored", "a</HTML>b", "T:ab"},
        {"Pre", "<PRE>\na  b\n</PRE>", "F: |F:a  b|F: "},
        {"PreBreakAtLineEndIsOneBreak", "<PRE>a<BR>\nb<P>c</PRE>d", "F:a|F:b|F:c|T:d"},
        {"PreKeepsReferencesAndDropsStyleTags", "<PRE>&lt;<B>x</B> &amp;\t>y</PRE>", "F:<x & >y"},
        {"PrePageBreak", "<PRE>a<PAGE>b</PRE>", "F:a|G|F:b"},
        {"PreEndsAtCellEnd", "<PRE>a</TD>b", "F:a|T:b"},
        {"Rule", "a<HR SIZE=3>b", "T:a|R|T:b"},
        {"PageBreak", "a<PAGE>b", "T:a|G|T:b"},
        {"CenterAndDivBreakWithoutSpace", "a<CENTER>b</DIV>c<DIV ALIGN=right>d</CENTER>e", "T:a|T:b|T:c|T:d|T:e"},
        {"Address", "a<ADDRESS>b</ADDRESS>c", "T:a|T:b|T:c"},
        {"InlineMarkupKeepsTheSection", "a<B>b</B><I>c<TT>d</TT><FONT SIZE=5>e</FONT><A HREF=x>f</A>", "T:abcdef"},
        {"TitleIsNotText", "<TITLE>Page</TITLE>x", "T:x"},
        {"ScriptIsNotText", "x<SCRIPT>document.write(\"<P>\")</SCRIPT>y", "T:xy"},
        {"UnknownTagsAreSkipped", "a<SPAN CLASS=q>b</SPAN><META X=1>c", "T:abc"},
        {"StrayGreaterThanIsText", "a > b", "T:a > b"},
    };
    // EXPECT rather than ASSERT, so every row is checked and reported by its name even after one
    // fails.
    for (const SectionCase& c : cases) {
        ParsedPage page(c.html);
        EXPECT_EQ(Describe(page.document), c.sections) << c.name;
    }
}

TEST(Builder, ParagraphAndBlockAlignment) {
    ParsedPage page("<P ALIGN=center>a<BR>b<CENTER>c<DIV ALIGN=right>d</DIV>e</CENTER>f</P>g");
    std::vector<std::pair<std::string, int>> aligns;
    // Only text sections holding bytes are collected, so the empty sections that blocks leave
    // behind do not shift the expected list.
    for (const auto& section : page.document.Sections)
        if (const auto* text = dynamic_cast<const TSection*>(section.get()); text && !text->TextBytes.empty())
            aligns.emplace_back(text->TextBytes, text->TextAlign);
    // P sets the alignment of its own section only; a break keeps the alignment of the piece
    // it ends; CENTER and DIV set it for their content and restore it after.
    const std::vector<std::pair<std::string, int>> expected = {
        {"a", AlignTextCentre}, {"b", AlignTextCentre}, {"c", AlignTextCentre}, {"d", AlignTextRight},
        {"e", AlignTextCentre}, {"f", AlignTextLeft},   {"g", AlignTextLeft},
    };
    EXPECT_EQ(aligns, expected);
}

TEST(Builder, BreakTakesItsClearMode) {
    ParsedPage page("a<BR CLEAR=left>b<BR CLEAR=ALL>c<BR CLEAR=x>d");
    std::vector<int> modes;
    for (const auto& section : page.document.Sections)
        if (const auto* text = dynamic_cast<const TSection*>(section.get())) modes.push_back(text->ClearMode);
    // The mode lands on the section after each break: "b" gets left and "c" gets all, written
    // "ALL". An unknown value such as "x" falls back to ClearNone for "d".
    EXPECT_EQ(modes, (std::vector<int>{ClearNone, ClearLeft, ClearAll, ClearNone}));
}

TEST(Builder, BodyAttributesSetTheDocumentColours) {
    ParsedPage page("<BODY TEXT=red LINK=#00FF00 BGCOLOR=\"#000080\" BACKGROUND=\"bg.gif\">x");
    // Colours are stored with red in the low byte. "red" becomes 0x0000FF and "#000080" becomes
    // 0x800000, each ORed with PaletteRelative.
    EXPECT_EQ(page.document.DefaultTextColor, 0x0000FFu | PaletteRelative);
    EXPECT_EQ(page.document.DefaultLinkColor, 0x00FF00u | PaletteRelative);
    EXPECT_EQ(page.document.BackColor, 0x800000u | PaletteRelative);
    EXPECT_EQ(page.document.BackPictureName, std::optional<std::string>("bg.gif"));
    // The run holding "x" takes the body's text colour.
    EXPECT_EQ(page.RunAt("x")->RunFont().color, 0x0000FFu | PaletteRelative);

    // Once a paragraph has begun, BODY's attributes change nothing and the defaults clBlack and
    // clWindow remain.
    ParsedPage ignored("<P>x<BODY TEXT=red BGCOLOR=red>");
    EXPECT_EQ(ignored.document.DefaultTextColor, clBlack);
    EXPECT_EQ(ignored.document.BackColor, clWindow);
}

TEST(Builder, BodyAfterEmptyBlocksIsIgnored) {
    // The blocks left sections in the document, though none holds anything.
    ParsedPage page("<DIV></DIV><DIV></DIV><BODY BGCOLOR=red>x");
    // The comparison is against a plain page, so the test does not depend on the default
    // background's value.
    EXPECT_EQ(page.document.BackColor, ParsedPage("x").document.BackColor);
}

TEST(Builder, AnchorNamesHoldTheirSection) {
    // Three anchors: "top", an empty name and "Mixed" on a link. Names are stored upper-cased, and
    // the empty name is still recorded.
    ParsedPage page("<P><A NAME=top>x</A><A NAME=\"\">y<BR><A HREF=a NAME=Mixed>z");
    ASSERT_EQ(page.names.size(), 3u);
    EXPECT_EQ(page.names[0].Name, "TOP");
    EXPECT_EQ(page.names[1].Name, "");
    EXPECT_EQ(page.names[2].Name, "MIXED");
    ASSERT_NE(page.names[0].Section, nullptr);
    // The first anchor's section holds "xy" because only the BR ends that section.
    EXPECT_EQ(page.names[0].Section->TextBytes, "xy");
    EXPECT_EQ(page.names[2].Section->TextBytes, "z");
    // The lookup matches "#mixed" against "MIXED": the leading '#' and the letter case do not
    // count.
    EXPECT_EQ(FindAnchorName(page.names, "#mixed"), &page.names[2]);
    EXPECT_EQ(FindAnchorName(page.names, "none"), nullptr);
}

TEST(Builder, AnchorsOfTextDroppedByBodyGoWithIt) {
    // The anchor's section is destroyed by BODY; a name left pointing at it would dangle.
    ParsedPage page("<HEAD><A NAME=gone>t</A></HEAD><BODY><A NAME=kept>x");
    // Only the anchor written after BODY survives.
    ASSERT_EQ(page.names.size(), 1u);
    EXPECT_EQ(page.names[0].Name, "KEPT");
    EXPECT_EQ(page.names[0].Section->TextBytes, "x");
    EXPECT_EQ(Describe(page.document), "T:x");
}

// The sections of a flow as Describe gives them, but with the empty plain text sections too:
// "E<level>", with "c" when it clears floats; text sections show their level, "T<level>:bytes".
std::string DescribeWithEmpty(const TCell& flow) {
    std::string result;
    for (const auto& section : flow.Sections) {
        if (!result.empty()) result += '|';
        const auto* text = dynamic_cast<const TSection*>(section.get());
        // Preformatted sections and sections that are not text are all coded "P", "H" or "?".
        // Rules, page breaks and pre lines therefore all show as "?".
        if (!text || dynamic_cast<const TPreFormated*>(text)) {
            result += dynamic_cast<const TParagraphSpace*>(section.get())  ? "P"
                      : dynamic_cast<const THeadingSpace*>(section.get()) ? "H"
                                                                           : "?";
            continue;
        }
        // NestLevel tells block depths apart; here BLOCKQUOTE raises it to 1.
        const std::string level = std::to_string(text->NestLevel);
        if (text->TextBytes.empty())
            result += "E" + level + (text->ClearMode != ClearNone ? "c" : "");
        else
            result += "T" + level + ":" + text->TextBytes;
    }
    return result;
}

// An empty section left at a level is replaced by the next text at the same level, so three nested
// DIVs around "b" leave only T0 sections. It stays when a paragraph space follows, when it clears
// floats (E0c) or when the next text is at another level (E0 before T1).
TEST(Builder, SectionsHoldingNothingGiveWayToTextAtTheirLevel) {
    const SectionCase cases[] = {
        {"NestedBlocks", "a<DIV><DIV><DIV>b</DIV></DIV></DIV>c", "T0:a|T0:b|T0:c"},
        {"BeforeParagraphSpacesTheyStay", "a<DIV><P><DIV><DIV><P>b", "T0:a|E0|P|E0|P|T0:b|E0"},
        {"AClearingBreakStays", "a<DIV><DIV><BR CLEAR=all><DIV><DIV>b", "T0:a|T0: |E0c|T0:b|E0"},
        {"AnotherLevelKeepsThem", "a<DIV><BLOCKQUOTE><DIV>b</DIV></BLOCKQUOTE></DIV>c", "T0:a|E0|T1:b|T0:c"},
    };
    for (const SectionCase& c : cases) {
        ParsedPage page(c.html);
        EXPECT_EQ(DescribeWithEmpty(page.document), c.sections) << c.name;
    }
}

TEST(Builder, ASectionTakenBackTakesTheFontAndLinkInForce) {
    // ADDRESS's section is left empty, in italics and in a link; both have ended before "b".
    ParsedPage page("a<A HREF=x><ADDRESS></ADDRESS></A>b");
    // ADDRESS's empty section is taken back and reused for "b".
    EXPECT_EQ(DescribeWithEmpty(page.document), "T0:a|T0:b");
    const TFontObj* b = page.RunAt("b");
    ASSERT_NE(b, nullptr);
    // "b" must not inherit the italics or the link that were in force when the reused section was
    // opened.
    EXPECT_EQ(b->RunFont().style & fsItalic, 0);
    EXPECT_EQ(b->RunLink().Url, "");
}

TEST(Builder, AnchorOfASectionGivingWayStaysAtItsPlace) {
    ParsedPage page("a<DIV><DIV><DIV><A NAME=here></A></DIV></DIV>b");
    ASSERT_EQ(page.names.size(), 1u);
    const TSection* anchored = page.names[0].Section;
    bool inDocument = false;
    // The anchored section must still be in the document, even though the empty sections around it
    // gave way.
    for (const auto& section : page.document.Sections) inDocument = inDocument || section.get() == anchored;
    ASSERT_TRUE(inDocument);
    // Laid out, the anchor stands where the text after it starts.
    ConvertedText(page.document, 400);
    const TSection* after = nullptr;
    for (const auto& section : page.document.Sections)
        if (const auto* text = section->AsText(); text && text->TextBytes == "b") after = text;
    ASSERT_NE(after, nullptr);
    // The anchor's section sits at the same vertical position as the text that follows it.
    EXPECT_EQ(anchored->DocTop, after->DocTop);
}

TEST(Builder, TitleAndBaseAreReadable) {
    ParsedPage page("<HEAD><TITLE> A &amp;\n B </TITLE><BASE HREF=\"http://x/d/\" TARGET=main></HEAD>x");
    // The reference becomes "&", and the newline with the blank after it becomes one space. The
    // outer spaces of the title stay.
    EXPECT_EQ(page.extras.PageTitle, " A & B ");
    EXPECT_EQ(page.extras.BaseLocation, "http://x/d/");
    EXPECT_EQ(page.extras.BaseFrameTarget, "main");
}

TEST(Builder, ScriptsReachTheHandlerOnly) {
    std::vector<std::pair<std::string, std::string>> scripts;
    auto handler = [&](std::string_view language, std::string_view script) {
        scripts.emplace_back(std::string(language), std::string(script));
    };
    // Only "</SCRIPT>" without spaces ends a script; comments are script text.
    ParsedPage page("a<SCRIPT LANGUAGE=JavaScript>x<b\n<!-- c --></SCRIPT >d</script>e<SCRIPT>f", handler);
    ASSERT_EQ(scripts.size(), 2u);
    EXPECT_EQ(scripts[0].first, "JavaScript");
    // "</SCRIPT >" with a space does not end the script, so "d" belongs to it. Each "\n" is handed
    // over as "\r\n", and the lower-case "</script>" ends the script.
    EXPECT_EQ(scripts[0].second, "x<b\r\n<!-- c --></SCRIPT >d");
    EXPECT_EQ(scripts[1].first, "");
    // A script without LANGUAGE gets an empty language, and an unclosed script runs to the end of
    // the input.
    EXPECT_EQ(scripts[1].second, "f");
    // Neither script's text reaches the document.
    EXPECT_EQ(Describe(page.document), "T:ae");
}

TEST(Builder, DeeplyNestedBlocksStayWithinTheNestingLimit) {
    // Every CENTER or DIV level is a recursion of the body loop; pages nesting them by the
    // thousand must neither exhaust the stack nor lose their text.
    constexpr int depth = 100000;
    std::string html;
    // The levels alternate between CENTER and right-aligned DIV, and every one of them is closed
    // by a "</DIV>".
    for (int i = 0; i < depth; ++i) html += i % 2 ? "<DIV ALIGN=right>" : "<CENTER>";
    html += "x";
    for (int i = 0; i < depth; ++i) html += "</DIV>";
    html += "y";
    ParsedPage page(html);
    EXPECT_EQ(Describe(page.document), "T:x|T:y");
    const auto* last = dynamic_cast<const TSection*>(page.document.Sections.back().get());
    ASSERT_NE(last, nullptr);
    // After all the levels close, the text returns to left alignment.
    EXPECT_EQ(last->TextAlign, AlignTextLeft);

    // Up to the limit every level breaks the text; one more level does not.
    std::string levels;
    // The loop writes MaxBlockNesting + 1 DIVs, each followed by its index. If the limit were 3,
    // the input "<DIV>0<DIV>1<DIV>2<DIV>3" would give "0", "1" and "23".
    for (int i = 0; i <= MaxBlockNesting; ++i) levels += "<DIV>" + std::to_string(i);
    ParsedPage limited(levels);
    const std::vector<std::string> texts = SectionTexts(limited.document);
    ASSERT_EQ(texts.size(), static_cast<std::size_t>(MaxBlockNesting));
    EXPECT_EQ(texts.back(), std::to_string(MaxBlockNesting - 1) + std::to_string(MaxBlockNesting));
}

TEST(Builder, FormTagsChangeNoSections) {
    // The control stands in the text as one marker byte.
    ParsedPage page("a<FORM ACTION=x>b<INPUT TYPE=text>c</FORM>d");
    // The literal is split so that 'c', a hex digit, is not read as part of the "\x02" escape.
    EXPECT_EQ(Describe(page.document), "T:ab\x02" "cd");
}

}  // namespace
}  // namespace tarnivel::testing
