// Select-all and copy of whole documents: which lines, empty lines and indentation the plain text
// gets from each kind of section.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "extraction_builder.h"
#include "html/document/extraction/selection_text.h"
#include "html/document/model/block_sections.h"
#include "html/document/model/horz_line.h"
#include "html/document/text/preformatted.h"

namespace tarnivel::testing {
namespace {

// One parameterised case: name becomes the test's suffix, build adds the sections, width is the
// flow width given to layout, and expected is the exact CR LF text of the whole copy.
struct WholeCopyCase {
    const char* name;
    std::function<void(ExtractionDocument&)> build;
    int width;
    std::string expected;
};

const WholeCopyCase WholeCopyCases[] = {
    {"HeadingParagraphAndBulletList",
     [](ExtractionDocument& d) {
         // The heading spaces around "Title" yield a single empty line between it and the
         // paragraph, and the last paragraph space, at the very end, adds nothing.
         d.add<THeadingSpace>(1);
         d.text("Title");
         d.add<THeadingSpace>(1);
         d.text("First paragraph.");
         d.add<TParagraphSpace>();
         d.item<TUListItem>("one", 1);
         d.item<TUListItem>("two", 1);
         d.add<TParagraphSpace>();
     },
     600, "Title\r\n\r\nFirst paragraph.\r\n\r\n   one\r\n   two\r\n"},
    {"HeadingThenParagraphWithBreaks",
     [](ExtractionDocument& d) {
         d.add<THeadingSpace>(1);
         d.text("Title");
         d.add<THeadingSpace>(1);
         // A heading space followed by a paragraph space gives two empty lines after "Title".
         d.add<TParagraphSpace>();
         d.text("Hello world.");
         // A section holding just one space and marked with PadEmpty copies as a line that keeps
         // its space.
         d.text(" ").PadEmpty();
         d.text("Next line");
     },
     600, "Title\r\n\r\n\r\nHello world.\r\n \r\nNext line\r\n"},
    {"GapsAndRulesAreEmptyLinesPageBreaksNothing",
     [](ExtractionDocument& d) {
         // The two paragraph spaces, the rule and the heading space each give one empty line (four
         // in all), and the page break adds nothing.
         d.text("a");
         d.add<TParagraphSpace>();
         d.add<TParagraphSpace>();
         d.add<THorzLine>();
         d.add<TPage>();
         d.add<THeadingSpace>(3);
         d.text("b");
     },
     600, "a\r\n\r\n\r\n\r\n\r\nb\r\n"},
    {"NestedListsIndentThreeSpacesPerLevel",
     [](ExtractionDocument& d) {
         // Levels 1, 2 and 3 give 3, 6 and 9 spaces whatever the list kind; level 0 gives none.
         d.item<TUListItem>("one", 1);
         d.ordered("two", 2, '1', 1);
         d.item<TDListItem>("six", 3);
         d.text("out");
     },
     600, "   one\r\n      two\r\n         six\r\nout\r\n"},
    {"CentredLineIndentCountsWholeStepsOf35",
     // "ab" is 16 pixels wide: its indent is (200 - 16) / 2 = 92, two whole steps.
     [](ExtractionDocument& d) { d.text("ab", 0, AlignTextCentre); },
     200, "      ab\r\n"},
    {"WrappedLinesKeepTheirTrailingSpace",
     [](ExtractionDocument& d) { d.text("one two six"); },
     40, "one \r\ntwo \r\nsix\r\n"},
    {"ChineseTextWithoutSpacesIsOneLineAtAnyWidth",
     [](ExtractionDocument& d) { d.text("\xD6\xD0\xCE\xC4\xD6\xD0\xCE\xC4"); },
     21, "\xD6\xD0\xCE\xC4\xD6\xD0\xCE\xC4\r\n"},
    {"ImagesAndControlsAddNothingALineOfOnlyAnImageIsEmpty",
     [](ExtractionDocument& d) {
         // The image and the control add no bytes, so the first line reads "ab cd!"; the second
         // section holds only an image, yet its level 1 still gives three spaces of indentation.
         TSection& words = d.text("ab");
         words.InsertImage(std::make_unique<StubImage>(20, 10));
         words.AppendText(" cd");
         words.InsertControl(d.control);
         words.AppendText("!");
         d.add<TSection>(1, AlignTextLeft, nullptr, d.font).InsertImage(std::make_unique<StubImage>(20, 10));
     },
     600, "ab cd!\r\n   \r\n"},
    {"LeftFloatCountsInTheIndent",
     // Level 1 at 35, then a 100-pixel float with 5 pixels beside it: the text starts at 140.
     [](ExtractionDocument& d) {
         TSection& s = d.add<TSection>(1, AlignTextLeft, nullptr, d.font);
         s.InsertImage(std::make_unique<StubImage>(100, 40, AlignLeft));
         s.AppendText("text");
     },
     600, "            text\r\n"},
    {"PreformattedKeepsSpacesAndNeverWraps",
     [](ExtractionDocument& d) {
         // Spaces at both ends survive, an empty preformatted line copies as a single space, and
         // level 1 adds three spaces even though width 21 is narrower than the text.
         d.item<TPreFormated>("  int x = 1;  ", 0);
         d.item<TPreFormated>("", 0);
         d.item<TPreFormated>("return x;", 1);
     },
     21, "  int x = 1;  \r\n \r\n   return x;\r\n"},
};

class WholeCopy : public ::testing::TestWithParam<WholeCopyCase> {};

// Each case is checked three ways (clipboard text, SelectionSize and SelectedText), and the active
// collector must be cleared once the copy ends.
TEST_P(WholeCopy, GivesTheLinesOfTheLayout) {
    const WholeCopyCase& c = GetParam();
    ExtractionDocument d;
    c.build(d);
    d.layOut(c.width);
    d.selectAll();

    const std::string copied = d.copy();
    EXPECT_EQ(copied, c.expected);
    EXPECT_EQ(d.document.SelectionSize(), static_cast<int>(c.expected.size()));
    EXPECT_EQ(SelectedText(d.document), c.expected);
    EXPECT_EQ(d.document.View().ActiveCollector, nullptr);
}

// Each instance is named after its case's name field, so a failure shows which document broke.
INSTANTIATE_TEST_SUITE_P(Documents, WholeCopy, ::testing::ValuesIn(WholeCopyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WholeCopy, WorkedExampleIsFortyFiveBytes) {
    ExtractionDocument d;
    WholeCopyCases[0].build(d);
    d.layOut(600);
    d.selectAll();
    EXPECT_EQ(d.copy().size(), 45u);
    EXPECT_EQ(d.document.SelectionSize(), 45);
}

// At width 100 the sentence wraps; wrapped lines keep their trailing space, so removing every CR
// and LF gives the same bytes as the unwrapped copy at width 1000.
TEST(WholeCopy, SameTextAtTwoWidthsDiffersOnlyInLineEnds) {
    auto copyAt = [](int width) {
        ExtractionDocument d;
        d.text("the quick brown fox jumps over the lazy dog");
        d.layOut(width);
        d.selectAll();
        return d.copy();
    };
    auto withoutLineEnds = [](std::string s) {
        // std::erase_if on a std::string needs C++20.
        std::erase_if(s, [](char c) { return c == '\r' || c == '\n'; });
        return s;
    };
    const std::string wide = copyAt(1000), narrow = copyAt(100);
    EXPECT_EQ(wide, "the quick brown fox jumps over the lazy dog\r\n");
    EXPECT_NE(wide, narrow);
    EXPECT_EQ(withoutLineEnds(wide), withoutLineEnds(narrow));
}

}  // namespace
}  // namespace tarnivel::testing
