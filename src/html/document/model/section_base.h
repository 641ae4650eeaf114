#pragma once

#include <memory>
#include <string_view>

#include "html/document/model/url_target.h"
#include "platform/canvas.h"
#include "platform/geometry.h"
#include "text/page_encoding.h"

namespace tarnivel {

class IndentManager;
class LayoutScratch;
class InlineControl;
class TCell;
class ThtmlTable;
class TSection;
class TSectionList;

// A block of a document. Every operation a document performs is a walk over its sections that
// asks each one through these virtual operations (declared in this order in every kind).
class TSectionBase {
public:
    TSectionBase() = default;
    virtual ~TSectionBase() = default;
    TSectionBase(const TSectionBase&) = delete;
    TSectionBase& operator=(const TSectionBase&) = delete;

    TSectionList* OwnerDocument = nullptr;  // set when the section joins a flow
    int BlockHeight = 0;                    // height taken in the flow
    int PaintHeight = 0;                    // height to paint: more when floats reach below
    int DocTop = 0;                         // document Y of the top
    int FirstPos = 0;                       // document position of the first character
    int PosCount = 0;                       // positions spanned; 0 without text

    // The encoding of the document's bytes (code page 936 before the section joins one).
    PageEncoding TextEncoding() const;
    // The document's GridColumnWidth: pixels a column of a character grid takes, or 0.
    int GridColumnWidth() const;

    // A copy of the same kind for another document (printing). The base copies BlockHeight;
    // every kind overrides it to keep its own type and fields.
    virtual std::unique_ptr<TSectionBase> CloneInto(TSectionList& target) const;
    // Adds the selected part of the section to the document's ActiveCollector.
    virtual void CollectSelection();
    // Lays the section out at document Y; returns the height taken in the flow. `maxWidth`
    // receives the width the section would like; `counter` is the running document position.
    virtual int LayOut(Canvas& canvas, LayoutScratch& scratch, int y, IndentManager& indents, int& maxWidth,
                       int& counter);
    // Paints at X, Y (document Y); returns the Y of the section's bottom.
    virtual int Draw(Canvas& canvas, const Rect& clip, IndentManager& indents, int x, int y);
    // Y is relative to the section's top. Reports a link or a form control under the point.
    virtual bool LinkAtPoint(Canvas& canvas, int x, int y, TUrlTarget& link, InlineControl*& control);
    // Y is relative to the section's top; the caret Y it reports is too. -1 when none.
    virtual int PositionAtPoint(Canvas& canvas, int x, int y, int& caretX, int& caretY,
                                int& caretHeight, TCell*& cell);
    virtual int SearchFrom(int from, std::string_view pattern, bool matchCase);
    virtual bool PointOfPosition(Canvas& canvas, int position, int& x, int& y);
    virtual bool CharAtPosition(int position, char& ch, TSectionBase*& section);
    virtual void ApplyDefaultFonts();
    virtual void RecalcSpacing();
    virtual void MeasureWidths(Canvas& canvas, int& minWidth, int& maxWidth);
    // The section as text or as a table, for the walks that treat those kinds apart (cheaper than
    // a cast on every section); none for other kinds.
    virtual TSection* AsText() { return nullptr; }
    virtual ThtmlTable* AsTable() { return nullptr; }

protected:
    // What every CloneInto copies from the base.
    void CopyBaseInto(TSectionBase& copy) const { copy.BlockHeight = BlockHeight; }
};

}  // namespace tarnivel
