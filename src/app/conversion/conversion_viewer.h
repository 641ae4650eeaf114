#pragma once

#include <memory>

#include "html/viewer/core/viewer_core.h"
#include "platform/canvas.h"

namespace tarnivel {

// The hidden viewer a conversion loads its pages into, set up as the main window's conversion
// viewer is: 57 by 49 pixels with both scroll bars allowed, so pages are laid out 21 pixels
// wide; no pictures, no history, selectable, the default fonts and character set.
class ConversionViewer {
public:
    static constexpr int Width = 57;
    static constexpr int Height = 49;

    // `canvas` measures the pages and must outlive the viewer.
    explicit ConversionViewer(Canvas& canvas);
    ~ConversionViewer();
    ConversionViewer(const ConversionViewer&) = delete;
    ConversionViewer& operator=(const ConversionViewer&) = delete;

    ViewerCore& Core() { return *core_; }
    // Lays pages out at a width of the caller's choice instead of the viewer's own.
    void SetLayoutWidth(int pixels);
    // Back to the viewer's own width.
    void UseOwnWidth();

private:
    class NoClipboard;
    std::unique_ptr<NoClipboard> clipboard_;
    std::unique_ptr<ViewerCore> core_;
};

}  // namespace tarnivel
