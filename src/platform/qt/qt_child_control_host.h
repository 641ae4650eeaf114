#pragma once

#include <memory>

#include <QPointer>
#include <QWidget>

#include "platform/child_control.h"

namespace tarnivel {

class QtChildControl;

// The drawing surface of a viewer on screen: form controls become Qt widgets on it. Keys a
// control passes on reach the viewer's own widget as key presses once the current event is
// over, so a paging key typed in an edit box scrolls the document too.
class QtChildControlHost : public ChildControlHost {
public:
    // `surface` (the viewer's paint panel) holds the windows; `viewer` receives the passed keys
    // (the surface itself when null). Either may go first: the host then makes windowless
    // stand-ins and passes no keys.
    //
    // At most `maxWindows` controls of the host are Qt widgets at a time; a page with more (a
    // hostile one can hold a control every few bytes) gets windowless controls for the rest,
    // which keep their values and submit but show nothing, instead of exhausting the memory.
    static constexpr int DefaultMaxWindows = 4096;
    explicit QtChildControlHost(QWidget& surface, QWidget* viewer = nullptr, int maxWindows = DefaultMaxWindows);

    std::unique_ptr<ChildControl> createControl(ChildControlKind kind, PageEncoding encoding) override;
    void postKeyToViewer(int key) override;

    QWidget* surface() const { return surface_; }
    // Controls of this host that are Qt widgets now.
    int windowCount() const { return *windowCount_; }

private:
    static std::unique_ptr<QtChildControl> createWindow(ChildControlKind kind, QWidget& surface);

    QPointer<QWidget> surface_;
    QPointer<QWidget> viewer_;
    int maxWindows_;
    // Shared with the controls, which may outlive the host.
    std::shared_ptr<int> windowCount_ = std::make_shared<int>(0);
};

}  // namespace tarnivel
