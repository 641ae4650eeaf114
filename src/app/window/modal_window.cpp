/*
 * Runs a window that is not a dialog as a modal one. A local event loop blocks the caller until
 * HideWatcher sees the window hidden or destroyed, and then the window's earlier modality is
 * restored.
 */
#include "app/window/modal_window.h"

#include <QEvent>
#include <QEventLoop>
#include <QWidget>

namespace tarnivel {
namespace {

// Ends the loop when the window it watches is hidden or goes away.
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget& window, QEventLoop& loop) : loop_(loop) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide || event->type() == QEvent::Destroy) loop_.quit();
        return false;
    }

private:
    QEventLoop& loop_;
};

}  // namespace

void ShowModally(QWidget& window) {
    const Qt::WindowModality before = window.windowModality();
    // The window is hidden before its modality changes. If show leaves it invisible, no loop runs
    // and the call returns at once.
    if (window.isVisible()) window.hide();
    window.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    HideWatcher watcher(window, loop);
    window.show();
    window.raise();
    window.activateWindow();
    if (window.isVisible()) loop.exec(QEventLoop::DialogExec);
    window.removeEventFilter(&watcher);
    window.setWindowModality(before);
}

}  // namespace tarnivel
