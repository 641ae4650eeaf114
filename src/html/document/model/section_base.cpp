/*
 * Gives a section with no text its default behaviour. Layout takes the fixed BlockHeight and no
 * positions, drawing only records the section's top, and every query about links, points,
 * positions, characters or search reports nothing. TextEncoding and GridColumnWidth read the owner
 * document and fall back to defaults while the section has none.
 */
#include "html/document/model/section_base.h"

#include "html/document/model/indent_manager.h"
#include "html/document/model/section_list.h"

namespace tarnivel {

PageEncoding TSectionBase::TextEncoding() const {
    return OwnerDocument ? OwnerDocument->Encoding : PageEncoding::CodePage936;
}

int TSectionBase::GridColumnWidth() const { return OwnerDocument ? OwnerDocument->GridColumnWidth : 0; }

std::unique_ptr<TSectionBase> TSectionBase::CloneInto(TSectionList& /*target*/) const {
    auto copy = std::make_unique<TSectionBase>();
    CopyBaseInto(*copy);
    return copy;
}

void TSectionBase::CollectSelection() {}

int TSectionBase::LayOut(Canvas& /*canvas*/, LayoutScratch& /*scratch*/, int /*y*/, IndentManager& indents,
                         int& maxWidth, int& counter) {
    // The counter is not advanced, because such a section spans no positions and the next section
    // starts at the same one.
    FirstPos = counter;
    PaintHeight = BlockHeight;
    // The section asks for the whole width of the flow.
    maxWidth = indents.FlowWidth;
    return BlockHeight;
}

int TSectionBase::Draw(Canvas& /*canvas*/, const Rect& /*clip*/, IndentManager& /*indents*/, int /*x*/, int y) {
    DocTop = y;
    return y + BlockHeight;
}

bool TSectionBase::LinkAtPoint(Canvas&, int, int, TUrlTarget&, InlineControl*&) { return false; }

int TSectionBase::PositionAtPoint(Canvas&, int, int, int&, int&, int&, TCell*&) { return -1; }

int TSectionBase::SearchFrom(int, std::string_view, bool) { return -1; }

bool TSectionBase::PointOfPosition(Canvas&, int, int&, int&) { return false; }

bool TSectionBase::CharAtPosition(int, char&, TSectionBase*&) { return false; }

// This is a virtual call, so kinds that override RecalcSpacing get their own version here.
void TSectionBase::ApplyDefaultFonts() { RecalcSpacing(); }

void TSectionBase::RecalcSpacing() {}

void TSectionBase::MeasureWidths(Canvas&, int& minWidth, int& maxWidth) {
    minWidth = 0;
    maxWidth = 0;
}

}  // namespace tarnivel
