/*
 * Checks that fonts are shared through the document's pool: runs with equal fonts in different
 * sections point at one shared entry, so layout reads metrics once for each distinct font rather
 * than once per run. ApplyDefaults keeps equal fonts shared, whereas SetFont on a single run gives
 * it its own entry, which has to be measured again. FontPool itself drops entries no run holds as
 * it grows, while Intern keeps returning the same entry for fonts still held.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "html/document/text/font_pool.h"
#include "layout_fixture.h"

namespace tarnivel::testing {
namespace {

struct CountingCanvas : FixedMetricsCanvas {
    int metricsRead = 0;
    // Each metrics read is counted and then answered by the fixed-metrics canvas.
    TextMetrics textMetrics() override {
        ++metricsRead;
        return FixedMetricsCanvas::textMetrics();
    }
};

class FontSharingTest : public LayoutTest {
protected:
    // Three paragraphs: plain, plain then bold, plain.
    void fill() {
        first = &text("one two");
        second = &text("three ");
        bold = font;
        bold.style = fsBold;
        // The bold run starts part way through the second section, so that section holds two runs:
        // plain, then bold.
        second->StartFontRun(document, bold);
        second->AppendText("four");
        third = &text("five");
    }

    TSection* first = nullptr;
    TSection* second = nullptr;
    TSection* third = nullptr;
    TMyFont bold;
};

TEST_F(FontSharingTest, RunsOfOneFontShareItAndItIsMeasuredOnce) {
    fill();
    EXPECT_EQ(first->FontRuns[0].Shared(), second->FontRuns[0].Shared());
    EXPECT_EQ(first->FontRuns[0].Shared(), third->FontRuns[0].Shared());
    EXPECT_NE(second->FontRuns[0].Shared(), second->FontRuns[1].Shared());
    EXPECT_EQ(second->FontRuns[1].RunFont(), bold);
    // Three sections and four runs, yet only two distinct fonts: plain and bold.
    EXPECT_EQ(document.Fonts.size(), 2u);

    CountingCanvas counting;
    int maxWidth = 0, counter = 0;
    document.LayOut(counting, 0, 600, maxWidth, counter);
    // Two reads for two distinct fonts, not one for each of the four runs.
    EXPECT_EQ(counting.metricsRead, 2);  // one per distinct font, not per run
}

TEST_F(FontSharingTest, NewDefaultsKeepEqualFontsShared) {
    fill();
    document.ApplyDefaults("Arial", "Courier New", clWhite, 0xFF0000, 0x123456, 10);
    EXPECT_EQ(first->FontRuns[0].RunFont().face, "Arial");
    EXPECT_EQ(first->FontRuns[0].Shared(), third->FontRuns[0].Shared());
    // After the new defaults, the list marker font follows the run font.
    EXPECT_EQ(first->MarkerFont(), first->FontRuns[0].RunFont());
    EXPECT_EQ(second->FontRuns[1].RunFont().style, fsBold);
    // A run given a font of its own no longer shares, and is measured afresh.
    layOut(600);
    TMyFont bigger = first->FontRuns[0].RunFont();
    bigger.SetRelSize(document, 24);
    first->FontRuns[0].SetFont(bigger);
    EXPECT_NE(first->FontRuns[0].Shared(), third->FontRuns[0].Shared());
    EXPECT_TRUE(third->FontRuns[0].IsMeasuredOn(canvas));
    EXPECT_FALSE(first->FontRuns[0].IsMeasuredOn(canvas));
}

TEST(FontPoolTest, FontsNoRunHoldsAreDroppedAsThePoolGrows) {
    FontPool pool;
    TMyFont kept;
    std::vector<SharedFontRef> held{pool.Intern(kept)};
    for (int size = 1; size <= 5000; ++size) {
        TMyFont passing;
        passing.sizePoints = size + 100;
        // The returned reference is discarded at once, so no one holds this font and the pool may
        // drop it.
        pool.Intern(passing);  // nothing holds it
        // Held sizes are 1100, 2100, 3100, 4100 and 5100, one for each thousand, next to the
        // default font held first.
        if (size % 1000 == 0) held.push_back(pool.Intern(passing));
    }
    EXPECT_LT(pool.size(), 200u);
    // The fonts still held are still the ones the pool gives.
    EXPECT_EQ(pool.Intern(kept), held[0]);
    TMyFont last;
    last.sizePoints = 5100;
    // 5100 is the font held on the last pass, size 5000 + 100.
    EXPECT_EQ(pool.Intern(last), held.back());
}

}  // namespace
}  // namespace tarnivel::testing
