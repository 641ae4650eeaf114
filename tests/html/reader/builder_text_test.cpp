/*
 * Checks the plain text that ConvertedText produces from a parsed page at a given width, with
 * every line ending in "\r\n". It also checks the bytes that character references yield in each
 * page encoding and the preformatted sections ParseTextStrings builds from text file lines. Most
 * tests pass WideEnough so that no line wraps; the narrow tests pass 21 to force wrapping.
 */
#include <gtest/gtest.h>

#include <string>

#include "document_probe.h"

namespace tarnivel::testing {
namespace {

// Wide enough that none of these cases wraps a line.
constexpr int WideEnough = 1000;

struct TextCase {
    const char* name;
    std::string html;
    std::string text;
};

// Whitespace collapses to single spaces, the leading run is dropped and the space before the end
// is kept, giving "a b c ". The GB2312 bytes pass through unchanged. The "\xA0" and "A" literals
// are split so that 'A' is not read as a hex digit.
TEST(BuilderText, ConvertedTextOfSmallPages) {
    const TextCase cases[] = {
        // A heading followed by a paragraph is separated by two empty lines; every BR ends a line.
        {"HeadingParagraphBreaks", "<H1>Title</H1><P>Hello world.<BR><BR>Next line",
         "Title\r\n\r\n\r\nHello world.\r\n \r\nNext line\r\n"},
        {"Paragraphs", "<P>one<P>two", "one\r\n\r\ntwo\r\n"},
        {"EmptyPieceBetweenBreaks", "a<BR><BR>b", "a\r\n \r\nb\r\n"},
        {"Heading", "<H1>T</H1>x", "T\r\n\r\nx\r\n"},
        {"Pre", "<PRE>\na  b\n</PRE>", " \r\na  b\r\n \r\n"},
        {"RuleAndPage", "a<HR>b<PAGE>c", "a\r\n\r\nb\r\nc\r\n"},
        {"BodyEnd", "a</BODY>b", "a\r\n"},
        {"WhiteSpaceCollapses", "  a \n\t b  <B> c </B> ", "a b c \r\n"},
        {"Gb2312Kept", "<P>\xC4\xE3\xBA\xC3&nbsp;&#65;",
         "\xC4\xE3\xBA\xC3\xA0"
         "A\r\n"},
    };
    for (const TextCase& c : cases) {
        ParsedPage page(c.html);
        EXPECT_EQ(ConvertedText(page.document, WideEnough), c.text) << c.name;
    }
}

// Text that only looks like markup stays text: a '<' that starts no tag, a '>' outside a tag.
// A style sheet or a drawing is never text, in the head or in the body.
TEST(BuilderText, MarkupLookalikesKeepTheirText) {
    // An SVG element is skipped together with everything nested in it, including inner SVGs.
    // "</svgx>" does not close one, a self-closing SVG holds nothing, and an unclosed SVG swallows
    // the rest of the page.
    const TextCase cases[] = {
        {"ComparisonsInAParagraph", "<P>SELECT a < 40, a < 60 FROM t1;", "SELECT a < 40, a < 60 FROM t1;\r\n"},
        {"GreaterThan", "<P>x > y<B>z</B>", "x > yz\r\n"},
        {"LessThanBeforeDigitInPre", "<PRE>where b<10 AND c=1;\nnext > line</PRE>after",
         "where b<10 AND c=1;\r\nnext > line\r\nafter\r\n"},
        {"TagsStillTags", "<PRE>a<B>b</B><10</PRE>", "ab<10\r\n"},
        {"StyleInBody", "<BODY><P>a<STYLE>p { margin: 0 }</STYLE> b", "a b\r\n"},
        {"StyleInPre", "<PRE>a<STYLE>p {}\n</STYLE>b</PRE>", "ab\r\n"},
        {"StyleInHeadWithoutBody", "<HEAD><STYLE>p {}</STYLE></HEAD>x", "x\r\n"},
        {"SvgWithNestedSvg",
         "<P>a <svg width=10><text>x</text><SVG><text>y</text></svg><g>z</g></svg> b<svg><text>c</text></svgx></svg>d",
         "a bd\r\n"},
        {"EmptySvgElementsHoldNothing", "<P>a<svg/>b<svg width=1 />c<svg><svg/>x</svg>d", "abcd\r\n"},
        {"SvgInPre", "<PRE>a<svg><text>x\n</text></svg>b</PRE>", "ab\r\n"},
        {"UnclosedSvgRunsToTheEnd", "<P>a<svg>b", "a\r\n"},
    };
    for (const TextCase& c : cases) {
        ParsedPage page(c.html);
        EXPECT_EQ(ConvertedText(page.document, WideEnough), c.text) << c.name;
    }
}

// A reference gives its character in the page's own encoding, or stays as written where that
// encoding cannot hold it.
TEST(BuilderText, ReferencesInEachEncoding) {
    // A reference the encoding cannot hold stays as written: "&pound;" in code page 936 and
    // "&rarr;" in windows-1252.
    const struct {
        const char* name;
        std::string html;
        std::string text;
    } cases[] = {
        {"CodePage936", "<P>a&mdash;b&rarr;c&pound;d&nbsp;e&#x3C;f&#146;&times;",
         "a\xA1\xAA" "b\xA1\xFA" "c&pound;d\xA0" "e<f\xA1\xAF\xA1\xC1"},
        {"Utf8", "<P>\xE4\xB8\xAD&mdash;&rsquo;&eacute;&nbsp;&#x1F600;",
         "\xE4\xB8\xAD\xE2\x80\x94\xE2\x80\x99\xC3\xA9\xC2\xA0\xF0\x9F\x98\x80"},
        {"Windows1252", "<META CHARSET=windows-1252><P>&mdash;&eacute;&rarr;&#150;&nbsp;", "\x97\xE9&rarr;\x96\xA0"},
    };
    for (const auto& c : cases) {
        ParsedPage page(c.html);
        std::string text;
        // The section texts are joined with no separators, so the expected strings carry no line
        // ends.
        for (const std::string& piece : SectionTexts(page.document)) text += piece;
        EXPECT_EQ(text, c.text) << c.name;
    }
}

TEST(BuilderText, ExtractionPageIsThirtyNineBytes) {
    ParsedPage page("<H1>Title</H1><P>Hello world.<BR><BR>Next line");
    EXPECT_EQ(Describe(page.document), "H|T:Title|H|P|T:Hello world.|T: |T:Next line");
    const std::string text = ConvertedText(page.document, WideEnough);
    // That is 27 text bytes, plus 10 bytes of CR LF pairs for the five line ends and the two extra
    // blank lines after the heading, plus 2 bytes for the second BR's line.
    EXPECT_EQ(text.size(), 39u);
    // 27 is "Title" (5) + "Hello world." (12) + " " (1) + "Next line" (9), so TextLength counts
    // only the section bytes.
    EXPECT_EQ(page.document.TextLength(), 27);
}

TEST(BuilderText, NarrowLayoutPutsOneWordOnALine) {
    ParsedPage page("<P>one two three");
    // At width 21 each word takes its own line, and each line keeps its trailing space.
    EXPECT_EQ(ConvertedText(page.document, 21), "one \r\ntwo \r\nthree\r\n");
}

TEST(BuilderText, TextFileLinesArePreformatted) {
    TSectionList document;
    TAnchorNames names;
    ParseTextStrings(document, names, {"a  <B>b</B>", "", "\tc &amp;"});
    // Markup and references stay literal, an empty line becomes " ", the tab becomes one space,
    // and one more " " line follows the last.
    EXPECT_EQ(Describe(document), "F:a  <B>b</B>|F: |F: c &amp;|F: ");
    const auto* first = dynamic_cast<const TSection*>(document.Sections[1].get());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->FontRuns[0].RunFont().Monospace);
    EXPECT_EQ(ConvertedText(document, 21), "a  <B>b</B>\r\n \r\n c &amp;\r\n \r\n");
}

}  // namespace
}  // namespace tarnivel::testing
