/*
 * Exercises a laid-out section list through the LayoutTest fixture, on a canvas with 8-pixel
 * characters and 16-pixel lines whose ascent is 12. Layout drops any section that throws
 * EProcessError, reports its message to the host when there is one and hands its positions back,
 * while other exceptions pass on. Further tests find sections and lines by Y, clip and scroll
 * painting so that selected text is drawn opaque, place inline controls on their line and hide
 * them once scrolled away. Cloning for printing keeps text settings but not lines or measurements,
 * Clear empties everything and a background-colour change is announced to the host.
 */
#include <string>
#include <vector>

#include "html/document/model/layout_scratch.h"
#include "html/document/model/process_error.h"
#include "layout_fixture.h"
#include "support/fake_document_host.h"

namespace tarnivel::testing {
namespace {

// A section that cannot be laid out, after taking some positions as a table does.
class FailingSection : public TSectionBase {
public:
    // Taking three positions before throwing lets the test check that a dropped section's
    // positions are given back.
    int LayOut(Canvas&, LayoutScratch&, int, IndentManager&, int&, int& counter) override {
        counter += 3;
        throw EProcessError("Table has too many Columns");
    }
};

// A block of a fixed height, as spaces and rules are.
class Gap : public TSectionBase {
public:
    // A section whose only content is a block height, so it takes vertical space and no text
    // positions.
    explicit Gap(int height) { BlockHeight = height; }
    std::unique_ptr<TSectionBase> CloneInto(TSectionList&) const override { return std::make_unique<Gap>(BlockHeight); }
};

TEST_F(LayoutTest, SectionThatCannotBeLaidOutIsDroppedAndReported) {
    FakeDocumentHost host;
    document.SetHost(&host);
    const std::vector<std::string>& messages = host.errors;
    TSection& before = text("hello");
    document.Add(std::make_unique<FailingSection>());
    document.Add(std::make_unique<FailingSection>());
    TSection& after = text("world!");
    // Only "hello" and "world!" remain, one 16-pixel line each, so the height is 32 and "world!"
    // starts at Y 16 and position 5.
    EXPECT_EQ(layOut(600), 32);
    // One message for each failing section, in document order, even though both give the same
    // text.
    EXPECT_EQ(messages, (std::vector<std::string>{"Table has too many Columns", "Table has too many Columns"}));
    ASSERT_EQ(document.Count(), 2);
    EXPECT_EQ(before.FirstPos, 0);
    EXPECT_EQ(after.FirstPos, 5);
    EXPECT_EQ(after.DocTop, 16);
    EXPECT_EQ(document.TextLength(), 11);
    // Without a host the section is still dropped.
    document.SetHost(nullptr);
    document.Add(std::make_unique<FailingSection>());
    layOut(600);
    EXPECT_EQ(document.Count(), 2);
}

TEST_F(LayoutTest, OtherFailuresPassOn) {
    class Broken : public TSectionBase {
    public:
        // Only EProcessError is caught by layout; this logic_error reaches the caller.
        int LayOut(Canvas&, LayoutScratch&, int, IndentManager&, int&, int&) override { throw std::logic_error("bug"); }
    };
    document.Add(std::make_unique<Broken>());
    EXPECT_THROW(layOut(600), std::logic_error);
}

TEST_F(LayoutTest, FindingSectionsAndLinesByY) {
    document.Add(std::make_unique<Gap>(14));
    // At width 32 "aaa " just fits, so each word gets its own 16-pixel line: the text spans Y 14
    // to 61 between the gap at 0 to 13 and the gap at 62 to 81.
    TSection& wrapped = text("aaa bbb ccc");  // three lines at 32 pixels
    document.Add(std::make_unique<Gap>(20));
    layOut(32);
    struct Case {
        int y;
        int index;
        int sectionTop;
        int lineTop;
    };
    // For example, y 61 falls in the third line, whose top is 14 + 32 = 46; y 82 is past the last
    // gap and gives index -1, while y -1 is treated as the first section.
    const Case cases[] = {
        {0, 0, 0, 0}, {13, 0, 0, 0}, {14, 1, 14, 14}, {29, 1, 14, 14}, {30, 1, 14, 30},
        {61, 1, 14, 46}, {62, 2, 62, 62}, {81, 2, 62, 62}, {82, -1, 0, 0}, {-1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        const auto found = document.FindSectionAtY(c.y);
        EXPECT_EQ(found.index, c.index);
        EXPECT_EQ(found.top, c.sectionTop);
        const auto line = document.FindLineAtY(c.y);
        EXPECT_EQ(line.section, found.section);
        EXPECT_EQ(line.top, c.lineTop);
    }
    EXPECT_EQ(wrapped.LineList.size(), 3u);
    const int tops[] = {0, 0, 14, 62, 62, 62};  // never past the second-to-last section
    // tops is offset by one: index -1 reads tops[0] and gives 0, indices 3 and 4 both give 62.
    for (int index = -1; index <= 4; ++index) EXPECT_EQ(document.GetSectionTop(index), tops[index + 1]) << index;
}

TEST_F(LayoutTest, CharAtPositionAcceptsTheEndAsInsideTheFlow) {
    text("abc");
    layOut(600);
    char ch = 0;
    TSectionBase* holder = nullptr;
    // Position 2 is 'c' in the first section; position 3, one past the last character, returns
    // false.
    ASSERT_TRUE(document.CharAtPosition(2, ch, holder));
    EXPECT_EQ(ch, 'c');
    EXPECT_EQ(holder, document.Sections[0].get());
    EXPECT_FALSE(document.CharAtPosition(3, ch, holder));
}

TEST_F(LayoutTest, PaintingDrawsSelectionOpaqueAndSkipsWhatIsOutsideTheClip) {
    text("abcdefgh");
    text("second");
    layOut(600);
    document.View().SelFrom = 2;
    document.View().SelTo = 5;
    document.BackColor = clWhite;
    // The x offset of 4 shifts the text right; the selection splits "abcdefgh" into "ab" at 4,
    // "cde" at 4 + 2*8 = 20 and "fgh" at 20 + 3*8 = 44, all on baseline 12.
    EXPECT_EQ(document.Draw(canvas, {0, 0, 600, 16}, 600, 4, 0), 32);
    ASSERT_EQ(canvas.texts.size(), 3u);  // the second section lies below the clip
    struct Expect {
        const char* bytes;
        int x;
        bool opaque;
    };
    const Expect expected[] = {{"ab", 4, false}, {"cde", 20, true}, {"fgh", 44, false}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(canvas.texts[i].bytes, expected[i].bytes);
        EXPECT_EQ(canvas.texts[i].x, expected[i].x);
        EXPECT_EQ(canvas.texts[i].opaque, expected[i].opaque);
        EXPECT_EQ(canvas.texts[i].baselineY, 12);
    }
    EXPECT_EQ(canvas.texts[1].font.color, clWhite);  // text in the background colour
    EXPECT_EQ(document.Sections[0]->DocTop, 0);
    EXPECT_EQ(document.Sections[1]->DocTop, 16);

    // Scrolled: the first section lies above the clip.
    canvas.texts.clear();
    document.SetScrollTop(17);
    document.Draw(canvas, {0, 0, 600, 16}, 600, 4, 0);
    ASSERT_EQ(canvas.texts.size(), 1u);
    EXPECT_EQ(canvas.texts[0].bytes, "second");
    // The second section's top 16 plus ascent 12 minus the scroll of 17 gives baseline 11.
    EXPECT_EQ(canvas.texts[0].baselineY, 16 + 12 - 17);
}

TEST_F(LayoutTest, PaintingDrawsOnlyTheLinesInTheClipYetPlacesThemAll) {
    TSection& section = text("aa bb cc dd ee ff gg hh");  // eight lines at 24 pixels
    layOut(24);
    document.SetScrollTop(40);
    document.Draw(canvas, {0, 0, 600, 20}, 24, 5, 0);  // shows Y 40 to 60: lines 2 and 3
    ASSERT_EQ(canvas.texts.size(), 2u);
    EXPECT_EQ(canvas.texts[0].bytes, "cc ");
    EXPECT_EQ(canvas.texts[1].bytes, "dd ");
    // A line not drawn still answers hit tests where it was placed.
    int caretX = 0, caretY = 0, caretHeight = 0;
    TCell* cell = nullptr;
    EXPECT_EQ(document.PositionAtPoint(canvas, 5 + 9, 7 * 16 + 3, caretX, caretY, caretHeight, cell), 22);
    EXPECT_EQ(section.PaintedX(7), 5);
}

TEST_F(LayoutTest, ControlsArePlacedOnTheLineAndHiddenWhenScrolledAway) {
    FakeControl box(30, 20, false);
    FakeControl check(13, 13, true);
    TSection& section = text("a");
    section.InsertControl(box);
    section.InsertControl(check);
    document.AllControls = {&box, &check};
    layOut(600);
    // Line: text 16 high, descent 4; the box needs 4 more above.
    ASSERT_EQ(section.LineList.size(), 1u);
    // The 20-pixel box rises 4 pixels above the text's 16, so the line gains a 4-pixel gap on top
    // and is 20 high.
    EXPECT_EQ(section.ShapeOfLine(0).GapAbove, 4);
    document.Draw(canvas, {0, 0, 600, 100}, 600, 0, 0);
    EXPECT_EQ(box.placed, (Point{8, 0}));
    // The box starts after the 8-pixel "a" at x 8 and the check after the 30-pixel box at x 38;
    // the check's top 20 - 13 - 4 = 3 puts its bottom on the baseline, above the 4-pixel descent.
    EXPECT_EQ(check.placed, (Point{38, 20 - 13 - 4}));
    EXPECT_TRUE(box.Shown);
    document.SetScrollTop(500);
    EXPECT_FALSE(box.Shown);
    // Clearing happens while box and check, locals of this test, still exist.
    document.Clear();
}

TEST_F(LayoutTest, PrintingCopyKeepsTextSettingsAndNotTheLines) {
    text("abc def", 1, AlignTextCentre).ClearMode = ClearLeft;
    document.Add(std::make_unique<Gap>(14));
    document.View().SelFrom = 1;
    document.View().SelTo = 4;
    document.ApplyDefaults("Arial", "Courier New", clSilver, 1, 2, 10);
    document.BackPictureName = "back.gif";
    layOut(600);
    TSectionList copy;
    // Copies from document into copy: settings, block heights, selection and defaults carry over,
    // while lines, measurements and the background picture name do not.
    copy.CloneInto(document);
    ASSERT_EQ(copy.Count(), 2);
    auto* text = dynamic_cast<TSection*>(copy.Sections[0].get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->TextBytes, "abc def");
    EXPECT_EQ(text->NestLevel, 1);
    EXPECT_EQ(text->TextAlign, AlignTextCentre);
    EXPECT_EQ(text->ClearMode, ClearLeft);
    EXPECT_TRUE(text->LineList.empty());
    EXPECT_FALSE(text->FontRuns[0].IsMeasuredOn(canvas));  // measured again where it is printed
    EXPECT_EQ(text->OwnerDocument, &copy);
    EXPECT_EQ(copy.Sections[1]->BlockHeight, 14);
    EXPECT_EQ(copy.View().SelTo, 4);
    EXPECT_EQ(copy.BaseSize, 10);
    EXPECT_EQ(copy.DefaultFace, "Arial");
    EXPECT_EQ(copy.BackColor, clSilver);
    EXPECT_FALSE(copy.BackPictureName.has_value());
    int maxWidth = 0, counter = 0;
    // Laid out afresh on the same canvas, the copy reaches the same height as the original.
    EXPECT_EQ(copy.LayOut(canvas, 0, 600, maxWidth, counter), layOut(600));
}

TEST_F(LayoutTest, ClearEmptiesTheDocument) {
    text("abc");
    document.View().SelFrom = 1;
    document.View().SelTo = 2;
    document.SetBackPictureName("x.gif");
    document.Clear();
    EXPECT_EQ(document.Count(), 0);
    // Clear also resets the selection and forgets the background picture, and afterwards the
    // document lays out to zero height.
    EXPECT_EQ(document.View().SelTo, 0);
    EXPECT_FALSE(document.BackPictureName.has_value());
    EXPECT_EQ(layOut(600), 0);
    EXPECT_EQ(document.TextLength(), 0);
}

TEST_F(LayoutTest, BackColourChangeIsAnnounced) {
    FakeDocumentHost host;
    document.SetHost(&host);
    document.SetBackColor(clSilver);
    // One notice, carrying the document's own pointer, for the single colour change.
    EXPECT_EQ(host.backColourChanges, std::vector<TSectionList*>{&document});
    EXPECT_EQ(document.BackColor, clSilver);
}

}  // namespace
}  // namespace tarnivel::testing
