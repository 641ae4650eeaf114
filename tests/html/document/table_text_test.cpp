/*
 * Checks that a table's text positions run through its cells in order, with the caption before or
 * after them, and that copying, printing copies, search, character lookup and position-to-point
 * mapping follow that order. build puts "intro", the table and "outro" into the fixture's document
 * and keeps the caption and cell sections; their FirstPos values only mean something after layOut.
 * Positions count characters only, while copied text adds CRLF after each section.
 */
#include <optional>
#include <string>

#include "support/fake_document_host.h"
#include "table_fixture.h"

namespace tarnivel::testing {
namespace {

// "intro", then a table of one row with the cells "one" and "two" and maybe the caption "cap".
class TableTextTest : public TableTest {
protected:
    // The caption is filled only when captionOnTop has a value, and that value puts it above or
    // below the cells; otherwise caption stays null. t is moved into the document, so the returned
    // reference is the only handle to the table afterwards.
    ThtmlTable& build(std::optional<bool> captionOnTop, const TableAttributes& attributes = {}) {
        text(document, "intro");
        auto t = table(attributes);
        if (captionOnTop) {
            t->CaptionOnTop = *captionOnTop;
            caption = &text(t->Caption->Cell, "cap");
        }
        TCellList& r = row(*t);
        first = &text(cell(r).Cell, "one");
        second = &text(cell(r).Cell, "two");
        ThtmlTable& added = add(document, std::move(t));
        text(document, "outro");
        return added;
    }

    // Null until build runs. caption also stays null when no caption was asked for, and the copy
    // test checks for that before using it.
    TSection* caption = nullptr;
    TSection* first = nullptr;
    TSection* second = nullptr;
};

// copied is the expected clipboard text. firstCellPos and captionPos are expected FirstPos values;
// captionPos is -1 when there is no caption, and then it is never read.
struct CaptionCase {
    const char* name;
    std::optional<bool> captionOnTop;
    const char* copied;
    int firstCellPos;
    int captionPos;
};

class TableCopyTest : public TableTextTest, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(TableCopyTest, CellsInPositionOrderCaptionFirstOrLastNothingBetween) {
    const CaptionCase& c = GetParam();
    ThtmlTable& t = build(c.captionOnTop);
    layOut(600);
    EXPECT_EQ(first->FirstPos, c.firstCellPos);
    EXPECT_EQ(second->FirstPos, c.firstCellPos + 3);
    if (caption) {
        EXPECT_EQ(caption->FirstPos, c.captionPos);
    }
    // The table starts at 5, after the five positions of "intro". It holds 3 positions per
    // section: 6 for two cells, 9 with the caption.
    EXPECT_EQ(t.FirstPos, 5);
    EXPECT_EQ(t.PosCount, caption ? 9 : 6);
    EXPECT_EQ(copyAll(), c.copied);
    // The selection size is the byte length of the copied text, CRLFs included: for NoCaption,
    // 5+2+3+2+3+2+5+2 = 24.
    EXPECT_EQ(document.SelectionSize(), static_cast<int>(std::string(c.copied).size()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TableCopyTest,
    ::testing::Values(CaptionCase{"NoCaption", std::nullopt, "intro\r\none\r\ntwo\r\noutro\r\n", 5, -1},
                      CaptionCase{"CaptionAbove", true, "intro\r\ncap\r\none\r\ntwo\r\noutro\r\n", 8, 5},
                      CaptionCase{"CaptionBelow", false, "intro\r\none\r\ntwo\r\ncap\r\noutro\r\n", 5, 11}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableTextTest, SelectionInsideTheTableCopiesOnlyTheSelectedPart) {
    build(false);
    layOut(600);
    document.View().SelFrom = 6;  // "ne" of the first cell
    document.View().SelTo = 12;   // through "c" of the caption below
    // With the caption below, "one" is 5-7, "two" 8-10 and "cap" 11-13. SelTo acts as exclusive:
    // 12 is the "a", so only the "c" at 11 is copied. Parts are joined by CRLF, with none after
    // the last.
    document.CollectSelection();
    EXPECT_EQ(clipboard.text(), "ne\r\ntwo\r\nc");
}

TEST_F(TableTextTest, CopyForPrintingKeepsEverythingButBackgrounds) {
    TableAttributes a;
    a.BgColor = 0x0000FF;
    a.BorderColor = 0x00FF00;
    a.Border = 1;
    ThtmlTable& source = build(false, a);
    source.Rows[0]->HasOwnBackground = true;
    layOut(600);

    // The print copy gets its own host and clipboard. Its copied text can then be compared with
    // the original's copy, which goes through the fixture's clipboard.
    TSectionList print;
    print.CloneInto(document);
    MemoryClipboard printed;
    FakeDocumentHost printHost;
    printHost.clipboard = &printed;
    print.SetHost(&printHost);
    int maxWidth = 0, counter = 0;
    print.LayOut(canvas, 0, 600, maxWidth, counter);
    // Sections[0] is the cloned "intro", so the table is at index 1.
    auto& copy = dynamic_cast<ThtmlTable&>(*print.Sections[1]);

    EXPECT_FALSE(copy.CaptionOnTop);
    EXPECT_TRUE(copy.HasBorder);
    EXPECT_FALSE(copy.HasOwnBackground);
    EXPECT_FALSE(copy.BorderColorGiven);
    EXPECT_FALSE(copy.Rows[0]->HasOwnBackground);
    for (const auto& c : copy.Rows[0]->Cells) EXPECT_FALSE(c->Cell.HasOwnBackground);
    EXPECT_EQ(copy.BlockHeight, source.BlockHeight);
    EXPECT_EQ(columnWidths(copy), columnWidths(source));
    print.View().SelFrom = 0;
    print.View().SelTo = print.TextLength();
    print.CollectSelection();
    // Dropping backgrounds and the border colour changes neither sizes nor text: the copy's full
    // selection gives the same bytes as the original.
    EXPECT_EQ(printed.text(), copyAll());
}

TEST_F(TableTextTest, SearchAndCharactersFollowPositionOrder) {
    ThtmlTable& t = build(false);
    layOut(600);
    // Positions: intro 0-4, one 5-7, two 8-10, cap 11-13, outro 14-18.
    EXPECT_EQ(document.SearchFrom(0, "cap", true), 11);
    // A third argument of false ignores case. So "O" searched from 7 skips the "e" of "one" and
    // finds the "o" of "two" at 10.
    EXPECT_EQ(document.SearchFrom(7, "O", false), 10);
    EXPECT_EQ(document.SearchFrom(0, "out", true), 14);
    char ch = 0;
    TSectionBase* section = nullptr;
    ASSERT_TRUE(t.CharAtPosition(12, ch, section));
    EXPECT_EQ(ch, 'a');
    EXPECT_EQ(section, caption);
    ASSERT_TRUE(t.CharAtPosition(9, ch, section));
    EXPECT_EQ(ch, 'w');
    // Position 15 lies in "outro", outside the table's 5-13, so the table answers false.
    EXPECT_FALSE(t.CharAtPosition(15, ch, section));
}

TEST_F(TableTextTest, PointOfPositionInCellsAndCaption) {
    ThtmlTable& t = build(false);
    layOut(600);
    // Spacing 3, padding 1 (no border): each column is 3 + 2 x 1 + 24 - 1 = 28 wide, its content
    // 4 pixels in; the grid is 3 + 16 + 4 = 23 high below the intro line.
    ASSERT_EQ(columnWidths(t), (std::vector<int>{28, 28}));
    struct Case {
        int position;
        int x;
        int y;
    };
    // Position 9 is the "w", one 8-pixel character into the second column. The caption below
    // starts at the left edge, right under the grid.
    for (const Case& c : {Case{5, 4, 16 + 4}, Case{9, 28 + 4 + 8, 16 + 4}, Case{11, 0, 16 + 23}}) {
        int x = -1, y = -1;
        ASSERT_TRUE(document.PointOfPosition(canvas, c.position, x, y)) << c.position;
        EXPECT_EQ(x, c.x) << c.position;
        EXPECT_EQ(y, c.y) << c.position;
    }
}

}  // namespace
}  // namespace tarnivel::testing
