// Stepping through frames: loop counts, delays, disposal, copies, and drawing over the page.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "gif_test_support.h"

namespace tarnivel::testing {
namespace {

using Clock = TGIFImage::Clock;
using std::chrono::milliseconds;

// An image loaded fully and started at `start`, as the document starts it after layout.
class GifAnimation : public ::testing::Test {
   protected:
    // ShowFrame(1) and the stop-then-start pair leave the image on frame 1 with its timer running
    // from `start`, so every step time in these tests is an offset from that moment.
    void Start(const GifBlueprint& blueprint) {
        ASSERT_TRUE(Load(gif, EncodeGif(blueprint)));
        gif.ShowFrame(1);
        gif.SetAnimating(false, start);
        gif.SetAnimating(true, start);
    }
    // Steps at `at` ms after the start; returns whether the window was asked to repaint.
    bool StepAt(int at) {
        // The callback runs only when a step asks for a repaint, so the flag records whether one
        // was asked.
        bool invalidated = false;
        gif.AnimationStep([&](const Rect&) { invalidated = true; }, start + milliseconds(at));
        return invalidated;
    }
    // Samples the top-left composite pixel; the frames these tests build cover it with one colour,
    // so it tells which frame is on screen.
    std::uint32_t Shown() const { return gif.Composite().pixel(0, 0); }

    TGIFImage gif;
    // An hour past the clock's epoch, so `start` plus the small offsets used here stays clear of
    // the clock's zero.
    const Clock::time_point start = Clock::time_point() + std::chrono::hours(1);
};

TEST_F(GifAnimation, WithoutALoopBlockStopsOnFrameOneWhenFrameTwoIsDue) {
    Start(Screen(2, 2, {SolidFrame(2, 2, 0), SolidFrame(2, 2, 1)}));
    ASSERT_EQ(Shown(), Opaque(Red));
    EXPECT_FALSE(StepAt(50));  // before frame 1's 100 ms
    EXPECT_FALSE(StepAt(100));  // the first step after loading only arms the timer
    // No repaint was asked, yet the shown frame index has already moved to 2 while the composite
    // still holds frame 1's red.
    EXPECT_EQ(gif.ShownFrame(), 2);
    EXPECT_EQ(Shown(), Opaque(Red));
    StepAt(200);  // frame 2 comes due: the single pass is over
    // With no loop block the loop count is 1, so when frame 2 comes due the run ends on frame 1.
    EXPECT_FALSE(gif.Animating());
    EXPECT_EQ(gif.ShownFrame(), 1);
    EXPECT_EQ(Shown(), Opaque(Red));
    // Steps after the run has stopped change nothing on screen.
    for (int t = 250; t < 2000; t += 50) StepAt(t);
    EXPECT_EQ(Shown(), Opaque(Red));
}

TEST_F(GifAnimation, LastFrameOfASinglePassIsReplacedByFrameOneOnScreenToo) {
    Start(Screen(2, 2, {SolidFrame(2, 2, 0), SolidFrame(2, 2, 1), SolidFrame(2, 2, 2)}));
    // As above, the first step only arms the timer; at 200 ms frame 2 is drawn and a repaint is
    // asked.
    StepAt(100);
    EXPECT_TRUE(StepAt(200));
    EXPECT_EQ(Shown(), Opaque(Green));
    // Frame 3 is due: the animation stops, and the window that showed frame 2 repaints frame 1.
    EXPECT_TRUE(StepAt(300));
    EXPECT_FALSE(gif.Animating());
    EXPECT_EQ(Shown(), Opaque(Red));
}

TEST_F(GifAnimation, LoopCountZeroRunsOn) {
    // The last argument to Screen is the loop count; 0 reads back as LoopCount 0 and the image
    // keeps looping.
    Start(Screen(2, 2, {SolidFrame(2, 2, 0), SolidFrame(2, 2, 1)}, 0));
    StepAt(100);
    std::vector<std::uint32_t> shown;
    // The 19 steps from 200 to 2000 ms alternate, starting with green at 200 ms, red at 300 ms,
    // and so on.
    for (int t = 200; t <= 2000; t += 100) {
        EXPECT_TRUE(StepAt(t));
        shown.push_back(Shown());
    }
    EXPECT_TRUE(gif.Animating());
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], Opaque(i % 2 == 0 ? Green : Red)) << i;
}

TEST_F(GifAnimation, LoopCountTwoStopsInTheSecondPass) {
    // With loop count 2 the image is still animating at 300 ms and stops at 400 ms on red.
    Start(Screen(2, 2, {SolidFrame(2, 2, 0), SolidFrame(2, 2, 1)}, 2));
    StepAt(100);
    StepAt(200);  // frame 2, pass 2 begins
    EXPECT_EQ(Shown(), Opaque(Green));
    StepAt(300);
    EXPECT_EQ(Shown(), Opaque(Red));
    EXPECT_TRUE(gif.Animating());
    StepAt(400);
    EXPECT_FALSE(gif.Animating());
    // After the stop, PassCount reads 1.
    EXPECT_EQ(gif.PassCount(), 1);
    EXPECT_EQ(Shown(), Opaque(Red));
}

// Both frames have a delay of 0 cs, which StepDelay turns into 1 ms, so each millisecond is a
// step.
TEST_F(GifAnimation, DelayZeroStepsAfterOneMillisecond) {
    GifFrameBlueprint first = SolidFrame(2, 2, 0), second = SolidFrame(2, 2, 1);
    first.delayCs = 0;
    second.delayCs = 0;
    Start(Screen(2, 2, {first, second}, 0));
    EXPECT_EQ(gif.StepDelay(), 1);
    // The step at 1 ms arms the timer; the steps at 2 and 3 ms each move to the next frame and ask
    // for a repaint.
    StepAt(1);
    EXPECT_TRUE(StepAt(2));
    EXPECT_EQ(Shown(), Opaque(Green));
    EXPECT_TRUE(StepAt(3));
    EXPECT_EQ(Shown(), Opaque(Red));
}

TEST_F(GifAnimation, SpeedScalesTheDelays) {
    ASSERT_TRUE(Load(gif, EncodeGif(Screen(2, 2, {SolidFrame(2, 2, 0), SolidFrame(2, 2, 1)}, 0))));
    // At 200 percent speed the 100 ms frame delay halves to 50 ms; StepDelay shows it once
    // animating starts, with no step taken yet.
    gif.SetSpeedPercent(200);
    gif.SetAnimating(true, start);
    EXPECT_EQ(gif.StepDelay(), 50);
}

TEST_F(GifAnimation, StoppingReturnsToFrameOne) {
    Start(Screen(2, 2, {SolidFrame(2, 2, 0), SolidFrame(2, 2, 1), SolidFrame(2, 2, 2)}, 0));
    StepAt(100);
    StepAt(200);
    ASSERT_EQ(Shown(), Opaque(Green));
    // Stopping without a time puts frame 1 back at once, both as the shown index and in the
    // composite.
    gif.SetAnimating(false);
    EXPECT_EQ(gif.ShownFrame(), 1);
    EXPECT_EQ(Shown(), Opaque(Red));
}

TEST_F(GifAnimation, ShowFrameWrapsPastEitherEnd) {
    Start(Screen(2, 2, {SolidFrame(2, 2, 0), SolidFrame(2, 2, 1), SolidFrame(2, 2, 2)}, 0));
    // Frame 0 wraps to the last frame, 3, and frame 4, one past the end, wraps to frame 1.
    gif.ShowFrame(0);
    EXPECT_EQ(gif.ShownFrame(), 3);
    EXPECT_EQ(Shown(), Opaque(Blue));
    gif.ShowFrame(4);
    EXPECT_EQ(gif.ShownFrame(), 1);
    EXPECT_EQ(Shown(), Opaque(Red));
}

struct DisposalCase {
    // The disposal method as written into frame 2's header.
    int disposal;
    // Whether frame 1 marks one of its pixels transparent.
    bool transparentFirst;
    std::uint32_t underFrame2;  // the composite where frame 2 stood, once frame 3 is drawn
};

class GifDisposal : public ::testing::TestWithParam<DisposalCase> {};

// Frame 1 fills the screen red, frame 2 puts green in the middle and is disposed as the case
// says, frame 3 draws one blue pixel in the corner.
TEST_P(GifDisposal, DecidesWhatFrameTwoLeavesBehind) {
    const DisposalCase& c = GetParam();
    GifFrameBlueprint first = SolidFrame(4, 4, 0);
    // Index 3 is made transparent and used only at pixel 0,0, which frame 3 later covers with
    // blue, so it matters only that the image has transparency, not where.
    if (c.transparentFirst) {
        first.transparentIndex = 3;
        first.indices[0] = 3;
    }
    // A 2 by 2 frame of index 1 placed at left 1, top 1, so it covers pixels 1,1 to 2,2.
    GifFrameBlueprint middle = SolidFrame(2, 2, 1, 1, 1);
    middle.disposal = c.disposal;
    TGIFImage gif;
    ASSERT_TRUE(Load(gif, EncodeGif(Screen(4, 4, {first, middle, SolidFrame(1, 1, 2)}))));
    gif.ShowFrame(2);
    EXPECT_EQ(gif.Composite().pixel(2, 2), Opaque(Green));
    gif.ShowFrame(3);
    // Pixels 1,1 and 2,2 lie under frame 2 but not under frame 3, so they show what frame 2's
    // disposal left; 3,3 was never covered by frame 2 and stays red.
    EXPECT_EQ(gif.Composite().pixel(1, 1), c.underFrame2);
    EXPECT_EQ(gif.Composite().pixel(2, 2), c.underFrame2);
    EXPECT_EQ(gif.Composite().pixel(3, 3), Opaque(Red));
    EXPECT_EQ(gif.Composite().pixel(0, 0), Opaque(Blue));
}

INSTANTIATE_TEST_SUITE_P(
    Methods, GifDisposal,
    ::testing::Values(DisposalCase{0, false, Opaque(Green)}, DisposalCase{1, false, Opaque(Green)},
                      // Restore to background: black under an opaque first frame,
                      DisposalCase{2, false, Opaque(0)},
                      // transparent under a first frame with transparency.
                      DisposalCase{2, true, 0u}, DisposalCase{3, false, Opaque(Red)},
                      DisposalCase{3, true, Opaque(Red)},
                      // Undefined methods restore to background as 2 does.
                      DisposalCase{4, false, Opaque(0)}, DisposalCase{5, false, Opaque(0)},
                      DisposalCase{6, true, 0u}, DisposalCase{7, false, Opaque(0)}),
    [](const auto& info) {
        // Test names carry the method number, plus a suffix for the transparent case, such as
        // Disposal2Transparent.
        return "Disposal" + std::to_string(info.param.disposal) + (info.param.transparentFirst ? "Transparent" : "");
    });

// A header-only load is enough here: disposal is read from each frame's header, and methods 4 to 7
// come back as 2.
TEST(GifDisposalRead, MethodsFourToSevenAreReadAsTwo) {
    std::vector<GifFrameBlueprint> frames;
    for (int d = 0; d < 8; ++d) {
        frames.push_back(SolidFrame(1, 1, 0));
        frames.back().disposal = d;
    }
    TGIFImage gif;
    ASSERT_TRUE(Load(gif, EncodeGif(Screen(1, 1, frames)), GifLoadMode::HeaderOnly));
    const int expected[] = {0, 1, 2, 3, 2, 2, 2, 2};
    for (int d = 0; d < 8; ++d) EXPECT_EQ(gif.Frame(d + 1).Disposal, expected[d]) << d;
}

TEST_F(GifAnimation, CopiesShareFramesButAnimateOnTheirOwn) {
    Start(Screen(2, 2, {SolidFrame(2, 2, 0), SolidFrame(2, 2, 1), SolidFrame(2, 2, 2)}, 0));
    // A copy points at the same frame objects as its source but has its own shown frame and timer.
    TGIFImage copy(gif);
    EXPECT_TRUE(copy.IsCopy());
    EXPECT_EQ(&copy.Frame(2), &gif.Frame(2));
    // The copy shows what its source shows from the start.
    EXPECT_EQ(copy.Composite().pixel(0, 0), Opaque(Red));
    // Only the copy is started and stepped: 100 ms arms it and 200 ms moves it to green, while the
    // source stays on frame 1.
    copy.SetAnimating(true, start);
    copy.AnimationStep({}, start + milliseconds(100));
    copy.AnimationStep({}, start + milliseconds(200));
    EXPECT_EQ(copy.Composite().pixel(0, 0), Opaque(Green));
    EXPECT_EQ(Shown(), Opaque(Red));
    EXPECT_EQ(gif.ShownFrame(), 1);
}

// A page showing one GIF in many places must not hold a composite for each: copies stepping
// alike share what they compose, and each still shows the right frame.
TEST_F(GifAnimation, CopiesSteppingAlikeShareTheirComposites) {
    GifFrameBlueprint middle = SolidFrame(2, 2, 1, 1, 1);
    middle.disposal = 3;  // restore to previous: the saved pixels are shared as well
    Start(Screen(4, 4, {SolidFrame(4, 4, 0), middle, SolidFrame(1, 1, 2)}, 0));
    std::vector<std::unique_ptr<TGIFImage>> copies;
    // Fifty copies, all started at `start` and later stepped with the same times.
    for (int i = 0; i < 50; ++i) {
        copies.push_back(std::make_unique<TGIFImage>(gif));
        copies.back()->SetAnimating(true, start);
    }
    const std::uint32_t expected[][2] = {{Opaque(Red), Opaque(Green)},   // frame 2 over frame 1
                                         {Opaque(Blue), Opaque(Red)},    // frame 3, frame 2 restored
                                         {Opaque(Red), Opaque(Red)}};    // frame 1 again
    // Round 0 is the arming step at 100 ms; rounds 1 to 6 run from 200 to 700 ms and go through
    // the three expected rows twice, from frame 2 over frame 1 to frame 1 again.
    for (int round = 0; round < 7; ++round) {
        for (auto& copy : copies) copy->AnimationStep({}, start + milliseconds(100 * (round + 1)));
        std::set<const PixelImage*> composites;
        for (auto& copy : copies) composites.insert(&copy->Composite());
        // Every copy must point at the same composite after each round, the arming round included.
        EXPECT_EQ(composites.size(), 1u) << round;
        if (round == 0) continue;
        const auto& want = expected[(round - 1) % 3];
        for (auto& copy : copies) {
            // Pixel 0,0 is where frame 3 draws blue; pixel 1,1 lies under frame 2 and is red again
            // once frame 3 is up, because disposal 3 brings back the pixels saved before frame 2.
            ASSERT_EQ(copy->Composite().pixel(0, 0), want[0]) << round;
            ASSERT_EQ(copy->Composite().pixel(1, 1), want[1]) << round;
        }
    }
}

TEST_F(GifAnimation, StepsRepaintWhereThePictureWasLastDrawn) {
    Start(Screen(2, 2, {SolidFrame(2, 2, 0), SolidFrame(2, 2, 1)}, 0));
    RecordingCanvas canvas;
    // MarkPainted comes before drawing; the invisible-image test below shows DrawGif draws nothing
    // until it is called.
    gif.MarkPainted();
    // DrawGif takes height, width, top, left: 30 high, 40 wide at top 7, left 5 gives the
    // rectangle 5,7 to 45,37.
    gif.DrawGif(canvas, {}, 30, 40, 7, 5);
    EXPECT_EQ(gif.LastDrawRect(), (Rect{5, 7, 45, 37}));
    StepAt(100);
    Rect repainted{};
    // The repaint rectangle handed to the callback is the last draw rectangle, not the picture's
    // own size.
    gif.AnimationStep([&](const Rect& r) { repainted = r; }, start + milliseconds(200));
    EXPECT_EQ(repainted, (Rect{5, 7, 45, 37}));
}

TEST(GifDraw, BackdropShowsThroughOnlyWhenTheFirstFrameKeepsItsTransparentPixels) {
    struct Case {
        int disposal;
        bool transparent;
        bool backdrop;
    };
    // Each case gives frame 1's disposal, whether index 0 (all of frame 1) is transparent, and
    // whether a backdrop fill is expected; only disposal 0 or 1 with transparency gets one.
    for (const Case& c : {Case{0, true, true}, Case{1, true, true}, Case{2, true, false}, Case{3, true, false},
                          Case{0, false, false}}) {
        GifFrameBlueprint first = SolidFrame(2, 2, 0);
        first.disposal = c.disposal;
        if (c.transparent) first.transparentIndex = 0;
        TGIFImage gif;
        ASSERT_TRUE(Load(gif, EncodeGif(Screen(2, 2, {first, SolidFrame(2, 2, 1)}))));
        RecordingCanvas canvas;
        GifBackdrop backdrop;
        backdrop.Colour = 0x123456;
        gif.DrawGif(canvas, backdrop, 8, 6, 20, 10);
        // Height 8, width 6 at top 20, left 10, as passed to DrawGif.
        const Rect target{10, 20, 16, 28};
        // With a backdrop, a colour fill over the target comes first and then the picture; without
        // one, the picture is the only step.
        ASSERT_EQ(canvas.steps.size(), c.backdrop ? 2u : 1u) << c.disposal;
        if (c.backdrop) {
            EXPECT_FALSE(canvas.steps[0].picture);
            EXPECT_EQ(canvas.steps[0].target, target);
            EXPECT_EQ(canvas.steps[0].colour, 0x123456u);
        }
        EXPECT_TRUE(canvas.steps.back().picture);
        EXPECT_EQ(canvas.steps.back().target, target);
        // The drawn picture keeps zero alpha where frame 1 is transparent; the backdrop colour
        // appears only through the separate fill step.
        EXPECT_EQ(canvas.steps.back().image.pixel(0, 0), c.transparent ? 0u : Opaque(Red));
    }
}

TEST(GifDraw, WithoutABackdropColourThePageAlreadyPaintedShowsThrough) {
    GifFrameBlueprint first = SolidFrame(2, 2, 0);
    first.transparentIndex = 0;
    TGIFImage gif;
    ASSERT_TRUE(Load(gif, EncodeGif(Screen(2, 2, {first, SolidFrame(2, 2, 1)}))));
    RecordingCanvas canvas;
    // Frame 1 is fully transparent, but with an empty backdrop there is no fill step, only the
    // picture.
    gif.DrawGif(canvas, {}, 4, 4, 1, 2);
    ASSERT_EQ(canvas.steps.size(), 1u);
    EXPECT_TRUE(canvas.steps[0].picture);
}

TEST(GifDraw, APaintedBackdropIsAskedForTheTarget) {
    GifFrameBlueprint first = SolidFrame(2, 2, 0);
    first.transparentIndex = 0;
    TGIFImage gif;
    ASSERT_TRUE(Load(gif, EncodeGif(Screen(2, 2, {first, SolidFrame(2, 2, 1)}))));
    RecordingCanvas canvas;
    Rect asked{};
    GifBackdrop backdrop;
    backdrop.Paint = [&](Canvas&, const Rect& r) { asked = r; };
    // The Paint callback is given the target: 4 high, 4 wide at top 1, left 2 gives 2,1 to 6,5.
    gif.DrawGif(canvas, backdrop, 4, 4, 1, 2);
    EXPECT_EQ(asked, (Rect{2, 1, 6, 5}));
}

TEST(GifDraw, AnInvisibleImageDrawsNothing) {
    TGIFImage gif;
    ASSERT_TRUE(Load(gif, EncodeGif(Screen(2, 2, {SolidFrame(2, 2, 0), SolidFrame(2, 2, 1)}))));
    gif.SetVisible(false);
    RecordingCanvas canvas;
    // After SetVisible(false) the first draw records nothing.
    gif.DrawGif(canvas, {}, 2, 2, 0, 0);
    EXPECT_TRUE(canvas.steps.empty());
    gif.MarkPainted();
    // After MarkPainted the same draw records one step, even though SetVisible(false) was never
    // undone.
    gif.DrawGif(canvas, {}, 2, 2, 0, 0);
    EXPECT_EQ(canvas.steps.size(), 1u);
}

TEST(GifDraw, FirstFramePictureStandsAloneOnTheLogicalScreen) {
    TGIFImage gif;
    // Frame 1 is a 2 by 2 block of index 1 at left 2, top 2 on a 4 by 4 screen; frame 2 fills the
    // screen with index 0.
    ASSERT_TRUE(Load(gif, EncodeGif(Screen(4, 4, {SolidFrame(2, 2, 1, 2, 2), SolidFrame(4, 4, 0)}))));
    gif.ShowFrame(2);
    // Even with frame 2 shown, FirstFramePicture is frame 1 alone on the logical screen: 0,0 is
    // outside frame 1 and reads 0, while 3,3 is green.
    const PixelImage paper = gif.FirstFramePicture();
    ASSERT_EQ(paper.width, 4);
    EXPECT_EQ(paper.pixel(0, 0), 0u);
    EXPECT_EQ(paper.pixel(3, 3), Opaque(Green));
}

}  // namespace
}  // namespace tarnivel::testing
