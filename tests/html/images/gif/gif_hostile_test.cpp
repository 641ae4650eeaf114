// GIFs made to hurt: none may crash, hang or take memory without bound.
#include <gtest/gtest.h>

#include "gif_test_support.h"
#include "html/images/gif/gif_limits.h"

namespace tarnivel::testing {
namespace {

GifFrameBlueprint HugeFrame(int left, int top) {
    GifFrameBlueprint frame;
    frame.left = left;
    frame.top = top;
    frame.width = 65535;
    frame.height = 65535;
    frame.indices = {1};  // the data covers one pixel of the claimed four billion
    frame.rawData = EncodeLzw({1}, 2);
    return frame;
}

TEST(GifHostile, FramesClaimingTheLargestSizeAreCountedButNotDecoded) {
    for (const auto& frames : {std::vector<GifFrameBlueprint>{HugeFrame(0, 0), HugeFrame(0, 0)},
                               std::vector<GifFrameBlueprint>{SolidFrame(2, 2, 0), HugeFrame(65535, 65535)}}) {
        const std::vector<std::uint8_t> bytes = EncodeGif(Screen(65535, 65535, frames));
        TGIFImage header;
        ASSERT_TRUE(Load(header, bytes, GifLoadMode::HeaderOnly));
        EXPECT_EQ(header.FrameCount(), 2);
        TGIFImage full;
        EXPECT_FALSE(Load(full, bytes, GifLoadMode::Full));
        EXPECT_TRUE(full.Empty());
        EXPECT_EQ(full.FrameCount(), 0);
    }
}

TEST(GifHostile, ManyFramesWithinTheSizeLimitStillMustFitTogether) {
    // Each frame is small enough alone; together they pass what one picture may take.
    std::vector<GifFrameBlueprint> frames;
    for (int i = 0; i < 40; ++i) {
        GifFrameBlueprint frame;
        frame.width = 4000;
        frame.height = 2000;
        frame.rawData = EncodeLzw({1}, 2);
        frames.push_back(frame);
    }
    TGIFImage gif;
    EXPECT_FALSE(Load(gif, EncodeGif(Screen(10, 10, frames))));
    EXPECT_EQ(gif.FrameCount(), 0);
}

TEST(GifHostile, TenThousandFramesKeepTheFirst256) {
    std::vector<GifFrameBlueprint> frames(10000, SolidFrame(1, 1, 2));
    const std::vector<std::uint8_t> bytes = EncodeGif(Screen(1, 1, frames, 0));
    for (GifLoadMode mode : {GifLoadMode::HeaderOnly, GifLoadMode::Full}) {
        TGIFImage gif;
        ASSERT_TRUE(Load(gif, bytes, mode));
        EXPECT_EQ(gif.FrameCount(), GifLimits::MaxFrames);
    }
}

struct LzwCase {
    std::string name;
    std::vector<RawCode> codes;
    int minimumCodeSize;
};

class GifCorruptLzw : public ::testing::TestWithParam<LzwCase> {};

// Corrupt data ends its frame early; the frame is kept and the next one still reads.
TEST_P(GifCorruptLzw, EndsTheFrameAndKeepsReading) {
    GifFrameBlueprint corrupt;
    corrupt.width = 8;
    corrupt.height = 8;
    corrupt.rawData = PackCodes(GetParam().codes, GetParam().minimumCodeSize);
    TGIFImage gif;
    ASSERT_TRUE(Load(gif, EncodeGif(Screen(8, 8, {corrupt, SolidFrame(8, 8, 2)}))));
    ASSERT_EQ(gif.FrameCount(), 2);
    EXPECT_LE(gif.Frame(1).ReachedPixels, 64u);
    gif.ShowFrame(2);
    EXPECT_EQ(gif.Composite().pixel(7, 7), Opaque(Blue));
}

INSTANTIATE_TEST_SUITE_P(
    Data, GifCorruptLzw,
    ::testing::Values(
        // Codes beyond the next free one, again and again.
        LzwCase{"CodesPastTheTable", {{4, 3}, {1, 3}, {7, 3}, {7, 3}, {7, 4}, {15, 4}, {15, 4}, {14, 4}}, 2},
        // Entry 7 made its own prefix: following it never reaches a root.
        LzwCase{"TableLoopingOnItself", {{4, 3}, {1, 3}, {7, 3}, {7, 3}, {7, 4}, {7, 4}, {7, 4}}, 2},
        LzwCase{"NoCodesAtAll", {}, 2},
        LzwCase{"OnlyClears", {{4, 3}, {4, 3}, {4, 3}, {4, 3}}, 2},
        LzwCase{"EndAtOnce", {{5, 3}}, 2},
        LzwCase{"CodeSizeTooLarge", {{1, 12}, {2, 12}}, 12},
        LzwCase{"CodeSizeZero", {{1, 1}, {0, 1}}, 0}),
    [](const auto& info) { return info.param.name; });

TEST(GifHostile, EveryTruncationLoadsOrFailsCleanly) {
    GifFrameBlueprint interlaced;
    interlaced.width = 9;
    interlaced.height = 7;
    interlaced.interlaced = true;
    interlaced.indices = RandomIndices(63, 4, 3);
    interlaced.transparentIndex = 2;
    interlaced.disposal = 3;
    const std::vector<std::uint8_t> bytes =
        EncodeGif(Screen(9, 7, {SolidFrame(9, 7, 1), interlaced, SolidFrame(3, 3, 0, 6, 4)}, 0));
    for (std::size_t size = 0; size <= bytes.size(); ++size) {
        const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<long>(size));
        for (GifLoadMode mode : {GifLoadMode::HeaderOnly, GifLoadMode::Full}) {
            TGIFImage gif;
            if (!Load(gif, cut, mode)) continue;
            ASSERT_LE(gif.FrameCount(), 3);
            for (int n = 1; n <= gif.FrameCount(); ++n) {
                gif.ShowFrame(n);
                ASSERT_LE(gif.Frame(n).ReachedPixels, gif.Frame(n).PixelCount);
            }
        }
    }
}

TEST(GifHostile, UnknownBlocksEndTheScanKeepingTheFramesBefore) {
    std::vector<std::uint8_t> bytes = EncodeGif(Screen(2, 2, {SolidFrame(2, 2, 0), SolidFrame(2, 2, 1)}));
    bytes.pop_back();  // the trailer
    const std::vector<std::uint8_t> unknown = {0x21, 0x42, 0x02, 0xAA, 0xBB, 0x00};
    bytes.insert(bytes.end(), unknown.begin(), unknown.end());
    const std::vector<std::uint8_t> more = EncodeGif(Screen(2, 2, {SolidFrame(2, 2, 2)}));
    bytes.insert(bytes.end(), more.begin() + 13 + 12, more.end());  // a third frame after it
    TGIFImage gif;
    ASSERT_TRUE(Load(gif, bytes));
    EXPECT_EQ(gif.FrameCount(), 2);
}

TEST(GifHostile, BlocksClaimingMoreThanTheFileHoldsStopAtItsEnd) {
    std::vector<std::uint8_t> bytes = EncodeGif(Screen(2, 2, {SolidFrame(2, 2, 0)}));
    bytes.pop_back();
    // A comment, an application block and a graphic control each cut off inside a sub-block.
    for (const std::vector<std::uint8_t>& tail : {std::vector<std::uint8_t>{0x21, 0xFE, 0xFF, 'a'},
                                                  std::vector<std::uint8_t>{0x21, 0xFF, 0x0B, 'N', 'E'},
                                                  std::vector<std::uint8_t>{0x21, 0xF9, 0xF0, 0x01}}) {
        std::vector<std::uint8_t> cut = bytes;
        cut.insert(cut.end(), tail.begin(), tail.end());
        TGIFImage gif;
        ASSERT_TRUE(Load(gif, cut));
        EXPECT_EQ(gif.FrameCount(), 1);
    }
}

}  // namespace
}  // namespace tarnivel::testing
