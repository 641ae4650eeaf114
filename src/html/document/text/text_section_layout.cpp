#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

#include "html/document/extraction/readable_markers.h"
#include "html/document/model/coordinate_limits.h"
#include "html/document/model/indent_manager.h"
#include "html/document/model/layout_scratch.h"
#include "html/document/model/object_cursor.h"
#include "html/document/model/section_list.h"
#include "html/document/text/text_section.h"
#include "html/document/text/wide_breaks.h"
#include "text/display_columns.h"

namespace tarnivel {

namespace {

// The bytes a line may break at: a space, and the markers of the objects in the text.
constexpr std::array<std::uint8_t, 256> BreakBytes = [] {
    std::array<std::uint8_t, 256> breaks{};
    for (int b = 0; b < 256; ++b) breaks[b] = b == ' ' || isObjectMarker(static_cast<char>(b)) ? 1 : 0;
    return breaks;
}();

// The bytes between the words a table column is measured by.
bool separatesWords(char c) { return c == 0 || c == ImageMarker || c == ' '; }

int clampToInt(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN / 2, INT_MAX / 2)); }

int controlWidth(const InlineControl& c) { return clampCoordinate(c.Width()); }
int controlHeight(const InlineControl& c) { return clampCoordinate(c.Height()); }

}  // namespace

// A layout gathers a section's lines in the scratch buffers its document's layout lends and
// copies them at their exact size when done.
class TSection::LineGathering {
public:
    LineGathering(TSection& section, LayoutScratch& scratch) : section_(section), lease_(scratch) {
        LineBuffers& b = lease_.buffers();
        b.lines.clear();
        b.shapes.clear();
        section_.LineList.swap(b.lines);
        section_.lineShapes_.swap(b.shapes);
    }
    ~LineGathering() {
        LineBuffers& b = lease_.buffers();
        section_.LineList.swap(b.lines);
        section_.lineShapes_.swap(b.shapes);
        settle(section_.LineList, b.lines);
        if (keptSoleShape(b.shapes))
            std::vector<ShapeSpan>().swap(section_.lineShapes_);
        else
            settle(section_.lineShapes_, b.shapes);
    }
    LineGathering(const LineGathering&) = delete;
    LineGathering& operator=(const LineGathering&) = delete;

private:
    // Beyond this many entries a buffer is given back rather than kept for the next section.
    static constexpr std::size_t KeptEntries = 1 << 14;
    // Lines that all share one shape leave it in the section, and `shapes` empty.
    bool keptSoleShape(std::vector<ShapeSpan>& shapes) {
        if (shapes.size() != 1) return false;
        section_.soleShape_ = shapes.front().Shape;
        shapes.clear();
        return true;
    }
    // `list` takes the gathered entries with no spare room; `gathered` is left empty.
    template <class T>
    static void settle(std::vector<T>& list, std::vector<T>& gathered) {
        if (list.capacity() == gathered.size())
            list.assign(gathered.begin(), gathered.end());
        else
            std::vector<T>(gathered.begin(), gathered.end()).swap(list);
        gathered.clear();
        if (gathered.capacity() > KeptEntries) std::vector<T>().swap(gathered);
    }

    TSection& section_;
    LayoutScratch::Lease lease_;
};

struct TSection::LineBuilder {
    RunFontSelector& fonts;
    IndentManager& indents;
    int y = 0;
    int floatHeight = 0;
    std::vector<InlineImage*> pending;
};

bool TSection::BreaksWideText() const {
    return GridColumnWidth() > 0 && !IsPreformatted();
}

int TSection::Clearance(const IndentManager& indents, int y) const {
    if (ClearMode == ClearNone) return 0;
    const auto [left, right] = indents.ClearBelow();
    const int l = left - y - 1;
    const int r = right - y - 1;
    switch (ClearMode) {
        case ClearLeft: return std::max(0, l);
        case ClearRight: return std::max(0, r);
        default: return std::max({0, l, r});
    }
}

int TSection::FitCount(Canvas& canvas, int start, int width, IndentManager* indents, int y,
                       std::vector<InlineImage*>* pendingFloats, int& floatHeight) {
    RunFontSelector fonts(canvas);
    return FitCount(fonts, TFontList::Cursor(FontRuns, start), start, width, indents, y, pendingFloats, floatHeight);
}

int TSection::FitCount(RunFontSelector& fonts, TFontList::Cursor runs, int start, int width, IndentManager* indents,
                       int y, std::vector<InlineImage*>* pendingFloats, int& floatHeight) {
    if (start < 0 || start >= PosCount) return 0;
    Canvas& canvas = fonts.canvas();
    ObjectCursor objects(InlineImages(), InlineControls(), start);
    const std::string_view text(TextBytes);
    long long used = 0;
    bool lineEmpty = true;
    int i = start;
    while (i < PosCount) {
        objects.SkipTo(i);
        if (InlineImage* image = objects.ImageAt(i)) {
            if (image->IsFloating()) {
                if (indents) {
                    if (lineEmpty) {
                        indents->UpdateFloat(y, *image);
                        image->FloatTop = y - DocTop;
                        used += image->BoxWidth + image->SideSpace;
                        floatHeight = std::max(floatHeight, image->BoxHeight);
                    } else if (pendingFloats) {
                        pendingFloats->push_back(image);
                    }
                }
                ++i;
                if (used > width) break;
            } else {
                used += image->BoxWidth;
                if (used > width) break;
                ++i;
                lineEmpty = false;
            }
            continue;
        }
        if (InlineControl* control = objects.ControlAt(i)) {
            used += controlWidth(*control);
            if (used > width) break;
            ++i;
            lineEmpty = false;
            continue;
        }
        // A text chunk: to the end of the run or the next object.
        const TFontObj* run = runs.At(i);
        int chunkEnd = std::min(PosCount, objects.NextIndex());
        if (run) {
            chunkEnd = std::min(chunkEnd, std::max(i, runs.End(PosCount)));
            fonts.Select(*run);
        }
        chunkEnd = std::max(chunkEnd, i + 1);
        const std::string_view chunk = text.substr(static_cast<size_t>(i), static_cast<size_t>(chunkEnd - i));
        const int overhang = run ? run->Overhang() : 0;
        // extent - overhang <= room  <=>  extent <= room + overhang
        const Canvas::Fit fit = canvas.fitText(chunk, clampToInt(width - used + overhang));
        if (fit.count < static_cast<int>(chunk.size())) {
            i += std::max(fit.count, 0);
            break;
        }
        used += fit.extent - overhang;
        lineEmpty = false;
        i = chunkEnd;
    }
    return i - start;
}

int TSection::StretchWidth(Canvas& canvas, int start, int count, bool dropTrailingSpaces) {
    RunFontSelector fonts(canvas);
    return StretchWidth(fonts, start, count, dropTrailingSpaces);
}

int TSection::StretchWidth(RunFontSelector& fonts, int start, int count, bool dropTrailingSpaces) {
    start = std::clamp(start, 0, PosCount);
    count = std::clamp(count, 0, PosCount - start);
    if (dropTrailingSpaces)
        while (count > 1 && TextBytes[static_cast<size_t>(start + count - 1)] == ' ') --count;
    ObjectCursor objects(InlineImages(), InlineControls(), start);
    TFontList::Cursor runs(FontRuns, start);
    const int end = start + count;
    long long width = 0;
    for (int i = start; i < end;) {
        objects.SkipTo(i);
        if (InlineImage* image = objects.ImageAt(i)) {
            if (!image->IsFloating()) width += image->BoxWidth;
            ++i;
            continue;
        }
        if (InlineControl* control = objects.ControlAt(i)) {
            width += controlWidth(*control);
            ++i;
            continue;
        }
        // Text up to the next object; an object never stands at i here.
        const int textEnd = std::min(end, objects.NextIndex());
        width += TextWidth(fonts, runs, i, textEnd);
        i = textEnd;
    }
    return clampCoordinate(width);
}

long long TSection::TextWidth(RunFontSelector& fonts, TFontList::Cursor& runs, int i, int end) {
    const std::string_view text(TextBytes);
    Canvas& canvas = fonts.canvas();
    long long width = 0;
    while (i < end) {
        const TFontObj* run = runs.At(i);
        int chunkEnd = end;
        if (run) {
            chunkEnd = std::min(chunkEnd, std::max(i, runs.End(PosCount)));
            fonts.Select(*run);
        }
        chunkEnd = std::max(chunkEnd, i + 1);
        width += canvas.textExtent(text.substr(static_cast<size_t>(i), static_cast<size_t>(chunkEnd - i))) -
                 (run ? run->Overhang() : 0);
        i = chunkEnd;
    }
    return width;
}

void TSection::CompleteLine(LineBuilder& b, TFontList::Cursor runs, int start, int count) {
    LineRec line;
    LineShape shape;
    const int end = start + count;
    bool hasText = false;
    for (int i = start; i < end && !hasText; ++i) hasText = !isObjectMarker(TextBytes[static_cast<size_t>(i)]);
    if (hasText) {
        runs.At(start);
        for (int r = std::max(0, runs.Number()); r < FontRuns.size() && FontRuns[r].RunStart < end; ++r) {
            shape.LineHeight = std::max(shape.LineHeight, FontRuns[r].RunHeight());
            shape.Descent = std::max(shape.Descent, FontRuns[r].Descent());
        }
    }
    // Only the objects standing in the line raise it: they are visited, not every byte.
    ObjectCursor objects(InlineImages(), InlineControls(), start);
    for (int i = objects.NextIndex(); i < end; objects.SkipTo(i + 1), i = objects.NextIndex()) {
        if (const InlineImage* image = objects.ImageAt(i)) {
            const int h = image->BoxHeight;
            const int d = h - shape.LineHeight;
            switch (image->ImageAlign) {
                case AlignTop: shape.GapBelow = std::max(shape.GapBelow, d); break;
                case AlignMiddle:
                    shape.GapBelow = std::max(shape.GapBelow, d / 2);
                    shape.GapAbove = std::max(shape.GapAbove, d - d / 2);
                    break;
                case AlignBottom: shape.GapAbove = std::max(shape.GapAbove, h + shape.Descent - shape.LineHeight); break;
                default: break;  // floats take no room in the line
            }
        } else if (const InlineControl* control = objects.ControlAt(i)) {
            const int h = controlHeight(*control);
            shape.GapAbove = std::max(shape.GapAbove, control->SitsOnBaseline() ? h + shape.Descent - shape.LineHeight
                                                                               : h - shape.LineHeight);
        }
    }
    line.FirstChar = start;
    line.LineLen = count;
    const int left = b.indents.LeftLimitAt(b.y);
    switch (TextAlign) {
        case AlignTextCentre: {
            const long long right = b.indents.RightLimitAt(b.y);
            line.LineIndent = clampCoordinate(
                std::max<long long>(left, (left + right - StretchWidth(b.fonts, start, count, true)) / 2));
            break;
        }
        case AlignTextRight:
            line.LineIndent = clampCoordinate(static_cast<long long>(b.indents.RightLimitAt(b.y)) -
                                              StretchWidth(b.fonts, start, count, true));
            break;
        default: line.LineIndent = left; break;
    }
    const int full = shape.FullHeight();
    BlockHeight = clampCoordinate(static_cast<long long>(BlockHeight) + full);
    b.y = clampCoordinate(static_cast<long long>(b.y) + full);
    shape.LineExtent = std::max(full, b.floatHeight);
    for (InlineImage* image : b.pending) {
        // Floats met after text on a line that ended before them belong to a later line.
        if (image->TextIndex >= end) continue;
        b.indents.UpdateFloat(b.y, *image);
        image->FloatTop = b.y - DocTop;
        shape.LineExtent = std::max(shape.LineExtent, clampCoordinate(static_cast<long long>(full) + image->BoxHeight));
    }
    b.pending.clear();
    AddLine(line, shape);
}

int TSection::LayOut(Canvas& canvas, LayoutScratch& scratch, int y, IndentManager& indents, int& maxWidth,
                     int& counter) {
    DocTop = y;
    FirstPos = counter;
    BlockHeight = 0;
    LineList.clear();
    lineShapes_.clear();
    paintedX_.reset();
    PosCount = static_cast<int>(TextBytes.size());
    indents.SetLevel(y, NestLevel);
    if (PosCount == 0) {
        BlockHeight = PaintHeight = Clearance(indents, y);
        maxWidth = 0;
        if (ItemKind != PlainSection && GridColumnWidth() > 0) {
            // On a character grid an empty list item keeps a line for its marker, as text-mode
            // browsers show one.
            LeftEdge = indents.LeftLimitAt(y + BlockHeight);
            LineShape shape;
            shape.LineHeight = shape.LineExtent = canvas.textMetrics().height;
            AddLine(LineRec{0, 0, LeftEdge}, shape);
            BlockHeight = PaintHeight = BlockHeight + shape.LineHeight;
        }
        return BlockHeight;
    }
    LeftEdge = indents.LeftLimitAt(y);
    maxWidth = indents.FlowWidth;
    FontRuns.Measure(canvas);
    SizeImages(canvas);
    for (auto& image : InlineImages()) maxWidth = std::max(maxWidth, clampCoordinate(static_cast<long long>(image->BoxWidth) + IndentPx));
    for (InlineControl* control : InlineControls())
        if (control->HasWindowControl())
            maxWidth = std::max(maxWidth, clampCoordinate(static_cast<long long>(controlWidth(*control)) + IndentPx));
    for (auto& image : InlineImages()) image->FloatTop = 0;

    const std::string_view text(TextBytes);
    auto isBreak = [&](int i) { return BreakBytes[static_cast<unsigned char>(text[static_cast<size_t>(i)])] != 0; };
    const bool wideBreaks = BreaksWideText();
    const PageEncoding encoding = TextEncoding();
    // From here on only this section selects fonts on the canvas.
    RunFontSelector fonts(canvas);
    LineBuilder b{fonts, indents, y, 0, {}};
    LineGathering gathering(*this, scratch);
    const int clearance = Clearance(indents, y);
    if (clearance > 0) {
        LineShape clear;
        clear.LineHeight = clear.LineExtent = clearance;
        AddLine(LineRec{}, clear);
        BlockHeight += clearance;
        b.y += clearance;
    }
    int p = 0;
    TFontList::Cursor lineRuns(FontRuns, 0);
    while (p < PosCount) {
        lineRuns.At(p);
        const int width = IsPreformatted() ? 32000
                                           : clampCoordinate(static_cast<long long>(indents.RightLimitAt(b.y)) -
                                                             indents.LeftLimitAt(b.y));
        b.floatHeight = 0;
        b.pending.clear();
        int n = std::max(1, FitCount(fonts, lineRuns, p, width, &indents, b.y, &b.pending, b.floatHeight));
        const int rest = PosCount - p;
        if (n >= rest) {
            n = rest;
        } else if (text[static_cast<size_t>(p + n - 1)] == ' ') {
            while (p + n < PosCount && text[static_cast<size_t>(p + n)] == ' ') ++n;
        } else if (isObjectMarker(text[static_cast<size_t>(p + n)])) {
            // The line ends just before the object.
        } else {
            int k = n - 1;
            while (k > 0 && !isBreak(p + k)) --k;
            // The line ends after the last space or object in reach, or at a later break between
            // wide characters.
            int end = k > 0 ? p + k + 1 : -1;
            if (wideBreaks) end = std::max(end, LastWideBreak(text, encoding, p, p + n));
            if (end > p) {
                n = end - p;
            } else if (wideBreaks && indents.BreaksLongWords) {
                // The word breaks where the line ends, after one character at least; when it
                // ended there, the spaces after it stay on the line.
                n = std::max(n, static_cast<int>(characterLength(text, static_cast<size_t>(p), encoding)));
                while (p + n < PosCount && text[static_cast<size_t>(p + n)] == ' ') ++n;
            } else {
                // No break in reach: the whole word, and the spaces after it, wider than the line.
                while (p + n < PosCount && !isBreak(p + n)) ++n;
                const int wide = wideBreaks ? NextWideBreak(text, encoding, p, p + n) : -1;
                if (wide > p)
                    n = wide - p;
                else
                    while (p + n < PosCount && text[static_cast<size_t>(p + n)] == ' ') ++n;
            }
        }
        CompleteLine(b, lineRuns, p, n);
        p += n;
    }
    counter = FirstPos + PosCount;
    if (NestLevel > 0) BlockHeight = std::max(BlockHeight, indents.LevelFloatBottom() - DocTop);
    PaintHeight = std::max(BlockHeight, indents.FloatsBottom() - DocTop);
    return BlockHeight;
}

void TSection::MeasureWidths(Canvas& canvas, int& minWidth, int& maxWidth) {
    minWidth = maxWidth = 0;
    if (PosCount == 0) return;
    FontRuns.Measure(canvas);
    long long floats = 0;
    SizeImages(canvas);
    for (auto& image : InlineImages()) {
        if (image->IsFloating())
            floats += image->BoxWidth + image->SideSpace;
        else
            minWidth = std::max(minWidth, image->BoxWidth);
    }
    RunFontSelector fonts(canvas);
    // The pieces come in text order: in a section without objects, as nearly all are, one walk
    // over the runs measures them all. Advances add up on every canvas, so there, unless a font
    // overhangs, the whole width is the sum of the pieces' and the separators' widths.
    const bool textOnly = InlineImages().empty() && InlineControls().empty();
    const bool summed = textOnly && !FontRuns.AnyOverhang();
    long long whole = 0;
    TFontList::Cursor pieceRuns(FontRuns, 0);
    const auto addPiece = [&](int from, int to) {
        const long long width =
            textOnly ? TextWidth(fonts, pieceRuns, from, to) : StretchWidth(fonts, from, to - from, false);
        if (summed) whole += width;
        minWidth = std::max(minWidth, clampCoordinate(width));
    };
    // Most separators are a space or two in the run of the word before them: they are counted,
    // and measured as that run's space.
    int spaceRun = -1;
    long long spaceWidth = 0;
    const auto addSeparators = [&](int from, int to, bool onlySpaces) {
        const TFontObj* run = pieceRuns.At(from);
        if (!onlySpaces || !run || to > pieceRuns.End(PosCount)) {
            whole += TextWidth(fonts, pieceRuns, from, to);
            return;
        }
        if (spaceRun != pieceRuns.Number()) {
            spaceRun = pieceRuns.Number();
            spaceWidth = TextWidth(fonts, pieceRuns, from, from + 1);
        }
        whole += spaceWidth * (to - from);
    };
    const std::string_view text(TextBytes);
    const bool wideBreaks = BreaksWideText();
    const PageEncoding encoding = TextEncoding();
    for (int i = 0; i < PosCount;) {
        int start = i;
        bool onlySpaces = true;
        for (; i < PosCount && separatesWords(text[static_cast<size_t>(i)]); ++i)
            onlySpaces = onlySpaces && text[static_cast<size_t>(i)] == ' ';
        if (summed && i > start) addSeparators(start, i, onlySpaces);
        start = i;
        while (i < PosCount && !separatesWords(text[static_cast<size_t>(i)])) ++i;
        // A word of wide text is as narrow as its widest piece between breaks.
        for (int q = wideBreaks ? NextWideBreak(text, encoding, start, i) : -1; q > start;
             start = q, q = NextWideBreak(text, encoding, q, i))
            addPiece(start, q);
        if (i > start) addPiece(start, i);
    }
    const int stretch = summed ? clampCoordinate(whole) : StretchWidth(fonts, 0, PosCount, false);
    maxWidth = clampCoordinate(floats + stretch + IndentPx);
    minWidth = clampCoordinate(minWidth + floats + IndentPx);
}

void TSection::SizeImages(Canvas& canvas) {
    const int gridColumn = GridColumnWidth();
    for (auto& image : InlineImages()) {
        if (OwnerDocument) {
            const TFontObj* run = FontRuns.RunAtIndex(image->TextIndex);
            if (run) image->LayOut(*OwnerDocument, canvas, *run);
            if (run && gridColumn > 0) {
                // On a character grid a picture is its text: as wide as that, one line high, and
                // a float a column apart from the text beside it.
                const auto columns = static_cast<long long>(
                    displayColumns(ReadableImageText(*image), TextEncoding()));
                image->BoxWidth = clampCoordinate(columns * gridColumn);
                image->BoxHeight = run->RunHeight();
                image->SideSpace = gridColumn;
            }
        }
        image->BoxWidth = clampCoordinate(image->BoxWidth);
        image->BoxHeight = clampCoordinate(image->BoxHeight);
        image->SideSpace = clampCoordinate(image->SideSpace);
    }
}

}  // namespace tarnivel
