#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QString>
#include <QStringList>
#include <QToolButton>
#include <gtest/gtest.h>

#include "browser/links/program_starter.h"
#include "browser/window/browser_window.h"
#include "html/viewer/widget/html_viewer.h"
#include "support/scratch_folder.h"

namespace tarnivel::testing {

// What the browser asked to start, instead of starting it.
struct StartRequest {
    bool desktop = false;  // opened with the desktop's application rather than started
    QString program;
    QStringList arguments;
};

class RecordingStarter : public ProgramStarter {
public:
    explicit RecordingStarter(std::vector<StartRequest>& requests) : requests_(requests) {}
    void startProgram(const QString& program, const QStringList& arguments) override {
        requests_.push_back({false, program, arguments});
    }
    void openWithDesktop(const QString& file) override { requests_.push_back({true, file, {}}); }

private:
    std::vector<StartRequest>& requests_;
};

// A browser window that starts nothing and answers its dialogs through `answer`, with a scratch
// directory for the pages it opens.
class BrowserTest : public ::testing::Test {
protected:
    BrowserTest() {
        browser.SetProgramStarter(std::make_unique<RecordingStarter>(started));
        browser.RunDialog = [this](QDialog& dialog) {
            ++dialogsRun;
            return answer ? answer(dialog) : false;
        };
    }

    std::string write(const std::string& name, std::string_view bytes) {
        return WriteFile(dir / name, bytes);
    }

    static std::string page(const std::string& title, const std::string& body) {
        return "<html><head><title>" + title + "</title></head><body>" + body + "</body></html>";
    }

    ViewerCore& core() { return browser.Core(); }

    // Follows a link as a click on it does once the button is released.
    void clickLink(const std::string& url) {
        core().SetHoverLink(url, "");
        core().FollowHotSpot();
    }

    // The point of the viewer's panel on the character at a document position.
    QPoint panelPointOf(int position) {
        int x = 0, y = 0;
        TSectionList& document = core().Document();
        EXPECT_TRUE(document.PointOfPosition(browser.Viewer()->measuringCanvas(), position, x, y)) << position;
        return QPoint(10 + x + 3, y - document.View().ScrollTop + 6);
    }

    void mouse(QEvent::Type type, QPoint at, Qt::MouseButtons held, Qt::MouseButton button = Qt::NoButton) {
        QWidget* panel = browser.Viewer()->paintPanel();
        const QPointF local(at);
        QMouseEvent event(type, local, local, QPointF(panel->mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(panel, &event);
    }

    // Moves onto the point and clicks it with the left button.
    void clickOn(QPoint at) {
        mouse(QEvent::MouseMove, at, Qt::NoButton);
        mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, at, Qt::NoButton, Qt::LeftButton);
    }

    ScratchFolder scratch{"browser"};
    std::filesystem::path dir = scratch.path();
    std::vector<StartRequest> started;
    std::function<bool(QDialog&)> answer;
    int dialogsRun = 0;
    TForm1 browser;
};

}  // namespace tarnivel::testing
