/*
 * Maps points in a laid-out text section to links and text positions, and maps text positions back
 * to points. lineAtY finds the line under a y, measured from the section top, by summing each
 * line's full height. LinkAtPoint first hit-tests the inline images in document coordinates, then
 * measures along the line with FitCount to find the byte under x. PositionAtPoint turns a point
 * into a document position and a caret box, rounding to the nearer character edge. PointOfPosition
 * goes the other way, from a position to its line's top and x.
 */
#include <algorithm>
#include <string>

#include "html/document/model/coordinate_limits.h"
#include "html/document/model/section_list.h"
#include "html/document/text/text_section.h"
#include "text/page_encoding.h"

namespace tarnivel {

namespace {

// The line whose full box holds y (relative to the section top) and its top; -1 when none.
int lineAtY(const TSection& section, int y, int& top) {
    // Tops are summed in long long so many tall lines cannot overflow. A y below the last line
    // gives -1.
    long long bottom = 0;
    if (y < 0) return -1;
    for (size_t k = 0; k < section.LineList.size(); ++k) {
        const long long lineTop = bottom;
        bottom += section.ShapeOfLine(k).FullHeight();
        if (y < bottom) {
            top = clampCoordinate(lineTop);
            return static_cast<int>(k);
        }
    }
    return -1;
}

}  // namespace

bool TSection::LinkAtPoint(Canvas& canvas, int x, int y, TUrlTarget& link, InlineControl*& control) {
    x = clampCoordinate(x);
    y = clampCoordinate(y);
    // Images are hit-tested in document coordinates, so y is offset by DocTop.
    const int docY = DocTop + y;
    for (auto& image : InlineImages()) {
        int offsetX = 0, offsetY = 0;
        if (!image->HitTest(x, docY, offsetX, offsetY)) continue;
        if (InlineControl* imageControl = image->ImageControl()) {
            // An image that carries a control passes the click offset to it and returns the
            // control instead of a link.
            imageControl->SetPendingClick(offsetX, offsetY);
            control = imageControl;
            return true;
        }
        const TFontObj* run = FontRuns.RunAtIndex(image->TextIndex);
        if (run && !run->RunLink().Url.empty()) {
            link = run->RunLink();
            // For a server-side map the offset is appended to the URL, so an offset of 12,30 adds
            // "?12,30".
            if (image->ServerMap()) link.Url += "?" + std::to_string(offsetX) + "," + std::to_string(offsetY);
            return true;
        }
        // The first image hit decides the answer; no later image is tried.
        return image->ClientMapLink(offsetX, offsetY, link);
    }
    int top = 0;
    const int k = lineAtY(*this, y, top);
    if (k < 0) return false;
    const LineRec& line = LineList[static_cast<size_t>(k)];
    const int paintedX = PaintedX(static_cast<size_t>(k));
    if (x < paintedX) return false;
    int ignored = 0;
    // FitCount counts the bytes that fit before x, which makes byte FirstChar+n the one under the
    // point. A null indents pointer leaves floats untouched.
    const int n = FitCount(canvas, line.FirstChar, clampCoordinate(static_cast<long long>(x) - paintedX), nullptr, 0,
                           nullptr, ignored);
    if (n >= line.LineLen) return false;
    const TFontObj* run = FontRuns.RunAtIndex(line.FirstChar + n);
    if (!run || run->RunLink().Url.empty()) return false;
    link = run->RunLink();
    return true;
}

int TSection::PositionAtPoint(Canvas& canvas, int x, int y, int& caretX, int& caretY, int& caretHeight,
                              TCell*& /*cell*/) {
    x = clampCoordinate(x);
    y = clampCoordinate(y);
    int top = 0;
    const int k = lineAtY(*this, y, top);
    if (k < 0) return -1;
    const LineRec& line = LineList[static_cast<size_t>(k)];
    const LineShape& shape = ShapeOfLine(static_cast<size_t>(k));
    const int paintedX = PaintedX(static_cast<size_t>(k));
    caretHeight = shape.LineHeight;
    caretY = top + shape.GapAbove;
    int n = 0;
    // A point left of the line's text puts the caret at the line start, with n = 0.
    if (x < paintedX) {
        caretX = paintedX;
    } else {
        int ignored = 0;
        const int room = clampCoordinate(static_cast<long long>(x) - paintedX);
        n = std::min(FitCount(canvas, line.FirstChar, room, nullptr, 0, nullptr, ignored), line.LineLen);
        const int width = StretchWidth(canvas, line.FirstChar, n, false);
        caretX = paintedX + width;
        if (n < line.LineLen) {
            // The caret never stands inside a character of more than one byte.
            const int at = line.FirstChar + n;
            const PageEncoding encoding = TextEncoding();
            const int length = static_cast<int>(characterLength(TextBytes, static_cast<size_t>(at), encoding));
            // If the character would run past the line's end, the step falls back to one byte.
            const int step = n + length <= line.LineLen ? length : 1;
            const int next = StretchWidth(canvas, at, step, false);
            // Rounds to the nearer edge. With width 40 and a next character 10 wide, room 46 moves
            // past it while room 44 stays before it.
            if (room > static_cast<long long>(width) + next / 2) {
                n += step;
                caretX += next;
            }
        }
    }
    // Converts the line-relative index into a document position.
    return FirstPos + line.FirstChar + n;
}

bool TSection::PointOfPosition(Canvas& canvas, int position, int& x, int& y) {
    // Only positions inside this section's span are mapped; an empty section maps none.
    if (PosCount == 0 || position < FirstPos || position >= FirstPos + PosCount) return false;
    const int index = position - FirstPos;
    const int k = LineOfIndex(index);
    if (k < 0) return false;
    long long top = DocTop;
    for (int i = 0; i < k; ++i) top += ShapeOfLine(static_cast<size_t>(i)).FullHeight();
    const LineRec& line = LineList[static_cast<size_t>(k)];
    y = clampCoordinate(top);
    // x is the line indent plus the width of the bytes before the position on its line; y is the
    // line's top.
    x = line.LineIndent + StretchWidth(canvas, line.FirstChar, index - line.FirstChar, false);
    return true;
}

}  // namespace tarnivel
