#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "html/document/model/indent_manager.h"
#include "html/document/model/section_base.h"
#include "platform/canvas.h"
#include "platform/colour.h"

namespace tarnivel {

class LayoutScratch;
class TSectionList;

// One vertical flow of sections with its own indents: the document body, or the contents of a
// table cell or caption.
class TCell {
public:
    // `document` may be none for a flow that is not (yet) in a document.
    explicit TCell(TSectionList* document);
    virtual ~TCell();
    TCell(const TCell&) = delete;
    TCell& operator=(const TCell&) = delete;

    std::vector<std::unique_ptr<TSectionBase>> Sections;
    TSectionList* OwnerDocument = nullptr;
    int BaseSize = 12;  // default font size in points; meaningful in the document
    int DocTop = 0;
    int FirstPos = 0;
    int PosCount = 0;
    std::unique_ptr<IndentManager> Indents;
    bool HasOwnBackground = false;
    TColor OwnBackground = clWhite;
    // The width of the last layout; painting resets the indents to it.
    int LayoutWidth = 0;
    // Set by a table squeezed below its cells' longest words (see IndentManager::BreaksLongWords).
    bool BreaksLongWords = false;

    int Count() const { return static_cast<int>(Sections.size()); }

    // Copies BaseSize and every section of `source` into this flow, bound to `target`.
    void CloneInto(TSectionList& target, const TCell& source);
    // Appends a section; a missing one is ignored.
    void Add(std::unique_ptr<TSectionBase> section);
    void ApplyDefaultFonts();
    int LayOut(Canvas& canvas, LayoutScratch& scratch, int y, int width, int& maxWidth, int& counter);
    void MeasureWidths(Canvas& canvas, int& minWidth, int& maxWidth);
    int Draw(Canvas& canvas, const Rect& clip, int paintWidth, int x, int y);

    struct SectionAtY {
        TSectionBase* section = nullptr;
        int top = 0;
        int index = -1;
    };
    // The first section whose bottom lies below y; no section when y is below the last.
    SectionAtY FindSectionAtY(int y) const;

    bool LinkAtPoint(Canvas& canvas, int x, int y, TUrlTarget& link, InlineControl*& control);
    int PositionAtPoint(Canvas& canvas, int x, int y, int& caretX, int& caretY, int& caretHeight,
                        TCell*& cell);
    int SearchFrom(int from, std::string_view pattern, bool matchCase);
    bool PointOfPosition(Canvas& canvas, int position, int& x, int& y);
    bool CharAtPosition(int position, char& ch, TSectionBase*& section);
    // The selected part of this flow, into the document's ActiveCollector.
    void CollectSelection();

protected:
    // Reports the message of a section that could not be laid out.
    void ReportProcessError(const std::string& message);
};

}  // namespace tarnivel
