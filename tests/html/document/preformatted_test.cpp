// Preformatted lines: never wrapped, every space kept, and how wide they make their flow.
#include <string>

#include <gtest/gtest.h>

#include "extraction_builder.h"
#include "html/document/text/preformatted.h"

namespace tarnivel::testing {
namespace {

TEST(Preformatted, LongLineStaysOneLineAndWidensTheDocument) {
    ExtractionDocument d;
    std::string line;
    for (int i = 0; i < 50; ++i) line += "word ";  // 250 bytes, 2000 pixels
    TPreFormated& pre = d.item<TPreFormated>(line, 0);
    d.text("x");
    d.layOut(21);

    ASSERT_EQ(pre.LineList.size(), 1u);
    EXPECT_EQ(pre.LineList[0].LineLen, 250);
    EXPECT_EQ(d.laidOutWidth, 2000);
    // The flow is back to its own width for the sections that follow.
    EXPECT_EQ(d.document.Indents->FlowWidth, 21);
}

TEST(Preformatted, KeepsEveryLeadingSpaceOfEveryPiece) {
    ExtractionDocument d;
    TPreFormated& pre = d.item<TPreFormated>(" a", 0);
    pre.AppendText("  b ");
    pre.AppendText("");
    EXPECT_EQ(pre.TextBytes, " a  b ");
    EXPECT_EQ(pre.PosCount, 6);
}

TEST(Preformatted, MinimumWidthCountsAtMost500Pixels) {
    struct Case {
        int bytes;
        int level;
        int minimum;
        int maximum;
    } cases[] = {
        {3, 0, 24, 24},
        {3, 1, 59, 59},       // the level indent counts
        {62, 0, 496, 496},
        {63, 0, 500, 504},
        {100, 2, 500, 870},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.bytes << " bytes at level " << c.level);
        ExtractionDocument d;
        TPreFormated& pre = d.item<TPreFormated>(std::string(static_cast<size_t>(c.bytes), 'm'), c.level);
        int minimum = -1, maximum = -1;
        pre.MeasureWidths(d.canvas, minimum, maximum);
        EXPECT_EQ(minimum, c.minimum);
        EXPECT_EQ(maximum, c.maximum);
    }
}

}  // namespace
}  // namespace tarnivel::testing
