/*
 * Drives the viewer widget through its fixture, which loads pages, hovers and clicks, and checks
 * what a click on a hot spot does. The cases cover an image input posting its form, a link loading
 * another page and scrolling to its anchor, and a missing page reporting an error and showing a
 * message box. Further tests check that the scroll-bar setting shows or hides each bar and shrinks
 * the panel, and that one wheel notch scrolls a fixed distance. Each link test finds its hot spot
 * by scanning the panel with findHotSpot, so no test depends on where layout places the link.
 */
#include <QMessageBox>

#include "viewer_widget_fixture.h"

namespace tarnivel::testing {
namespace {

// Moves the mouse over the view until the hand cursor shows; the point where it did.
std::optional<QPoint> findHotSpot(QWidget* panel,
                                  const std::function<void(QPoint)>& hover) {
    // Scans a grid of points 4 pixels apart, starting 2 pixels in, row by row, so the point
    // returned is the topmost hit and, within that row, the leftmost.
    for (int y = 2; y < panel->height(); y += 4)
        for (int x = 2; x < panel->width(); x += 4) {
            hover(QPoint(x, y));
            // The cursor is read straight after each hover, so the hover must already have updated
            // it when it returns.
            if (IsHandCursor(panel->cursor())) return QPoint(x, y);
        }
    // A panel with no hand anywhere gives nullopt, which each caller turns into a failed
    // assertion.
    return std::nullopt;
}

TEST_F(ViewerWidgetTest, ImageInputSubmitsItsFormWithTheClickPointAfterTheClick) {
    std::vector<std::string> submitted;
    std::string method;
    // The test keeps the handler's name=value results with the action in front of them, so a
    // single vector can be checked by index below.
    viewer->core().SetOnFormSubmit([&](ViewerCore&, const std::string& action, const std::string& how,
                                       std::vector<std::string>& results) {
        submitted = results;
        submitted.insert(submitted.begin(), action);
        method = how;
    });
    load("form.htm",
         "<form action=\"go.cgi\" method=post><input type=hidden name=id value=7>"
         "<input type=image name=go src=\"go.gif\" width=60 height=40></form>");
    const std::optional<QPoint> spot = findHotSpot(panel(), [this](QPoint p) { hover(p); });
    ASSERT_TRUE(spot.has_value()) << "the image input shows the hand cursor";
    EXPECT_EQ(viewer->core().HoverUrl(), "") << "an image input is no link";
    click(*spot);
    // Nothing is submitted before the event loop runs; the processEvents call below delivers the
    // submit.
    EXPECT_TRUE(submitted.empty()) << "the handler runs after the click, not inside it";
    QApplication::processEvents();
    // Four entries: the action, the hidden field as id=7, and the click point as go.x and go.y,
    // named after the image input's name.
    ASSERT_EQ(submitted.size(), 4u);
    EXPECT_EQ(submitted[0], "go.cgi");
    EXPECT_EQ(method, "post");
    EXPECT_EQ(submitted[1], "id=7");
    // rfind from position 0 only tests the prefix, because the coordinates depend on where the
    // scan found the hand.
    EXPECT_EQ(submitted[2].rfind("go.x=", 0), 0u) << submitted[2];
    EXPECT_EQ(submitted[3].rfind("go.y=", 0), 0u) << submitted[3];
}

TEST_F(ViewerWidgetTest, LinkToAPageLoadsItAndItsAnchor) {
    write("second.htm", "<html><head><title>Second</title></head><body>" + paragraphs(80) +
                            "<p><a name=\"Bottom\">bottom</a></p></body></html>");
    // The link is written as lowercase "bottom" while the anchor is named "Bottom", so the later
    // offset check passes only if anchor names match regardless of case.
    load("first.htm", "<p><a href=\"second.htm#bottom\">next page</a></p>");
    const std::optional<QPoint> spot = findHotSpot(panel(), [this](QPoint p) { hover(p); });
    ASSERT_TRUE(spot.has_value());
    click(*spot);
    EXPECT_EQ(viewer->core().PageTitle(), "Second");
    EXPECT_EQ(std::filesystem::path(viewer->core().LoadedFileName()).filename(), "second.htm");
    EXPECT_GT(viewer->VerticalOffset(), 0);
    // The scroll bar must be kept in step with the offset that the anchor jump set.
    EXPECT_EQ(viewer->verticalScrollBar()->value(), viewer->VerticalOffset());
}

TEST_F(ViewerWidgetTest, LinkToAMissingPageReportsTheErrorAndKeepsThePage) {
    load("first.htm", "<title>First</title><p><a href=\"gone.htm\">lost page</a></p>");
    std::vector<std::string> errors;
    viewer->OnError = [&](THTMLViewer&, const std::string& message) { errors.push_back(message); };
    const std::optional<QPoint> spot = findHotSpot(panel(), [this](QPoint p) { hover(p); });
    ASSERT_TRUE(spot.has_value());
    click(*spot);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("Can't locate file: ", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find("gone.htm"), std::string::npos);
    // The title is still "First" and the viewer is not busy, so the failed load left the current
    // page in place.
    EXPECT_EQ(viewer->core().PageTitle(), "First");
    EXPECT_FALSE(viewer->core().Busy());
}

// The box shows the link as the page writes it, in the page's own encoding.
TEST_F(ViewerWidgetTest, ErrorBoxShowsTheMissingLinkInThePagesEncoding) {
    const struct {
        const char* name;
        std::string link;
        QString shown;
    } cases[] = {
        {"Utf8", "caf\xC3\xA9 \xE4\xB8\xAD.htm", QString::fromUtf8("café 中.htm")},
        {"CodePage936", "caf\xA8\xA6 \xD6\xD0.htm", QString::fromUtf8("café 中.htm")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load(std::string(c.name) + ".htm", "<p><a href=\"" + c.link + "\">lost page</a></p>");
        const std::optional<QPoint> spot = findHotSpot(panel(), [this](QPoint p) { hover(p); });
        ASSERT_TRUE(spot.has_value());
        click(*spot);
        // The box is found only after the event loop has run once following the click.
        QApplication::processEvents();
        const QList<QMessageBox*> boxes = viewer->findChildren<QMessageBox*>();
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0]->text().endsWith(c.shown)) << boxes[0]->text().toStdString();
        boxes[0]->close();  // the box deletes itself once closed
        // Deferred deletes are flushed so that the closed box is gone before the next case counts
        // boxes and expects exactly one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ViewerWidgetTest, ScrollBarsFollowTheScrollBarsSetting) {
    load("long.htm", "<pre>" + std::string(200, 'w') + "</pre>" + paragraphs(80));
    struct Case {
        TScrollStyle bars;
        bool vertical, horizontal;
    };
    for (const Case c : {Case{TScrollStyle::ssBoth, true, true}, Case{TScrollStyle::ssNone, false, false},
                         Case{TScrollStyle::ssVertical, true, false}, Case{TScrollStyle::ssHorizontal, false, true}}) {
        viewer->core().SetScrollBars(c.bars);
        QApplication::processEvents();
        EXPECT_EQ(viewer->verticalScrollBar()->isVisible(), c.vertical) << static_cast<int>(c.bars);
        EXPECT_EQ(viewer->horizontalScrollBar()->isVisible(), c.horizontal) << static_cast<int>(c.bars);
        // The viewer is 400 x 300 here, less 2 for the frame and 16 for each bar shown; for
        // example, ssVertical gives a panel 382 wide and 298 high.
        EXPECT_EQ(panel()->width(), 400 - 2 - (c.vertical ? 16 : 0));
        EXPECT_EQ(panel()->height(), 300 - 2 - (c.horizontal ? 16 : 0));
    }
}

TEST_F(ViewerWidgetTest, WheelScrollsThreeLinesANotch) {
    load("long.htm", longPage(80));
    // A vertical angle delta of -120 is a single notch in the scroll-down direction.
    QWheelEvent down(QPointF(50, 50), panel()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(panel(), &down);
    // 48 pixels is three lines of 16 pixels, the same line height the drag-scroll test uses.
    EXPECT_EQ(viewer->VerticalOffset(), 48);
}

}  // namespace
}  // namespace tarnivel::testing
