// The text collectors on their own, and the clipboard's size limit against the whole text.
#include <string>

#include <gtest/gtest.h>

#include "extraction_builder.h"
#include "html/document/extraction/selection_text.h"
#include "html/document/extraction/text_collector.h"

namespace tarnivel::testing {
namespace {

TEST(Collectors, DropObjectMarkersAndKeepEveryOtherByte) {
    const std::string input = std::string("a\x02 b\x04\xD6\xD0") + '\xA0';
    const std::string kept = "a b\xD6\xD0\xA0";

    SelTextCount count;
    count.PutLine(input);
    EXPECT_EQ(count.FinishCollect(), static_cast<int>(kept.size()) + 2);

    SelTextString whole;
    whole.PutLine(input);
    EXPECT_EQ(whole.FinishCollect(), static_cast<int>(kept.size()) + 2);
    EXPECT_EQ(whole.Text(), kept + "\r\n");

    MemoryClipboard clipboard;
    ClipBuffer clip(clipboard);
    clip.PutLine(input);
    EXPECT_EQ(clip.FinishCollect(), static_cast<int>(kept.size()) + 3);  // the terminator counts
    EXPECT_EQ(clipboard.text(), kept + "\r\n");
}

TEST(Collectors, BufferKeepsOneByteForItsTerminator) {
    char buffer[4] = {'x', 'x', 'x', 'x'};
    SelTextBuf collector(buffer, 4);
    collector.PutChars("ab");
    collector.PutChars("cde");
    EXPECT_EQ(collector.FinishCollect(), 4);
    EXPECT_EQ(std::string(buffer), "abc");
}

// 400 lines of 98 letters and CR LF: 40000 bytes, more than the clipboard takes.
class LongDocument : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 400; ++i) d.text(std::string(98, static_cast<char>('a' + i % 26)));
        d.layOut(1000);
        d.selectAll();
    }
    ExtractionDocument d;
};

TEST_F(LongDocument, ClipboardGetsTheFirst32499BytesWholeTextGetsAll) {
    const std::string whole = SelectedText(d.document);
    ASSERT_EQ(whole.size(), 40000u);
    EXPECT_EQ(d.document.SelectionSize(), 40000);

    const std::string clipped = d.copy();
    ASSERT_EQ(clipped.size(), 32499u);
    EXPECT_EQ(clipped, whole.substr(0, 32499));
    EXPECT_EQ(clipped.back(), '\r');  // the cut falls between CR and LF of line 325
    EXPECT_EQ(whole.substr(39900), std::string(98, static_cast<char>('a' + 399 % 26)) + "\r\n");
}

}  // namespace
}  // namespace tarnivel::testing
