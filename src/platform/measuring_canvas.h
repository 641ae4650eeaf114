#pragma once

#include "platform/canvas.h"

namespace tarnivel {

// A canvas that only measures: layout runs on it, and whatever is drawn goes nowhere.
class MeasuringCanvas : public Canvas {
public:
    void drawText(int, int, std::string_view, bool, TColor) override {}
    void fillRect(const Rect&, TColor) override {}
    void frameRect(const Rect&, TColor) override {}
    void drawLine(Point, Point, TColor, int) override {}
    void drawEllipse(const Rect&, TColor, TColor, bool) override {}
    void drawImage(const Rect&, const PixelImage&) override {}
    void pushClip(const Rect&) override {}
    void restoreClip() override {}
};

}  // namespace tarnivel
