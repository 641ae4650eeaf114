// Copying part of a document: where the selection starts and ends decides indentation, line
// ends and which empty lines appear.
#include <stdexcept>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "extraction_builder.h"
#include "html/document/extraction/selection_text.h"
#include "html/document/extraction/text_collector.h"
#include "html/document/model/block_sections.h"

namespace tarnivel::testing {
namespace {

// At level 1 in a flow of 75 pixels the words wrap one per line at 35 pixels:
// "one " at positions 0-3, "two " 4-7, "six" 8-10; a paragraph space (position 11, no text);
// "end" 11-13.
class PartialCopy : public ::testing::Test {
protected:
    void SetUp() override {
        d.text("one two six", 1);
        d.add<TParagraphSpace>();
        d.text("end");
        d.layOut(75);
    }
    std::string copy(int from, int to) {
        d.select(from, to);
        return d.copy();
    }
    ExtractionDocument d;
};

struct RangeCase {
    int from;
    int to;
    const char* expected;
};

TEST_F(PartialCopy, LinesAreCutWhereTheSelectionStartsAndEnds) {
    const RangeCase cases[] = {
        {0, 11, "   one \r\n   two \r\n   six\r\n"},          // a space at the very end gives nothing
        {0, 14, "   one \r\n   two \r\n   six\r\n\r\nend\r\n"},  // ... a space inside gives an empty line
        {1, 11, "ne \r\n   two \r\n   six\r\n"},                // starts inside a line: no indentation
        {0, 6, "   one \r\n   tw"},                           // ends inside a line: no line end
        {5, 6, "w"},
        {0, 4, "   one \r\n"},                  // ends exactly at a line end
        {4, 11, "\r\n   two \r\n   six\r\n"},   // starts exactly at a line end: a lone line end
        {10, 12, "x\r\n\r\ne"},
        {-5, 2, "   on"},                       // starts before the document
        {12, 99, "nd\r\n"},                     // ends after the document
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "[" << c.from << ", " << c.to << ")");
        EXPECT_EQ(copy(c.from, c.to), c.expected);
        EXPECT_EQ(d.document.SelectionSize(), static_cast<int>(std::string(c.expected).size()));
        EXPECT_EQ(SelectedText(d.document), c.expected);
    }
}

TEST_F(PartialCopy, EmptySelectionLeavesTheClipboardAlone) {
    d.clipboard.setText("before");
    d.clipboard.writes = 0;
    for (auto [from, to] : {std::pair{5, 5}, std::pair{9, 3}, std::pair{0, 0}}) {
        d.select(from, to);
        d.document.CollectSelection();
        EXPECT_EQ(d.document.SelectionSize(), 0);
        EXPECT_EQ(SelectedText(d.document), "");
    }
    EXPECT_EQ(d.clipboard.writes, 0);
    EXPECT_EQ(d.clipboard.text(), "before");
}

TEST_F(PartialCopy, SelectionBeyondTheTextCopiesNothing) {
    d.select(20, 30);
    EXPECT_EQ(d.document.SelectionSize(), 0);
    EXPECT_EQ(SelectedText(d.document), "");
    EXPECT_EQ(d.copy(), "");
}

TEST_F(PartialCopy, FlowWalkCollectsOnlyIntoAnActiveCollector) {
    // A flow's own walk (as a table cell uses it) adds to the copy in progress and does nothing
    // without one.
    d.selectAll();
    d.document.TCell::CollectSelection();
    SelTextString collector;
    d.document.View().ActiveCollector = &collector;
    d.document.TCell::CollectSelection();
    d.document.View().ActiveCollector = nullptr;
    EXPECT_EQ(collector.Text(), "   one \r\n   two \r\n   six\r\n\r\nend\r\n");
}

// A section whose contribution fails part way.
class FailingSection : public TSectionBase {
public:
    void CollectSelection() override { throw std::runtime_error("collect failed"); }
};

TEST(FailedCopy, ForgetsItsCollectorAndWritesNothing) {
    ExtractionDocument d;
    d.text("one");
    d.add<FailingSection>();
    d.text("two");
    d.layOut(600);
    d.selectAll();
    EXPECT_THROW(d.document.CollectSelection(), std::runtime_error);
    EXPECT_EQ(d.document.View().ActiveCollector, nullptr);
    EXPECT_EQ(d.clipboard.writes, 0);
    EXPECT_THROW(d.document.SelectionSize(), std::runtime_error);
    EXPECT_EQ(d.document.View().ActiveCollector, nullptr);
}

}  // namespace
}  // namespace tarnivel::testing
