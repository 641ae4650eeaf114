// The viewer's 50-ms timer steps the animated pictures its document has painted.
#include <span>

#include <QImage>
#include <QPainter>

#include "html/images/gif/gif_image.h"
#include "support/gif_writer.h"
#include "viewer_widget_fixture.h"

namespace tarnivel::testing {
namespace {

class ViewerAnimationTest : public ViewerWidgetTest {
   protected:
    // Two frames of 20 ms each, red then green, playing for ever.
    void SetUp() override {
        GifBlueprint blueprint;
        blueprint.width = 4;
        blueprint.height = 4;
        blueprint.globalTable = {0xFF0000, 0x00FF00};
        blueprint.loopCount = 0;
        blueprint.frames = {SolidFrame(4, 4, 0), SolidFrame(4, 4, 1)};
        blueprint.frames[0].delayCs = 2;
        blueprint.frames[1].delayCs = 2;
        const std::vector<std::uint8_t> bytes = EncodeGif(blueprint);
        ASSERT_TRUE(gif.LoadFromBuffer(std::span<const std::uint8_t>(bytes), GifLoadMode::Full, nullptr));
        load("page.htm", "<p>moving</p>");
    }
    void TearDown() override { viewer->core().Document().AnimatedImages.clear(); }
    // Puts the picture in the document as painted at (30, 40) and lets the viewer repaint.
    void Show() {
        TSectionList& document = viewer->core().Document();
        document.AnimatedImages.push_back(&gif);
        gif.SetAnimating(true);
        gif.MarkPainted();
        RecordingPaint();
        panel()->update();
        QApplication::processEvents();
    }
    void RecordingPaint() {
        QImage image(100, 100, QImage::Format_ARGB32);
        QPainter painter(&image);
        QtCanvas canvas(painter);
        gif.DrawGif(canvas, {}, 16, 16, 40, 30);
    }

    TGIFImage gif;
};

TEST_F(ViewerAnimationTest, StepsThePaintedPicturesWhileTheDocumentHasThem) {
    Show();
    std::vector<int> shown;
    ASSERT_TRUE(waitFor([&] {
        if (shown.empty() || shown.back() != gif.ShownFrame()) shown.push_back(gif.ShownFrame());
        return shown.size() >= 4;
    }));

    // A new page without pictures stops the stepping.
    viewer->core().Document().AnimatedImages.clear();
    load("still.htm", "<p>still</p>");
    const int frame = gif.ShownFrame();
    QTest::qWait(200);
    EXPECT_EQ(gif.ShownFrame(), frame);
}

}  // namespace
}  // namespace tarnivel::testing
