/*
 * Lays out, paints and answers hit tests for one flow of sections stacked top to bottom. Add binds
 * each section to the flow's document before it computes its spacing. LayOut places the sections
 * from a starting Y and numbers their text positions from a shared counter. It records DocTop,
 * FirstPos and PosCount, which the lookups by Y and by position rely on. Layout measures indents
 * from X 0 and painting moves their edges to the paint position, so the records made in layout are
 * read again wherever the flow is drawn.
 */
#include "html/document/model/cell.h"

#include <algorithm>

#include "html/document/model/coordinate_limits.h"
#include "html/document/model/process_error.h"
#include "html/document/model/section_list.h"
#include "html/document/text/text_section.h"

namespace tarnivel {

TCell::TCell(TSectionList* document) : OwnerDocument(document), Indents(std::make_unique<IndentManager>()) {}

TCell::~TCell() = default;

// Each copy is made for `target` and then joins this flow's own document through Add.
void TCell::CloneInto(TSectionList& target, const TCell& source) {
    BaseSize = source.BaseSize;
    for (const auto& section : source.Sections) Add(section->CloneInto(target));
}

void TCell::Add(std::unique_ptr<TSectionBase> section) {
    if (!section) return;
    TSectionBase& added = *section;
    Sections.push_back(std::move(section));
    TSection* const text = added.AsText();
    // An empty preformatted line still makes a line.
    if (text && text->IsPreformatted() && text->PosCount == 0) text->AppendText(" ");
    added.OwnerDocument = OwnerDocument;
    // A section made before it had a document shares the document's fonts from now on.
    if (text && OwnerDocument) text->InternFonts(OwnerDocument->Fonts);
    // Last, so that the spacing reads the default font size of the document just assigned; without
    // a document it is 12.
    added.RecalcSpacing();
}

void TCell::ApplyDefaultFonts() {
    for (auto& section : Sections) section->ApplyDefaultFonts();
}

void TCell::ReportProcessError(const std::string& message) {
    if (OwnerDocument) OwnerDocument->Host().ShowError(message);
}

// Each section is laid out at y plus the height so far, and counter advances by the positions it
// takes. The result is at least the distance to the lowest float or closed level: y 100, sections
// 50 high and a float ending at 180 give 80.
int TCell::LayOut(Canvas& canvas, LayoutScratch& scratch, int y, int width, int& maxWidth, int& counter) {
    y = clampCoordinate(y);
    width = clampCoordinate(width);
    Indents->Clear();
    Indents->Reset(0, width);
    Indents->FlowWidth = width;
    Indents->BreaksLongWords = BreaksLongWords;
    LayoutWidth = width;
    DocTop = y;
    FirstPos = counter;
    maxWidth = 0;
    int height = 0;
    // i advances only when the section stays, because an erase shifts the next section into slot
    // i.
    for (size_t i = 0; i < Sections.size();) {
        const int counterBefore = counter;
        int sectionMax = 0;
        try {
            height = clampCoordinate(static_cast<long long>(height) +
                                     Sections[i]->LayOut(canvas, scratch, clampCoordinate(static_cast<long long>(y) + height),
                                                         *Indents, sectionMax, counter));
        } catch (const EProcessError& e) {
            // The section is dropped; the positions it may have taken are given back so that the
            // sections after it keep theirs.
            counter = counterBefore;
            ReportProcessError(e.what());
            // The dropped section is handed to the document rather than destroyed here.
            if (OwnerDocument) OwnerDocument->DroppedSections.push_back(std::move(Sections[i]));
            Sections.erase(Sections.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        maxWidth = std::max(maxWidth, sectionMax);
        ++i;
    }
    PosCount = counter - FirstPos;
    return std::max(height, Indents->FloatsBottom() - y);
}

void TCell::MeasureWidths(Canvas& canvas, int& minWidth, int& maxWidth) {
    minWidth = 0;
    maxWidth = 0;
    for (auto& section : Sections) {
        int mn = 0, mx = 0;
        section->MeasureWidths(canvas, mn, mx);
        minWidth = std::max(minWidth, mn);
        maxWidth = std::max(maxWidth, mx);
    }
}

int TCell::Draw(Canvas& canvas, const Rect& clip, int paintWidth, int x, int y) {
    x = clampCoordinate(x);
    y = clampCoordinate(y);
    // The records from layout are kept; only the edges move to the paint position, since record
    // offsets are measured from them.
    Indents->Reset(x, x + LayoutWidth);
    Indents->PaintWidth = paintWidth;
    for (auto& section : Sections) y = clampCoordinate(section->Draw(canvas, clip, *Indents, x, y));
    return y;
}

// Sums BlockHeight from DocTop in 64 bits: with DocTop 0 and heights 20 and 30, y 25 falls in the
// second section, whose top is 20.
TCell::SectionAtY TCell::FindSectionAtY(int y) const {
    long long top = DocTop;
    for (size_t i = 0; i < Sections.size(); ++i) {
        const long long bottom = top + Sections[i]->BlockHeight;
        if (bottom > y) return {Sections[i].get(), clampCoordinate(top), static_cast<int>(i)};
        top = bottom;
    }
    return {};
}

bool TCell::LinkAtPoint(Canvas& canvas, int x, int y, TUrlTarget& link, InlineControl*& control) {
    x = clampCoordinate(x);
    y = clampCoordinate(y);
    link.Clear();
    control = nullptr;
    long long top = DocTop;
    for (auto& section : Sections) {
        // A point must lie within the section's painted height, while the next top still advances
        // by the block height; the section is given y relative to its own top.
        if (top <= y && y < top + section->PaintHeight &&
            section->LinkAtPoint(canvas, x, static_cast<int>(y - top), link, control))
            return true;
        top += section->BlockHeight;
    }
    return false;
}

int TCell::PositionAtPoint(Canvas& canvas, int x, int y, int& caretX, int& caretY, int& caretHeight, TCell*& cell) {
    x = clampCoordinate(x);
    y = clampCoordinate(y);
    const SectionAtY found = FindSectionAtY(y);
    if (!found.section) return -1;
    const int position = found.section->PositionAtPoint(canvas, x, y - found.top, caretX, caretY, caretHeight, cell);
    if (position < 0) return -1;
    // The section answers relative to its top, so the caret is moved back into flow coordinates; a
    // nested flow that set cell keeps it.
    caretY += found.top;
    if (!cell) cell = this;
    return position;
}

int TCell::SearchFrom(int from, std::string_view pattern, bool matchCase) {
    for (auto& section : Sections) {
        const int found = section->SearchFrom(from, pattern, matchCase);
        if (found >= 0) return found;
    }
    return -1;
}

bool TCell::PointOfPosition(Canvas& canvas, int position, int& x, int& y) {
    for (auto& section : Sections)
        if (section->PointOfPosition(canvas, position, x, y)) return true;
    return false;
}

bool TCell::CharAtPosition(int position, char& ch, TSectionBase*& section) {
    // The upper bound is inclusive, so the position just past the flow's last one is still passed
    // to the sections.
    if (position < FirstPos || position > FirstPos + PosCount) return false;
    for (auto& s : Sections)
        if (s->CharAtPosition(position, ch, section)) return true;
    return false;
}

}  // namespace tarnivel
