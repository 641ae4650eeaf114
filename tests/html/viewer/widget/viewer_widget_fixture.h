#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QLineEdit>

#include "html/viewer/widget/hand_cursor.h"
#include "html/viewer/widget/html_viewer.h"
#include "html/viewer/widget/t32_scroll_bar.h"
#include "support/scratch_folder.h"

namespace tarnivel::testing {

// A shown viewer in a window next to a line edit (somewhere else for the focus to be), with a
// scratch directory for the pages it loads. Mouse events go to the paint panel as a user's
// would, through the application.
class ViewerWidgetTest : public ::testing::Test {
protected:
    ViewerWidgetTest() {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        edit = new QLineEdit(&window);
        viewer = new THTMLViewer(&window);
        layout->addWidget(edit);
        layout->addWidget(viewer, 1);
        viewer->setFixedSize(400, 300);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        QApplication::processEvents();
    }

    std::string write(const std::string& name, std::string_view bytes) {
        return WriteFile(dir / name, bytes);
    }

    // Loads a page and lets the viewer paint it.
    void load(const std::string& name, std::string_view html) {
        viewer->core().LoadHtmlFile(write(name, html));
        QApplication::processEvents();
    }

    // `count` paragraphs "line N", each a line of its own.
    static std::string paragraphs(int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += "<p>line " + std::to_string(i) + "</p>";
        return text;
    }
    static std::string longPage(int count, const std::string& before = "", const std::string& after = "") {
        return "<html><body>" + before + paragraphs(count) + after + "</body></html>";
    }

    QWidget* panel() const { return viewer->paintPanel(); }
    int panelHeight() const { return viewer->core().Arrangement().PanelHeight; }
    int lastPage() const { return viewer->core().DocumentHeight() - panelHeight(); }

    // Where a document position shows on the panel: a point inside the character's cell.
    QPoint pointOf(int position, int dx = 3) {
        int x = 0, y = 0;
        TSectionList& document = viewer->core().Document();
        EXPECT_TRUE(document.PointOfPosition(viewer->measuringCanvas(), position, x, y)) << position;
        return QPoint(10 + x + dx, y - document.View().ScrollTop + 6);
    }

    // A point on text at or below panel row `y`, x = 20.
    QPoint textPointFrom(int y) {
        TSectionList& document = viewer->core().Document();
        for (;; ++y) {
            int caretX = 0, caretY = 0, height = 0;
            TCell* cell = nullptr;
            const int documentY = y + document.View().ScrollTop;
            if (document.PositionAtPoint(viewer->measuringCanvas(), 20, documentY, caretX, caretY, height, cell) >= 0)
                return QPoint(20, y);
        }
    }

    void mouse(QEvent::Type type, QPoint at, Qt::MouseButtons held, Qt::MouseButton button = Qt::NoButton) {
        const QPointF local(at);
        const QPointF global(panel()->mapToGlobal(at));
        QMouseEvent event(type, local, local, global, button, held, Qt::NoModifier);
        QApplication::sendEvent(panel(), &event);
    }
    void press(QPoint at) { mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); }
    void drag(QPoint to) { mouse(QEvent::MouseMove, to, Qt::LeftButton); }
    void hover(QPoint to) { mouse(QEvent::MouseMove, to, Qt::NoButton); }
    void release(QPoint at) { mouse(QEvent::MouseButtonRelease, at, Qt::NoButton, Qt::LeftButton); }
    void click(QPoint at) {
        press(at);
        release(at);
    }
    void doubleClick(QPoint at) {
        click(at);
        mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        release(at);
    }
    void key(Qt::Key k) { QTest::keyClick(viewer, k); }

    // Gives the viewer the focus the way a user would: a first click.
    void focusViewer() {
        click(QPoint(2, 2));
        ASSERT_TRUE(viewer->hasFocus());
    }

    // Runs the event loop until `done` holds or the time is up.
    static bool waitFor(const std::function<bool()>& done, int milliseconds = 2000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return true;
    }

    QWidget window;
    QLineEdit* edit = nullptr;
    THTMLViewer* viewer = nullptr;
    ScratchFolder scratch{"viewer-widget"};
    std::filesystem::path dir = scratch.path();
};

}  // namespace tarnivel::testing
