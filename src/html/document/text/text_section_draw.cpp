/*
 * Draws a laid-out text section onto a canvas, one line at a time, skipping lines that fall
 * outside the clip and stopping at the page limit when printing. Draw advances a line top through
 * each line's gap above, height and gap below, taken from ShapeOfLine. It draws the list marker
 * with the first line and hands each visible line to DrawLine. DrawLine walks the line's bytes: it
 * draws inline images, places or prints inline controls, and draws text in chunks cut at font
 * runs, objects and selection edges. Both read the owning document's view for scroll, selection
 * and print state, and DrawLine places floating images from the DocTop that Draw records.
 */
#include <algorithm>

#include "html/document/model/coordinate_limits.h"
#include "html/document/model/indent_manager.h"
#include "html/document/model/object_cursor.h"
#include "html/document/model/section_list.h"
#include "html/document/text/text_section.h"

namespace tarnivel {

namespace {

// Text chunks are drawn at most this many bytes at a time.
constexpr int MaxDrawnChunk = 32000;

}  // namespace

// Returns y plus BlockHeight whether or not anything is drawn, so the caller can stack the next
// section below this one.
int TSection::Draw(Canvas& canvas, const Rect& clip, IndentManager& indents, int x, int y) {
    DocTop = y;
    const int bottom = y + BlockHeight;
    TSectionList* document = OwnerDocument;
    const int scroll = document ? clampCoordinate(document->View().ScrollTop) : 0;
    // The sums use long long so they cannot overflow. A section whose painted height, floats
    // included, lies wholly above or below the scrolled clip draws nothing.
    if (static_cast<long long>(y) + PaintHeight - scroll < clip.top || static_cast<long long>(y) - scroll >= clip.bottom)
        return bottom;
    const bool printing = document && document->View().IsPrintCopy;
    // Every line is placed at x, drawn or not, so that hit tests find it where it stands.
    paintedX_ = x;
    int lineTop = y;
    for (size_t k = 0; k < LineList.size(); ++k) {
        const LineRec& line = LineList[k];
        const LineShape& shape = ShapeOfLine(k);
        // A line that would cross PageLimitY moves to the next page only when it is shorter than
        // the clip. A taller line could never fit on any page, so it is drawn here.
        if (printing && lineTop + shape.LineExtent > document->View().PageLimitY && shape.LineExtent < clip.height()) {
            // The rest of the section goes to the next page.
            document->View().PageLimitY = std::min(document->View().PageLimitY, lineTop);
            break;
        }
        const int textBottom = clampCoordinate(static_cast<long long>(lineTop) + shape.GapAbove + shape.LineHeight);
        // Lines (with the floats they started) wholly outside the clip are only placed: a long
        // paragraph costs a few lines of drawing, not all of them.
        const long long shownTop = static_cast<long long>(lineTop) - scroll;
        // The test uses the larger of the line's full height and its LineExtent, so floats that
        // start on a line keep that line drawn while any part of them shows.
        const bool visible = printing || (shownTop + std::max(shape.FullHeight(), shape.LineExtent) >= clip.top &&
                                          shownTop < clip.bottom);
        if (visible) {
            if (k == 0) DrawMarker(canvas, LeftEdge + x, textBottom, shape);
            DrawLine(canvas, line, shape, lineTop, indents, x, printing);
        }
        // Uses the unclamped sum before clamping, so a huge gap cannot wrap the next line's top.
        lineTop = clampCoordinate(static_cast<long long>(textBottom) + shape.GapBelow);
    }
    return bottom;
}

void TSection::DrawLine(Canvas& canvas, const LineRec& line, const LineShape& shape, int lineTop,
                        const IndentManager& indents, int x, bool printing) {
    const TSectionList* document = OwnerDocument;
    const int scroll = document ? clampCoordinate(document->View().ScrollTop) : 0;
    const int textBottom = lineTop + shape.GapAbove + shape.LineHeight;
    // The baseline is Descent above the text bottom. Text and controls subtract scroll when drawn.
    const int baseline = textBottom - shape.Descent;
    int penX = x + line.LineIndent;

    // Selection is never shown in print. Its ends become section-relative by subtracting FirstPos.
    const bool selecting = !printing && document && document->View().SelFrom < document->View().SelTo;
    const long long selFrom = selecting ? static_cast<long long>(document->View().SelFrom) - FirstPos : 0;
    const long long selTo = selecting ? static_cast<long long>(document->View().SelTo) - FirstPos : 0;

    const std::string_view text(TextBytes);
    const int end = std::min(PosCount, line.FirstChar + line.LineLen);
    ObjectCursor objects(InlineImages(), InlineControls(), line.FirstChar);
    for (int i = std::max(0, line.FirstChar); i < end;) {
        objects.SkipTo(i);
        const TFontObj* run = FontRuns.RunAtIndex(i);
        if (InlineImage* image = objects.ImageAt(i)) {
            if (run) {
                if (image->IsFloating()) {
                    // A floating image goes at the left indent plus its FloatOffset and at the
                    // FloatTop set during layout, not at the pen. It leaves the pen where it was.
                    image->Draw(canvas, indents.LeftX + image->FloatOffset, baseline, DocTop + image->FloatTop, *run);
                } else {
                    image->Draw(canvas, penX, baseline, lineTop, *run);
                }
            }
            if (!image->IsFloating()) penX = clampCoordinate(static_cast<long long>(penX) + image->BoxWidth);
            ++i;
            continue;
        }
        if (InlineControl* control = objects.ControlAt(i)) {
            // A control's bottom rests on the text bottom, or on the baseline when SitsOnBaseline,
            // which lifts it by Descent.
            const int top = clampCoordinate(static_cast<long long>(textBottom) - clampCoordinate(control->Height()) -
                                            (control->SitsOnBaseline() ? shape.Descent : 0) - scroll);
            if (printing)
                control->DrawForPrint(canvas, penX, top);
            else if (control->HasWindowControl())
                control->PlaceWindow(penX, top);
            penX = clampCoordinate(static_cast<long long>(penX) + clampCoordinate(control->Width()));
            ++i;
            continue;
        }
        // A chunk ends at the line's end, the next object, the end of the font run or
        // MaxDrawnChunk bytes, whichever comes first.
        int chunkEnd = std::min({end, objects.NextIndex(), i + MaxDrawnChunk});
        if (run) chunkEnd = std::min(chunkEnd, i + FontRuns.BytesToNextRun(i, PosCount));
        bool selected = false;
        if (selecting) {
            // The selection edges split chunks. With i=5, selFrom=8, selTo=12 and chunkEnd=20, the
            // pieces are 5..8 plain, 8..12 selected, then 12..20 plain.
            if (i < selFrom)
                chunkEnd = static_cast<int>(std::min<long long>(chunkEnd, selFrom));
            else if (i < selTo) {
                chunkEnd = static_cast<int>(std::min<long long>(chunkEnd, selTo));
                selected = true;
            }
        }
        // A chunk holds at least one byte, so the loop always moves forward.
        chunkEnd = std::max(chunkEnd, i + 1);
        const std::string_view chunk = text.substr(static_cast<size_t>(i), static_cast<size_t>(chunkEnd - i));
        FontDescription font = run ? static_cast<const FontDescription&>(run->RunFont()) : FontDescription{};
        const TColor textColour = font.color;
        // Selected text takes the document's back colour as its font colour. The original colour
        // still goes to drawText as textColour.
        if (selected) font.color = document->BackColor;
        canvas.selectFont(font);
        int shift = 0;
        if (run && !IsPreformatted()) {
            // Superscript rises by a third of the run height. Subscript drops by half the descent
            // plus one. Preformatted text is never shifted.
            if (run->ScriptShift == ScriptSuperscript)
                shift = -(run->RunHeight() / 3);
            else if (run->ScriptShift == ScriptSubscript)
                shift = run->Descent() / 2 + 1;
        }
        const int overhang = run ? run->Overhang() : 0;
        // Preformatted text is clipped to the line's box across the paint width.
        if (IsPreformatted()) canvas.pushClip({x, lineTop - scroll, x + indents.PaintWidth, textBottom - scroll});
        canvas.drawText(penX - overhang / 2, baseline - scroll + shift, chunk, selected, textColour);
        if (IsPreformatted()) canvas.restoreClip();
        // The pen advances by extent minus overhang, matching how layout measures text, while the
        // text itself is drawn half an overhang to the left.
        penX = clampCoordinate(static_cast<long long>(penX) + canvas.textExtent(chunk) - overhang);
        i = chunkEnd;
    }
}

}  // namespace tarnivel
