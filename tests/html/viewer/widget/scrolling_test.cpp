/*
 * Tests scrolling in the fixture's 400 x 300 viewer: when the vertical bar shows, how arrow, page,
 * home and end keys and the scroll-bar actions move the offsets, which keys reach OnKeyDown, and
 * that scrolling by lines shows what a full repaint shows. Each test loads a page, which processes
 * events so layout is done. It then sends keys or bar actions and reads the viewer's offset
 * together with the bar's value, and the two must agree.
 */
#include "viewer_widget_fixture.h"

namespace tarnivel::testing {
namespace {

TEST_F(ViewerWidgetTest, ShortDocumentHasNoVerticalBarAndAResizeBringsItToTheTop) {
    load("short.htm", "<p>only a line</p>");
    EXPECT_FALSE(viewer->verticalScrollBar()->isVisible());
    // Without a bar the panel is the viewer's 400 pixels less 2; with the bar, at 402, a further
    // 16 go to it.
    EXPECT_EQ(panel()->width(), 400 - 2);

    load("long.htm", longPage(60));
    ASSERT_TRUE(viewer->verticalScrollBar()->isVisible());
    EXPECT_EQ(panel()->width(), 400 - 16 - 2);
    viewer->SetVerticalOffset(200);
    ASSERT_EQ(viewer->VerticalOffset(), 200);

    // Tall enough for the whole page: the bar goes and the view is back at the top.
    viewer->setFixedSize(400, viewer->core().DocumentHeight() + 50);
    QApplication::processEvents();
    EXPECT_FALSE(viewer->verticalScrollBar()->isVisible());
    EXPECT_EQ(viewer->VerticalOffset(), 0);
}

TEST_F(ViewerWidgetTest, KeysStepAndStopAtTheEnds) {
    load("long.htm", longPage(80));
    focusViewer();
    // A page step is the panel height less one 16-pixel line, so a line stays in view across the
    // step.
    const int page = panelHeight() - 16;
    struct Step {
        Qt::Key key;
        int expected;
    };
    // Trace: Down 16, Down 32, Up 16, PageDown 16 + page, PageUp back to 16, PageUp clamped at 0,
    // Up stays 0. End goes to lastPage, the document height less the panel height, and later Down,
    // End and PageDown stay there.
    const Step steps[] = {
        {Qt::Key_Down, 16},       {Qt::Key_Down, 32},         {Qt::Key_Up, 16},
        {Qt::Key_PageDown, 16 + page}, {Qt::Key_PageUp, 16}, {Qt::Key_PageUp, 0},
        {Qt::Key_Up, 0},          {Qt::Key_End, lastPage()},  {Qt::Key_Down, lastPage()},
        {Qt::Key_End, lastPage()}, {Qt::Key_PageDown, lastPage()}, {Qt::Key_Home, 0},
    };
    for (const Step& s : steps) {
        key(s.key);
        EXPECT_EQ(viewer->VerticalOffset(), s.expected) << "after key " << s.key;
        EXPECT_EQ(viewer->verticalScrollBar()->value(), s.expected);
    }
    EXPECT_GT(lastPage(), 0);
}

// Keys the viewer scrolls with are kept by it, so Down never reaches the handler; A and F5 do.
TEST_F(ViewerWidgetTest, OtherKeysGoToOnKeyDown) {
    load("long.htm", longPage(40));
    focusViewer();
    std::vector<int> seen;
    viewer->OnKeyDown = [&](THTMLViewer&, QKeyEvent& event) { seen.push_back(event.key()); };
    key(Qt::Key_A);
    key(Qt::Key_Down);
    key(Qt::Key_F5);
    EXPECT_EQ(seen, (std::vector<int>{Qt::Key_A, Qt::Key_F5}));
}

// The 300-character pre line makes the horizontal bar show. One Right moves 15 pixels, two Lefts
// stop at 0, and 400 Rights stop at HorizontalMax less PanelWidth.
TEST_F(ViewerWidgetTest, HorizontalArrowsMoveWithinTheWidestLine) {
    load("wide.htm", "<pre>" + std::string(300, 'w') + "</pre>" + longPage(30));
    focusViewer();
    ASSERT_TRUE(viewer->horizontalScrollBar()->isVisible());
    key(Qt::Key_Right);
    EXPECT_EQ(viewer->HorizontalOffset(), 15);
    EXPECT_EQ(viewer->horizontalScrollBar()->value(), 15);
    key(Qt::Key_Left);
    key(Qt::Key_Left);
    EXPECT_EQ(viewer->HorizontalOffset(), 0);
    const int limit = viewer->core().Arrangement().HorizontalMax - viewer->core().Arrangement().PanelWidth;
    for (int i = 0; i < 400; ++i) key(Qt::Key_Right);
    EXPECT_EQ(viewer->HorizontalOffset(), limit);
}

// Bar actions use the viewer's 16-pixel line and its page step, acting on the bar moves the focus
// to the viewer, and a slider position scrolls to exactly that offset.
TEST_F(ViewerWidgetTest, ScrollBarStepsUseTheViewersLineAndPage) {
    load("long.htm", longPage(80));
    T32ScrollBar* bar = viewer->verticalScrollBar();
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(viewer->VerticalOffset(), 16);
    EXPECT_TRUE(viewer->hasFocus()) << "the bar gives the viewer the focus";
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(viewer->VerticalOffset(), 16 + panelHeight() - 16);
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(viewer->VerticalOffset(), lastPage());
    bar->setSliderPosition(40);
    EXPECT_EQ(viewer->VerticalOffset(), 40);
    EXPECT_EQ(bar->value(), 40);
}

// The panel is grabbed from the screen after five line scrolls and again after a full repaint;
// equal images mean the scrolled view matches what fresh painting shows.
TEST_F(ViewerWidgetTest, AOneLineScrollShowsWhatAFullPaintShows) {
    load("long.htm", longPage(80));
    focusViewer();
    QScreen* screen = window.screen();
    auto shown = [&] {
        QApplication::processEvents();
        const QPoint at = panel()->mapTo(&window, QPoint(0, 0));
        return screen->grabWindow(window.winId(), at.x(), at.y(), panel()->width(), panel()->height()).toImage();
    };
    for (int i = 0; i < 5; ++i) key(Qt::Key_Down);
    const QImage moved = shown();
    panel()->repaint();
    const QImage painted = shown();
    ASSERT_FALSE(painted.isNull());
    EXPECT_EQ(moved, painted);
}

}  // namespace
}  // namespace tarnivel::testing
