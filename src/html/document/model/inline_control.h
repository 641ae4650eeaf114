#pragma once

#include "platform/canvas.h"

namespace tarnivel {

// What a text section needs from a form control standing at one ControlMarker byte of its text.
// The control's window (when it has one) is placed over the painted document by the section.
class InlineControl {
public:
    virtual ~InlineControl() = default;

    // Index of the control's marker byte in its section's text.
    int TextIndex = 0;
    // Set when a paint placed the window; cleared when the document scrolls.
    bool Shown = false;

    virtual bool HasWindowControl() const = 0;
    // Settles the window's size for the canvas the document is laid out on.
    virtual void SizeControl(Canvas& /*canvas*/) {}
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Check boxes and radio buttons stand on the text baseline, other controls on the line bottom.
    virtual bool SitsOnBaseline() const = 0;

    // Moves the window to canvas (x, y), shows it and marks it painted.
    virtual void PlaceWindow(int x, int y) = 0;
    virtual void HideWindow() = 0;
    // Draws a picture of the control where no windows exist (printing).
    virtual void DrawForPrint(Canvas& canvas, int x, int y) = 0;
    // A click at these offsets inside the image that stands for an image submit control.
    virtual void SetPendingClick(int /*x*/, int /*y*/) {}
};

}  // namespace tarnivel
