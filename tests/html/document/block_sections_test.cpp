// Gaps, rules and page breaks: their heights, how a rule is placed and painted, a page break on a
// printed page, and printing copies keeping each kind.
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "extraction_builder.h"
#include "html/document/model/block_sections.h"
#include "html/document/model/horz_line.h"
#include "html/document/model/list_item.h"
#include "html/document/text/preformatted.h"

namespace tarnivel::testing {
namespace {

// make builds a fresh section for each run; the two heights are expected with the default font
// size of 12 and after ApplyDefaults sets it to 10.
struct GapCase {
    const char* name;
    std::function<std::unique_ptr<TSectionBase>()> make;
    int heightAt12;
    int heightAt10;
};

// Heading levels 0 and 7 get the same heights as level 4. Rule sizes 0 and 30 give the same
// heights as no size. Otherwise each step of size adds a pixel: size 5 gives 3 more than the
// default, and size 20 gives 18 more.
const GapCase GapCases[] = {
    {"paragraph", [] { return std::make_unique<TParagraphSpace>(); }, 14, 12},
    {"heading 1", [] { return std::make_unique<THeadingSpace>(1); }, 16, 13},
    {"heading 2", [] { return std::make_unique<THeadingSpace>(2); }, 12, 10},
    {"heading 3", [] { return std::make_unique<THeadingSpace>(3); }, 10, 8},
    {"heading 4", [] { return std::make_unique<THeadingSpace>(4); }, 8, 7},
    {"heading 5", [] { return std::make_unique<THeadingSpace>(5); }, 6, 5},
    {"heading 6", [] { return std::make_unique<THeadingSpace>(6); }, 4, 3},
    {"heading 0", [] { return std::make_unique<THeadingSpace>(0); }, 8, 7},
    {"heading 7", [] { return std::make_unique<THeadingSpace>(7); }, 8, 7},
    {"rule", [] { return std::make_unique<THorzLine>(); }, 20, 17},
    {"rule size 30", [] { return std::make_unique<THorzLine>(HorzLineAttributes{.Size = 30}); }, 20, 17},
    {"rule size 0", [] { return std::make_unique<THorzLine>(HorzLineAttributes{.Size = 0}); }, 20, 17},
    {"rule size 5", [] { return std::make_unique<THorzLine>(HorzLineAttributes{.Size = 5}); }, 23, 20},
    {"rule size 20", [] { return std::make_unique<THorzLine>(HorzLineAttributes{.Size = 20}); }, 38, 35},
};

TEST(BlockGaps, HeightFollowsKindAndDefaultFontSize) {
    for (const GapCase& c : GapCases) {
        SCOPED_TRACE(c.name);
        TSectionList document;
        auto section = c.make();
        // The reference is taken before ownership moves into the document, so the section's height
        // can still be read afterwards.
        TSectionBase& added = *section;
        document.Add(std::move(section));
        EXPECT_EQ(added.BlockHeight, c.heightAt12);
        // Changing the default size recomputes the height of a section that was already added.
        document.ApplyDefaults("Arial", "Courier New", clWhite, 0xFF0000, clBlack, 10);
        EXPECT_EQ(added.BlockHeight, c.heightAt10);
    }
}

// left and right are the expected horizontal edges of the painted bar.
struct RuleCase {
    const char* name;
    HorzLineAttributes attributes;
    int left;
    int right;
};

// A 600-pixel flow painted at X 0.
const RuleCase RuleCases[] = {
    {"full width", {}, 10, 590},
    {"half", {.Width = 50, .WidthPercent = true}, 150, 450},
    {"percent above 100 is full width", {.Width = 150, .WidthPercent = true}, 10, 590},
    {"pixels, centred", {.Width = 300}, 150, 450},
    {"zero width is full width", {.Width = 0}, 10, 590},
    {"negative width is full width", {.Width = -40}, 10, 590},
    {"wider than the flow", {.Width = 800}, -100, 700},
};

TEST(RulePainting, ColouredRuleIsASolidBarAcrossItsSpan) {
    for (const RuleCase& c : RuleCases) {
        SCOPED_TRACE(c.name);
        ExtractionDocument doc;
        HorzLineAttributes attributes = c.attributes;
        // Setting a colour makes the rule a single filled rectangle instead of outline lines.
        attributes.Color = 0x0000FF;
        attributes.Size = 4;
        doc.add<THorzLine>(attributes);
        doc.layOut(600);
        doc.document.Draw(doc.canvas, {0, 0, 600, 400}, 600, 0, 0);
        // 22 pixels high, 4 thick: the bar starts 9 pixels down.
        ASSERT_EQ(doc.canvas.filled.size(), 1u);
        EXPECT_EQ(doc.canvas.filled[0], (Rect{c.left, 9, c.right, 13}));
    }
}

TEST(RulePainting, PlainRuleIsAnEngravedOutlineBelowTheText) {
    ExtractionDocument d;
    d.text("above");
    d.add<THorzLine>(HorzLineAttributes{.Width = 50, .WidthPercent = true});
    d.layOut(600);
    d.document.SetScrollTop(6);
    d.document.Draw(d.canvas, {0, 0, 600, 400}, 600, 0, 0);
    // Rule section from Y 16 to 36, 2 thick: its top is 16 + 9 - 6 (scrolled) = 19.
    const std::vector<std::pair<Point, Point>> expected = {
        {{150, 21}, {150, 19}}, {{150, 19}, {450, 19}}, {{450, 19}, {450, 21}}, {{450, 21}, {150, 21}}};
    // The four lines go up the left side, across the top, down the right side and back along the
    // bottom, closing the rectangle.
    EXPECT_EQ(d.canvas.lines, expected);
}

TEST(RulePainting, RuleOutsideTheClipIsNotPainted) {
    ExtractionDocument d;
    d.text("above");
    d.add<THorzLine>();
    d.layOut(600);
    // The clip ends at Y 10, while the rule's section begins at 16 below the text line, so nothing
    // is drawn.
    d.document.Draw(d.canvas, {0, 0, 600, 10}, 600, 0, 0);
    EXPECT_TRUE(d.canvas.lines.empty());
}

TEST(PageBreak, EndsThePrintedPageOnlyWhilePrinting) {
    for (bool printing : {false, true}) {
        SCOPED_TRACE(printing ? "printing" : "screen");
        ExtractionDocument d;
        d.text("first page");
        d.add<TPage>();
        d.text("second page");
        d.document.View().IsPrintCopy = printing;
        d.layOut(600);
        d.document.Draw(d.canvas, {0, 0, 600, 1000}, 600, 0, 0);
        // When printing, the break sets the page limit to 16, the bottom of the first text line;
        // on screen the limit stays at the clip's bottom, 1000.
        EXPECT_EQ(d.document.View().PageLimitY, printing ? 16 : 1000);
    }
}

TEST(PrintingCopy, KeepsEveryBlockKindAndItsFields) {
    ExtractionDocument d;
    d.add<TParagraphSpace>();
    d.add<THeadingSpace>(3);
    d.add<THorzLine>(HorzLineAttributes{.Size = 7, .Width = 40, .WidthPercent = true, .Color = 0x00FF00});
    d.add<TPage>();
    d.item<TPreFormated>("  code", 0);
    d.item<TUListItem>("bullet", 1).Plain = true;
    d.item<TDListItem>("term", 1);
    // Nest level 2, list style 'i', starting at number 4, as the checks on the copy show.
    d.ordered("item", 2, 'i', 4);

    TSectionList copy;
    // The copy must rebuild each section as its own concrete type, which the dynamic_casts below
    // check.
    copy.CloneInto(d.document);
    ASSERT_EQ(copy.Count(), d.document.Count());
    auto at = [&](int i) { return copy.Sections[static_cast<size_t>(i)].get(); };
    EXPECT_NE(dynamic_cast<TParagraphSpace*>(at(0)), nullptr);
    ASSERT_NE(dynamic_cast<THeadingSpace*>(at(1)), nullptr);
    EXPECT_EQ(dynamic_cast<THeadingSpace*>(at(1))->HeadingLevel, 3);
    auto* rule = dynamic_cast<THorzLine*>(at(2));
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->Thickness, 7);
    EXPECT_EQ(rule->HWidth, 40);
    EXPECT_TRUE(rule->HPercent);
    EXPECT_TRUE(rule->HasColor);
    EXPECT_EQ(rule->HColor, 0x00FF00u);
    // 18 plus the thickness of 7, the same rule for heights at size 12 that the gap table follows.
    EXPECT_EQ(rule->BlockHeight, 25);
    EXPECT_NE(dynamic_cast<TPage*>(at(3)), nullptr);
    auto* pre = dynamic_cast<TPreFormated*>(at(4));
    ASSERT_NE(pre, nullptr);
    EXPECT_EQ(pre->TextBytes, "  code");
    auto* bullet = dynamic_cast<TUListItem*>(at(5));
    ASSERT_NE(bullet, nullptr);
    EXPECT_TRUE(bullet->Plain);
    EXPECT_EQ(bullet->ItemKind, UnorderedItem);
    ASSERT_NE(dynamic_cast<TDListItem*>(at(6)), nullptr);
    EXPECT_EQ(dynamic_cast<TDListItem*>(at(6))->ItemKind, DefinitionItem);
    auto* ordered = dynamic_cast<TOListItem*>(at(7));
    ASSERT_NE(ordered, nullptr);
    EXPECT_EQ(ordered->ListStyle, 'i');
    EXPECT_EQ(ordered->ItemNumber, 4);
    EXPECT_EQ(ordered->NestLevel, 2);
}

}  // namespace
}  // namespace tarnivel::testing
