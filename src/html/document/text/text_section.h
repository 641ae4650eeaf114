#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "html/document/extraction/text_markers.h"
#include "html/document/model/inline_control.h"
#include "html/document/model/inline_image.h"
#include "html/document/model/section_base.h"
#include "html/document/model/url_target.h"
#include "html/document/text/font_run.h"
#include "html/document/text/my_font.h"

namespace tarnivel {

// How tall a laid-out line stands. Consecutive lines of a section nearly always share one, so
// a section keeps them once per change (see TSection::ShapeOfLine) instead of once per line.
struct LineShape {
    int GapAbove = 0;    // extra pixels above the text (tall images and controls)
    int GapBelow = 0;    // extra pixels below the text
    int LineHeight = 0;  // the largest font height among the runs the line touches
    int LineExtent = 0;  // height including floating images started by this line
    int Descent = 0;     // the largest descent among the runs the line touches

    int FullHeight() const { return GapAbove + LineHeight + GapBelow; }
    bool operator==(const LineShape&) const = default;
};

// One laid-out line of a text section; one line of the plain text. A huge page lays out
// hundreds of thousands of them, so a line holds only what differs from line to line.
struct LineRec {
    int FirstChar = 0;   // index in TextBytes of the line's first byte
    int LineLen = 0;     // bytes on the line
    int LineIndent = 0;  // X of the text from the flow's left edge
};

enum TItemKind : std::uint8_t { PlainSection = 0, OrderedItem = 1, UnorderedItem = 2, DefinitionItem = 3 };
enum TTextAlign : std::uint8_t { AlignTextLeft = 1, AlignTextCentre = 2, AlignTextRight = 3 };
enum TClearMode : std::uint8_t { ClearNone = 0, ClearLeft = 1, ClearRight = 2, ClearAll = 3 };

// A paragraph piece: its bytes, the fonts over them, the images and controls standing in them
// and, after layout, its lines.
class TSection : public TSectionBase {
public:
    // `styleFlags` are the reader's style flags in force, widening the font's style. With the
    // `pool` of the document it will join, the section shares the document's font at once.
    TSection(int level, int justify, const TUrlTarget* link, const TMyFont& font, FontStyles styleFlags = 0,
             FontPool* pool = nullptr);
    ~TSection() override;

    std::string TextBytes;  // its size is PosCount
    TFontList FontRuns;
    // The images and controls standing in the text, in text order; the forms own the controls.
    const std::vector<std::unique_ptr<InlineImage>>& InlineImages() const { return (objects_ ? *objects_ : NoObjects).Images; }
    const std::vector<InlineControl*>& InlineControls() const { return (objects_ ? *objects_ : NoObjects).Controls; }
    int NestLevel = 0;
    int IndentPx = 0;  // NestLevel x 35
    int ItemNumber = 0;
    std::vector<LineRec> LineList;
    // The shape of LineList[k]; k must be a line of the last layout.
    const LineShape& ShapeOfLine(size_t k) const;
    // X where LineList[k] was last painted; 0 until the section is painted after its layout.
    int PaintedX(size_t k) const;
    // The font of the list marker: the section's first font, taking the document's defaults.
    const TMyFont& MarkerFont() const { return markerFont_->Font; }
    TItemKind ItemKind = PlainSection;
    std::uint8_t TextAlign = AlignTextLeft;
    std::uint8_t ClearMode = ClearNone;
    int LeftEdge = 0;  // the flow's left indent at the section's top, set by layout

    // Runs and marker take the fonts of the pool (the document's) equal to their own.
    void InternFonts(FontPool& pool);
    // Makes a section that holds nothing, and was never laid out, what the constructor makes at
    // its level: out of any flow, with this alignment, link and font.
    void Restart(int justify, const TUrlTarget* link, const TMyFont& font, FontStyles styleFlags, FontPool* pool);

    // ---- filling (the reader) ----
    // A new run at the end of the text; `shift` is the reader's sub/superscript state.
    void StartFontRun(const TSectionList& document, const TMyFont& font, FontStyles styleFlags = 0,
                      TScriptShift shift = ScriptNormal);
    // StartFontRun; the new run's link is the given one when `isHref`, else none.
    void StartLinkRun(bool isHref, const TSectionList& document, const TMyFont& font,
                      const TUrlTarget& link, FontStyles styleFlags = 0, TScriptShift shift = ScriptNormal);
    // Places an image at the end of the text (one ImageMarker byte).
    InlineImage* InsertImage(std::unique_ptr<InlineImage> image);
    // Places a control with a window or a picture at the end of the text (one ControlMarker byte).
    void InsertControl(InlineControl& control);
    // An empty section becomes one space, so that an empty line keeps its height. Returns TextAlign.
    int PadEmpty();

    // ---- section operations ----
    std::unique_ptr<TSectionBase> CloneInto(TSectionList& target) const override;
    void CollectSelection() override;  // with the text collectors
    int LayOut(Canvas& canvas, LayoutScratch& scratch, int y, IndentManager& indents, int& maxWidth,
               int& counter) override;
    int Draw(Canvas& canvas, const Rect& clip, IndentManager& indents, int x, int y) override;
    bool LinkAtPoint(Canvas& canvas, int x, int y, TUrlTarget& link, InlineControl*& control) override;
    int PositionAtPoint(Canvas& canvas, int x, int y, int& caretX, int& caretY, int& caretHeight,
                        TCell*& cell) override;
    int SearchFrom(int from, std::string_view pattern, bool matchCase) override;
    bool PointOfPosition(Canvas& canvas, int position, int& x, int& y) override;
    bool CharAtPosition(int position, char& ch, TSectionBase*& section) override;
    void ApplyDefaultFonts() override;
    void MeasureWidths(Canvas& canvas, int& minWidth, int& maxWidth) override;
    TSection* AsText() override { return this; }
    virtual void AppendText(std::string_view text);

    // Preformatted sections are never wrapped, keep every space, draw without script shift and
    // clip to the flow's paint width.
    virtual bool IsPreformatted() const { return false; }
    // Lines may also break between wide characters: wrapped text of a page laid out for a
    // character grid.
    bool BreaksWideText() const;

    // Width of `count` bytes from `start`: text extents less overhang per run, non-floating
    // images and controls; floating images add nothing. Trailing spaces are dropped first when
    // asked (never the last byte).
    int StretchWidth(Canvas& canvas, int start, int count, bool dropTrailingSpaces);

    // Index of the line holding the byte at `index`, or -1.
    int LineOfIndex(int index) const;

protected:
    // Copies the text-section fields (not the lines) into a section made by a kind's CloneInto.
    void CopySectionInto(TSection& copy, TSectionList& target) const;
    // Appends bytes as they are; grows PosCount.
    void AppendBytes(std::string_view bytes);
    // Paints the list marker on the first line: x0 is LeftEdge plus the paint X, y the bottom of
    // the line's text (document Y). List items override it.
    virtual void DrawMarker(Canvas& /*canvas*/, int /*x0*/, int /*y*/, const LineShape& /*line*/) {}

    // The height a clearing break needs at y.
    int Clearance(const IndentManager& indents, int y) const;
    // How many bytes from `start` fit in `width`; registers floats met while the line is empty
    // (at y) and collects the others into pendingFloats. floatHeight receives the tallest float
    // registered. Without `indents`, floats are not handled.
    int FitCount(Canvas& canvas, int start, int width, IndentManager* indents, int y,
                 std::vector<InlineImage*>* pendingFloats, int& floatHeight);

    // Settles the size of every image, held within the coordinate bound.
    void SizeImages(Canvas& canvas);

    InlineImage* ImageAtIndex(int index) const;
    InlineControl* ControlAtIndex(int index) const;

private:
    // Few sections hold an image or a control, and a huge page has tens of thousands of
    // sections: their lists are made with the first object.
    struct InlineObjects {
        std::vector<std::unique_ptr<InlineImage>> Images;
        std::vector<InlineControl*> Controls;
    };
    static const InlineObjects NoObjects;
    std::unique_ptr<InlineObjects> objects_;
    InlineObjects& Objects();

    // Lines from FromLine up to the next entry's FromLine have this shape.
    struct ShapeSpan {
        int FromLine = 0;
        LineShape Shape;
    };
    std::vector<ShapeSpan> lineShapes_;

public:
    // Where a layout gathers a paragraph's lines before they are copied at their exact size
    // (see LayoutScratch).
    struct LineBuffers {
        std::vector<LineRec> lines;
        std::vector<ShapeSpan> shapes;
    };

private:
    // The shape of every line when they all share one, as most sections' lines do: the spans
    // are kept for two shapes or more only, so that such a section holds no list of them.
    LineShape soleShape_;
    SharedFontRef markerFont_;
    std::optional<int> paintedX_;  // the X of the last paint since the last layout

    // The first font run, and the marker font taken from it.
    void StartFirstRun(const TUrlTarget* link, const TMyFont& font, FontStyles styleFlags, FontPool* pool);
    void AddLine(const LineRec& line, const LineShape& shape);
    class LineGathering;
    struct LineBuilder;
    void CompleteLine(LineBuilder& b, TFontList::Cursor runs, int start, int count);
    // FitCount and StretchWidth within a pass that selects fonts only through `fonts`; `runs`
    // stands at or before `start`.
    int FitCount(RunFontSelector& fonts, TFontList::Cursor runs, int start, int width, IndentManager* indents,
                 int y, std::vector<InlineImage*>* pendingFloats, int& floatHeight);
    int StretchWidth(RunFontSelector& fonts, int start, int count, bool dropTrailingSpaces);
    // Width of the bytes [i, end), where no object stands, a chunk per run; `runs` stands at or
    // before i and is left at the run of the last chunk.
    long long TextWidth(RunFontSelector& fonts, TFontList::Cursor& runs, int i, int end);
    void DrawLine(Canvas& canvas, const LineRec& line, const LineShape& shape, int lineTop, const IndentManager& indents, int x, bool printing);
};

}  // namespace tarnivel
