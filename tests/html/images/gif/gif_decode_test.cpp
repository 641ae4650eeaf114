// Reading GIFs: the header-only and full passes, LZW data of every shape, interlaced rows,
// colour tables and transparency.
#include <gtest/gtest.h>

#include <string>

#include "gif_test_support.h"

namespace tarnivel::testing {
namespace {

struct RoundTripCase {
    std::string name;
    int width;
    int height;
    // Number of colour table entries; every index in the frame is below it.
    int colours;
    bool interlaced;
    std::vector<std::uint8_t> indices;  // empty: random
};

class GifRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// Whatever a real encoder makes of a frame, the decoder gives back pixel for pixel: table growth
// to twelve bits, clears when the table is full, runs that hit the code being defined.
TEST_P(GifRoundTrip, DecodesEveryPixelAsEncoded) {
    const RoundTripCase& c = GetParam();
    std::vector<std::uint32_t> table;
    for (int i = 0; i < c.colours; ++i) table.push_back(static_cast<std::uint32_t>(i * 0x010203 + 0x100));
    GifFrameBlueprint frame;
    frame.width = c.width;
    frame.height = c.height;
    frame.interlaced = c.interlaced;
    // When a case gives no indices, RandomIndices supplies width times height of them, each below
    // the colour count.
    frame.indices = c.indices.empty() ? RandomIndices(static_cast<std::size_t>(c.width * c.height), c.colours, 7)
                                      : c.indices;
    GifBlueprint blueprint;
    blueprint.width = c.width;
    blueprint.height = c.height;
    blueprint.globalTable = table;
    blueprint.frames = {frame};

    TGIFImage gif;
    ASSERT_TRUE(Load(gif, EncodeGif(blueprint)));
    ASSERT_EQ(gif.FrameCount(), 1);
    // ToPixelImage is frame 1 alone; with a single full-screen frame, the composite must equal it
    // too.
    const PixelImage picture = gif.Frame(1).ToPixelImage();
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            ASSERT_EQ(picture.pixel(x, y), Opaque(table[frame.indices[static_cast<std::size_t>(y * c.width + x)]]))
                << "at " << x << "," << y;
    EXPECT_EQ(gif.Composite().pixels, picture.pixels);
}

// The index changes every 97 pixels and cycles 0, 1, 2: pixels 0 to 96 are 0, 97 to 193 are 1, 194
// to 290 are 2, then 0 again.
std::vector<std::uint8_t> Runs(std::size_t count) {
    std::vector<std::uint8_t> out(count);
    for (std::size_t i = 0; i < count; ++i) out[i] = static_cast<std::uint8_t>((i / 97) % 3);
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Frames, GifRoundTrip,
    ::testing::Values(RoundTripCase{"OnePixel", 1, 1, 2, false, {}},
                      RoundTripCase{"TwoColoursOddSize", 37, 23, 2, false, {}},
                      RoundTripCase{"FourColours", 64, 48, 4, false, {}},
                      RoundTripCase{"FullTableClears", 300, 200, 256, false, {}},
                      RoundTripCase{"LongRuns", 500, 40, 4, false, Runs(20000)},
                      RoundTripCase{"OneColourRunsGrowCodesToTheLimit", 400, 300, 2, false,
                                    std::vector<std::uint8_t>(120000, 1)},
                      RoundTripCase{"Interlaced", 31, 29, 16, true, {}},
                      RoundTripCase{"InterlacedOneRow", 9, 1, 4, true, {}},
                      RoundTripCase{"InterlacedTwoRows", 9, 2, 4, true, {}},
                      RoundTripCase{"InterlacedFiveRows", 9, 5, 4, true, {}}),
    [](const auto& info) { return info.param.name; });

TEST(GifInterlace, FrameOfHeightThreeTakesRowZeroThenTwoThenOne) {
    // The second pass (first row 4) has no row in a frame of height 3.
    EXPECT_EQ(CodedRowOf(0, 3, true), 0);
    // For height 3, pass 1 (every 8th row from 0) gives row 0, pass 2 (from 4) gives none, pass 3
    // (every 4th from 2) gives row 2 and pass 4 (every 2nd from 1) gives row 1, so drawn row 2 is
    // coded second.
    EXPECT_EQ(CodedRowOf(2, 3, true), 1);
    EXPECT_EQ(CodedRowOf(1, 3, true), 2);

    GifFrameBlueprint frame;
    frame.width = 2;
    frame.height = 3;
    frame.interlaced = true;
    frame.indices = {0, 0, 1, 1, 2, 2};  // rows red, green, blue as drawn
    TGIFImage gif;
    // The rows are written in interlaced order and must come back in drawn order.
    ASSERT_TRUE(Load(gif, EncodeGif(Screen(2, 3, {frame}))));
    const PixelImage picture = gif.Frame(1).ToPixelImage();
    EXPECT_EQ(picture.pixel(1, 0), Opaque(Red));
    EXPECT_EQ(picture.pixel(1, 1), Opaque(Green));
    EXPECT_EQ(picture.pixel(1, 2), Opaque(Blue));
}

TEST(GifInterlace, EveryRowOfEveryHeightIsCodedOnce) {
    // For each height, CodedRowOf must map drawn rows onto coded rows one to one, every result in
    // range and hit exactly once.
    for (int height = 1; height <= 40; ++height) {
        std::vector<int> seen(static_cast<std::size_t>(height), 0);
        for (int y = 0; y < height; ++y) {
            const int coded = CodedRowOf(y, height, true);
            ASSERT_GE(coded, 0);
            ASSERT_LT(coded, height);
            ++seen[static_cast<std::size_t>(coded)];
        }
        for (int count : seen) ASSERT_EQ(count, 1) << "height " << height;
    }
}

TEST(GifScreen, FrameLargerThanTheLogicalScreenEnlargesIt) {
    TGIFImage gif;
    // Frame 2, 8 by 12 at left 5, top 3, reaches 13 by 15, past the 10 by 10 screen; loading grows
    // the logical screen to fit, and Width and the composite follow.
    ASSERT_TRUE(Load(gif, EncodeGif(Screen(10, 10, {SolidFrame(10, 10, 0), SolidFrame(8, 12, 1, 5, 3)}))));
    EXPECT_EQ(gif.LogicalWidth(), 13);
    EXPECT_EQ(gif.LogicalHeight(), 15);
    EXPECT_EQ(gif.Width(), 13);
    EXPECT_EQ(gif.Composite().width, 13);
    EXPECT_EQ(gif.Composite().height, 15);
    gif.ShowFrame(2);
    // Pixel 12,14 is frame 2's bottom-right corner.
    EXPECT_EQ(gif.Composite().pixel(12, 14), Opaque(Green));
}

TEST(GifHeaderOnly, CountsFramesAndReadsSettingsWithoutPixels) {
    GifFrameBlueprint first = SolidFrame(4, 4, 0);
    // A delay of 7 cs reads back as DelayMs 70.
    first.delayCs = 7;
    first.disposal = 3;
    GifFrameBlueprint second = SolidFrame(2, 2, 1, 1, 1);
    // A two-entry local table reads back as LocalColourBits 1; transparent index 3 is still kept
    // and makes HasTransparency true.
    second.transparentIndex = 3;
    second.localTable = {Blue, Red};
    TGIFImage gif;
    // A header-only load reads counts and settings but decodes no pixels: frames are not Decoded
    // and the composite is null.
    ASSERT_TRUE(Load(gif, EncodeGif(Screen(4, 4, {first, second}, 3)), GifLoadMode::HeaderOnly));
    EXPECT_TRUE(gif.HeaderOnly());
    EXPECT_FALSE(gif.Empty());
    EXPECT_TRUE(gif.Animated());
    EXPECT_EQ(gif.FrameCount(), 2);
    EXPECT_EQ(gif.LoopCount(), 3);
    EXPECT_TRUE(gif.HasTransparency());
    EXPECT_EQ(gif.Frame(1).DelayMs, 70);
    EXPECT_EQ(gif.Frame(1).Disposal, 3);
    EXPECT_TRUE(gif.Frame(2).HasLocalTable);
    EXPECT_EQ(gif.Frame(2).LocalColourBits, 1);
    EXPECT_EQ(gif.Frame(2).TransparentIndex, 3);
    EXPECT_FALSE(gif.Frame(1).Decoded());
    EXPECT_TRUE(gif.Composite().isNull());

    // A header-only image draws nothing.
    RecordingCanvas canvas;
    gif.DrawGif(canvas, {}, 4, 4, 0, 0);
    EXPECT_TRUE(canvas.images.empty());
}

TEST(GifHeaderOnly, OneFrameIsNotAnimated) {
    TGIFImage gif;
    ASSERT_TRUE(Load(gif, EncodeGif(Screen(4, 4, {SolidFrame(4, 4, 0)})), GifLoadMode::HeaderOnly));
    EXPECT_EQ(gif.FrameCount(), 1);
    EXPECT_FALSE(gif.Animated());
}

TEST(GifLoad, DataNotStartingWithGifFails) {
    std::vector<std::uint8_t> bytes = EncodeGif(Screen(4, 4, {SolidFrame(4, 4, 0), SolidFrame(4, 4, 1)}));
    // Changing the first byte breaks the GIF signature.
    bytes[0] = 'J';
    for (GifLoadMode mode : {GifLoadMode::HeaderOnly, GifLoadMode::Full}) {
        TGIFImage gif;
        // Both modes fail and leave the image empty with no frames; empty input fails as well.
        EXPECT_FALSE(Load(gif, bytes, mode));
        EXPECT_TRUE(gif.Empty());
        EXPECT_EQ(gif.FrameCount(), 0);
    }
    TGIFImage gif;
    EXPECT_FALSE(Load(gif, {}, GifLoadMode::HeaderOnly));
}

TEST(GifLoad, WithoutALoopBlockPlaysOncePassAndReadsTheNetscapeCount) {
    TGIFImage once, endless;
    ASSERT_TRUE(Load(once, EncodeGif(Screen(2, 2, {SolidFrame(2, 2, 0), SolidFrame(2, 2, 1)}))));
    ASSERT_TRUE(Load(endless, EncodeGif(Screen(2, 2, {SolidFrame(2, 2, 0), SolidFrame(2, 2, 1)}, 0))));
    // Without a loop block the count reads 1, a single pass; a NETSCAPE block holding 0 reads as
    // 0.
    EXPECT_EQ(once.LoopCount(), 1);
    EXPECT_EQ(endless.LoopCount(), 0);
}

TEST(GifColours, TransparentIndexLeavesWhatLiesUnderIt) {
    GifFrameBlueprint frame;
    frame.width = 3;
    frame.height = 1;
    frame.indices = {0, 3, 1};
    frame.transparentIndex = 3;
    TGIFImage gif;
    ASSERT_TRUE(Load(gif, EncodeGif(Screen(3, 1, {frame}))));
    EXPECT_TRUE(gif.HasTransparency());
    const PixelImage& composite = gif.Composite();
    EXPECT_EQ(composite.pixel(0, 0), Opaque(Red));
    // For the transparent pixel only the alpha byte is checked; its RGB is left unchecked.
    EXPECT_EQ(composite.pixel(1, 0) >> 24, 0u);
    EXPECT_EQ(composite.pixel(2, 0), Opaque(Green));
}

TEST(GifColours, LocalTableServesItsFrameAndIndicesPastATableAreBlack) {
    GifFrameBlueprint local;
    local.width = 2;
    local.height = 1;
    local.indices = {1, 0};
    // Frame 1 uses its local table: index 1 gives Blue at 0,0 and index 0 gives Grey at 1,0.
    local.localTable = {Grey, Blue};
    GifFrameBlueprint global;
    global.width = 1;
    global.height = 1;
    global.indices = {7};  // the global table has four entries
    GifBlueprint blueprint = Screen(2, 1, {local, global});
    TGIFImage gif;
    ASSERT_TRUE(Load(gif, EncodeGif(blueprint)));
    EXPECT_EQ(gif.Composite().pixel(0, 0), Opaque(Blue));
    EXPECT_EQ(gif.Composite().pixel(1, 0), Opaque(Grey));
    // Index 7 is past the end of the global table, so it decodes to opaque black.
    EXPECT_EQ(gif.Frame(2).ToPixelImage().pixel(0, 0), Opaque(0));
}

TEST(GifColours, OnAPaletteScreenFrameColoursAreThePalettesNearest) {
    const SharedPalette palette;
    GifFrameBlueprint frame;
    frame.width = 3;
    frame.height = 1;
    frame.indices = {0, 1, 2};
    GifBlueprint blueprint;
    blueprint.width = 3;
    blueprint.height = 1;
    blueprint.globalTable = {0xC8C8C8, 0xC9C7C8, 0x123456};
    blueprint.frames = {frame};
    TGIFImage gif;
    // With a palette, decoding reduces each table colour to the palette's nearest: both of the
    // first two table colours come out as grey 200.
    ASSERT_TRUE(Load(gif, EncodeGif(blueprint), GifLoadMode::Full, &palette));
    const std::uint32_t grey200 = Opaque(0xC8C8C8);
    EXPECT_EQ(gif.Composite().pixel(0, 0), grey200);
    EXPECT_EQ(gif.Composite().pixel(1, 0), grey200);
    const std::uint32_t third = gif.Composite().pixel(2, 0);
    EXPECT_EQ(third, palette.NearestArgb(Opaque(0x123456)));
}

TEST(GifFiles, LoadsFromAFileAndFailsForAMissingOne) {
    const std::string path = ::testing::TempDir() + "two-frames.gif";
    const std::vector<std::uint8_t> bytes = EncodeGif(Screen(3, 3, {SolidFrame(3, 3, 0), SolidFrame(3, 3, 1)}));
    {
        // Writes the encoded bytes to a temporary file in binary mode.
        FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    TGIFImage gif;
    EXPECT_TRUE(gif.LoadFromFile(path, GifLoadMode::Full, nullptr));
    EXPECT_EQ(gif.FrameCount(), 2);
    // The failed load also drops the two frames read before it, so the count falls to 0.
    EXPECT_FALSE(gif.LoadFromFile(path + ".missing", GifLoadMode::HeaderOnly, nullptr));
    EXPECT_EQ(gif.FrameCount(), 0);
    std::remove(path.c_str());
}

}  // namespace
}  // namespace tarnivel::testing

namespace tarnivel::testing {
namespace {

TEST(GifFixtures, TheProjectsAnimatedPicturesRead) {
    TGIFImage ball, star;
    // The fixture files are read from the TARNIVEL_FIXTURES directory; the test checks frame
    // counts, loop counts, the first delay and known pixels.
    ASSERT_TRUE(ball.LoadFromFile(TARNIVEL_FIXTURES "/animated.gif", GifLoadMode::Full, nullptr));
    EXPECT_EQ(ball.FrameCount(), 8);
    EXPECT_EQ(ball.LoopCount(), 0);
    EXPECT_EQ(ball.Frame(1).DelayMs, 120);
    EXPECT_EQ(ball.Composite().pixel(0, 0), Opaque(0xFFFFFF));
    ASSERT_TRUE(star.LoadFromFile(TARNIVEL_FIXTURES "/transparent-animated.gif", GifLoadMode::Full, nullptr));
    EXPECT_EQ(star.FrameCount(), 2);
    EXPECT_TRUE(star.HasTransparency());
    EXPECT_EQ(star.Composite().pixel(0, 0), 0u);
    EXPECT_EQ(star.Composite().pixel(16, 16), Opaque(0xFAC81E));
}

}  // namespace
}  // namespace tarnivel::testing
