#pragma once

#include <memory>

#include <QPointer>
#include <QWidget>

#include "platform/child_control.h"

namespace tarnivel {

// The drawing surface of a viewer on screen: form controls become Qt widgets on it. Keys a
// control passes on reach the viewer's own widget as key presses once the current event is
// over, so a paging key typed in an edit box scrolls the document too.
class QtChildControlHost : public ChildControlHost {
public:
    // `surface` (the viewer's paint panel) holds the windows; `viewer` receives the passed keys
    // (the surface itself when null). Either may go first: the host then makes windowless
    // stand-ins and passes no keys.
    explicit QtChildControlHost(QWidget& surface, QWidget* viewer = nullptr);

    std::unique_ptr<ChildControl> createControl(ChildControlKind kind) override;
    void postKeyToViewer(int key) override;

    QWidget* surface() const { return surface_; }

private:
    QPointer<QWidget> surface_;
    QPointer<QWidget> viewer_;
};

}  // namespace tarnivel
