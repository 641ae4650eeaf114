// A document starts its animated images at every layout and steps the painted ones.
#include <gtest/gtest.h>

#include <thread>

#include "gif_test_support.h"
#include "html/document/model/document_animation.h"
#include "html/document/model/section_list.h"

namespace tarnivel::testing {
namespace {

class GifInDocument : public ::testing::Test {
   protected:
    void SetUp() override {
        GifFrameBlueprint first = SolidFrame(2, 2, 0), second = SolidFrame(2, 2, 1);
        first.delayCs = 0;  // steps come due after a millisecond
        second.delayCs = 0;
        ASSERT_TRUE(Load(gif, EncodeGif(Screen(2, 2, {first, second}, 0))));
        document.AnimatedImages.push_back(&gif);
    }
    void LayOut() {
        int maxWidth = 0, counter = 0;
        document.LayOut(canvas, 0, 200, maxWidth, counter);
    }
    // Ticks until a tick repaints, waiting out the 1 ms delays; the number of repaints.
    int Tick(int ticks) {
        int repaints = 0;
        for (int i = 0; i < ticks; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
            StepAnimations(document, [&](const Rect&) { ++repaints; });
        }
        return repaints;
    }

    TGIFImage gif;
    TSectionList document;
    FixedMetricsCanvas canvas;
};

TEST_F(GifInDocument, LayoutRestartsAnimationFromFrameOneAndEnablesTheTimer) {
    gif.ShowFrame(2);
    LayOut();
    EXPECT_TRUE(gif.Animating());
    EXPECT_EQ(gif.ShownFrame(), 1);
    EXPECT_EQ(gif.Composite().pixel(0, 0), Opaque(Red));
    EXPECT_TRUE(document.AnimationTimerEnabled);
}

TEST_F(GifInDocument, OnlyPaintedImagesAreStepped) {
    LayOut();
    EXPECT_EQ(Tick(4), 0);
    EXPECT_EQ(gif.ShownFrame(), 1);
    RecordingCanvas paint;
    gif.MarkPainted();
    gif.DrawGif(paint, {}, 2, 2, 0, 0);
    EXPECT_GE(Tick(4), 2);
}

TEST_F(GifInDocument, APrintingCopyLeavesItsImagesStill) {
    document.View().IsPrintCopy = true;
    LayOut();
    EXPECT_FALSE(gif.Animating());
    gif.MarkPainted();
    EXPECT_EQ(Tick(3), 0);
}

}  // namespace
}  // namespace tarnivel::testing
