/*
 * Provides a gtest fixture that builds a TSectionList of text sections on a FixedMetricsCanvas,
 * lays it out at a chosen width and reads back each section's lines and indents, plus fake inline
 * objects of fixed size. A test appends sections with text() in the order they should flow, calls
 * layOut(), then inspects LineList and line shapes. FakeImage keeps the x and line top that Draw
 * hands it, and HitTest answers from those, so it can only hit after a draw. FakeControl reports
 * fixed sizes and notes where PlaceWindow put its window.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "html/document/model/inline_control.h"
#include "html/document/model/inline_image.h"
#include "html/document/model/section_list.h"
#include "html/document/text/text_section.h"
#include "support/fixed_metrics_canvas.h"

namespace tarnivel::testing {

// An image of a fixed box that records where it was asked to paint.
class FakeImage : public InlineImage {
public:
    // sideSpace defaults to 5, the gap the float tests count beside each float, so a 100-wide
    // float takes 105 pixels of the flow.
    FakeImage(int width, int height, TImageAlign align, int sideSpace = 5) {
        BoxWidth = width;
        BoxHeight = height;
        ImageAlign = align;
        SideSpace = sideSpace;
    }
    // The clone gets the same box, alignment and side space; paintedX, paintedTop and serverMap
    // start afresh at their defaults.
    std::unique_ptr<InlineImage> CloneFor(TSectionList&) const override {
        return std::make_unique<FakeImage>(BoxWidth, BoxHeight, ImageAlign, SideSpace);
    }
    void LayOut(TSectionList&, Canvas&, const TFontObj&) override {}
    void Draw(Canvas&, int x, int, int lineTopY, const TFontObj&) override {
        paintedX = x;
        paintedTop = lineTopY;
    }
    // The box is half-open on both axes: painted at x 10 with width 40, x 10 to 49 hit and 50
    // misses. Before any Draw the recorded corner is -1, -1.
    bool HitTest(int x, int docY, int& offsetX, int& offsetY) const override {
        if (x < paintedX || x >= paintedX + BoxWidth || docY < paintedTop || docY >= paintedTop + BoxHeight) return false;
        offsetX = x - paintedX;
        offsetY = docY - paintedTop;
        return true;
    }
    bool ServerMap() const override { return serverMap; }

    int paintedX = -1;
    int paintedTop = -1;
    bool serverMap = false;
};

// A control with a window whose size and baseline choice come from the constructor and never
// change.
class FakeControl : public InlineControl {
public:
    FakeControl(int width, int height, bool onBaseline) : width_(width), height_(height), onBaseline_(onBaseline) {}
    bool HasWindowControl() const override { return true; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    bool SitsOnBaseline() const override { return onBaseline_; }
    // Setting Shown as well as the position lets a test see that layout placed this control.
    void PlaceWindow(int x, int y) override {
        placed = {x, y};
        Shown = true;
    }
    void HideWindow() override {}
    void DrawForPrint(Canvas&, int, int) override {}

    Point placed{-1, -1};

private:
    int width_, height_;
    bool onBaseline_;
};

// A document on the fixed-metrics canvas (8 px a byte, 16 a double-byte character, lines 16 high
// with descent 4).
class LayoutTest : public ::testing::Test {
protected:
    // The document takes ownership, so the returned reference stays valid until document.Clear();
    // level and align go straight to the TSection constructor.
    TSection& text(std::string_view bytes, int level = 0, int align = AlignTextLeft) {
        auto section = std::make_unique<TSection>(level, align, nullptr, font);
        section->AppendText(bytes);
        TSection& added = *section;
        document.Add(std::move(section));
        return added;
    }
    // Lays out from y 0 and returns what TSectionList::LayOut returns, the flow's height in the
    // float tests; the widest-line and counter outputs are thrown away.
    int layOut(int width) {
        int maxWidth = 0;
        int counter = 0;
        return document.LayOut(canvas, 0, width, maxWidth, counter);
    }
    // Each line is TextBytes cut from FirstChar for LineLen bytes, so an inserted image shows as
    // its own byte inside the line.
    static std::vector<std::string> lineTexts(const TSection& section) {
        std::vector<std::string> lines;
        for (const LineRec& line : section.LineList)
            lines.push_back(section.TextBytes.substr(static_cast<size_t>(line.FirstChar), static_cast<size_t>(line.LineLen)));
        return lines;
    }
    static std::vector<int> lineIndents(const TSection& section) {
        std::vector<int> indents;
        for (const LineRec& line : section.LineList) indents.push_back(line.LineIndent);
        return indents;
    }

    TSectionList document;
    FixedMetricsCanvas canvas;
    TMyFont font;
};

}  // namespace tarnivel::testing
