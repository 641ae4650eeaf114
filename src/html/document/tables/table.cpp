#include "html/document/tables/table.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "html/document/model/block_sections.h"
#include "html/document/model/cell.h"
#include "html/document/model/coordinate_limits.h"
#include "html/document/model/section_list.h"

namespace tarnivel {

namespace {

constexpr int MaxGivenSize = MaxCoordinate / 64;

bool sameName(std::string_view text, std::string_view upperName) {
    if (text.size() != upperName.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != upperName[i]) return false;
    }
    return true;
}

// value + 1, at most `limit`, for a value that may be anything the page wrote.
int plusOneAtMost(int value, int limit) { return static_cast<int>(std::min<long long>(value + 1LL, limit)); }

}  // namespace

ThtmlTable::ThtmlTable(TSectionList* document, int level, TCell* parentCell, int alignment,
                       const TableAttributes& attributes)
    : Caption(std::make_unique<TCellObj>(document, TableCellAttributes{}, VAlignTop)),
      TableAlign(static_cast<std::uint8_t>(
          alignment >= TableAlignLeft && alignment <= TableAlignRight ? alignment : TableAlignLeft)),
      NestLevel(level),
      ParentCell(parentCell) {
    OwnerDocument = document;
    if (attributes.Align) {
        if (sameName(*attributes.Align, "CENTER")) {
            TableAlign = TableAlignCentre;
        } else if (sameName(*attributes.Align, "LEFT")) {
            TableAlign = TableAlignLeft;
            Floating = true;
        } else if (sameName(*attributes.Align, "RIGHT")) {
            TableAlign = TableAlignRight;
            Floating = true;
        }
    }
    if (attributes.BgColor) {
        HasOwnBackground = true;
        OwnBackground = *attributes.BgColor;
    }
    if (attributes.Border) HasBorder = *attributes.Border > 0;
    if (attributes.CellPadding && *attributes.CellPadding >= 0)
        CellPadding = plusOneAtMost(*attributes.CellPadding, MaxCellPadding);
    if (attributes.CellSpacing && *attributes.CellSpacing >= 0)
        CellSpacing = plusOneAtMost(*attributes.CellSpacing, MaxCellSpacing);
    if (attributes.Width) {
        if (!attributes.WidthPercent) {
            WidthAttr = std::clamp(*attributes.Width, -MaxGivenSize, MaxGivenSize);
        } else {
            WidthPercent = true;
            if (*attributes.Width >= 1 && *attributes.Width <= 100) WidthAttr = *attributes.Width;
        }
    }
    if (attributes.BorderColor) {
        BorderColorGiven = true;
        BorderColor = *attributes.BorderColor;
    }
    if (attributes.HSpace) HSpace = static_cast<int>(std::min<long long>(MaxHSpace, std::llabs(*attributes.HSpace)));
    if (!HasBorder) --CellPadding;
}

ThtmlTable::~ThtmlTable() = default;

void ThtmlTable::Initialize(bool printing) {
    if (const int column = GridColumnWidth(); column > 0) {
        // On a character grid, a framed table's cells stand " | " apart and "| " in from the
        // frame, and a frameless table's one column apart.
        CellSpacing = HasBorder ? column : 0;
        CellPadding = HasBorder ? column : column / 2;
    }
    if (!printing && !HasOwnBackground && ParentCell && ParentCell->HasOwnBackground) {
        HasOwnBackground = true;
        OwnBackground = ParentCell->OwnBackground;
    }
    if (Initialized) return;
    // Set first: a table refused for its columns must not be expanded again on the next call.
    Initialized = true;
    // The rows each entry covers while the spans are normalised; a placeholder standing for
    // the further columns of a cell covers the cell's rows.
    std::vector<std::vector<int>> rowSpans(Rows.size());
    for (size_t j = 0; j < Rows.size(); ++j) {
        TCellList& row = *Rows[j];
        long long columns = 0;
        for (auto& cell : row.Cells) {
            if (!cell) {
                ++columns;
                continue;
            }
            if (!cell->Cell.HasOwnBackground && row.HasOwnBackground) {
                cell->Cell.HasOwnBackground = true;
                cell->Cell.OwnBackground = row.OwnBackground;
            }
            if (cell->GivenWidth > 0 && !cell->GivenPercent) HasPixelWidths = true;
            if (!cell->Cell.HasOwnBackground && HasOwnBackground) {
                cell->Cell.HasOwnBackground = true;
                cell->Cell.OwnBackground = OwnBackground;
            }
            columns += std::max(cell->ColSpan, 1);
        }
        // Refused before expanding, so that a huge COLSPAN costs nothing.
        if (columns > MaxColumns) {
            tooManyColumns_ = true;
            ColumnCount = static_cast<int>(std::min<long long>(columns, MaxCoordinate));
            return;
        }
        std::vector<std::unique_ptr<TCellObj>> expanded;
        expanded.reserve(static_cast<size_t>(columns));
        std::vector<int>& spans = rowSpans[j];
        spans.reserve(static_cast<size_t>(columns));
        for (auto& cell : row.Cells) {
            const int span = cell ? std::max(cell->ColSpan, 1) : 1;
            const int rowSpan = cell ? cell->RowSpan : 0;
            expanded.push_back(std::move(cell));
            spans.push_back(rowSpan);
            for (int k = 1; k < span; ++k) {
                expanded.push_back(nullptr);
                spans.push_back(rowSpan);
            }
        }
        row.Cells = std::move(expanded);
    }

    // Row spans: the rows below a spanning cell get placeholders in its column.
    const int rowCount = static_cast<int>(Rows.size());
    int widest = 0;
    for (auto& row : Rows) widest = std::max(widest, row->Count());
    for (int i = 0; i < widest; ++i) {
        for (int j = 0; j < rowCount; ++j) {
            TCellList& row = *Rows[static_cast<size_t>(j)];
            if (row.Count() <= i) continue;
            int& span = rowSpans[static_cast<size_t>(j)][static_cast<size_t>(i)];
            span = std::min(span, rowCount - j);
            if (TCellObj* cell = row.Cells[static_cast<size_t>(i)].get()) cell->RowSpan = span;
            for (int k = 1; k < span; ++k) {
                TCellList& below = *Rows[static_cast<size_t>(j + k)];
                std::vector<int>& belowSpans = rowSpans[static_cast<size_t>(j + k)];
                // A shorter row is padded, so that the placeholder stands in the spanning column.
                if (below.Count() < i) {
                    below.Cells.resize(static_cast<size_t>(i));
                    belowSpans.resize(static_cast<size_t>(i), 0);
                }
                below.Cells.insert(below.Cells.begin() + i, nullptr);
                belowSpans.insert(belowSpans.begin() + i, 0);
                if (below.Count() > MaxColumns) {
                    tooManyColumns_ = true;
                    ColumnCount = below.Count();
                    return;
                }
                widest = std::max(widest, below.Count());
            }
        }
    }
    ColumnCount = widest;
}

std::unique_ptr<TSectionBase> ThtmlTable::CloneInto(TSectionList& target) const {
    auto copy = std::make_unique<ThtmlTable>(&target, NestLevel, nullptr, TableAlign, TableAttributes{});
    CopyBaseInto(*copy);
    copy->Rows.reserve(Rows.size());
    for (const auto& row : Rows) copy->Rows.push_back(row->CloneFor(target));
    copy->Caption = Caption->CloneFor(target);
    copy->Initialized = Initialized;
    copy->HasBorder = HasBorder;
    copy->CaptionOnTop = CaptionOnTop;
    copy->GridIndent = GridIndent;
    copy->TableIndent = TableIndent;
    copy->Floating = Floating;
    copy->ColumnCount = ColumnCount;
    copy->ColumnsWidth = ColumnsWidth;
    copy->TableWidth = TableWidth;
    copy->WidthAttr = WidthAttr;
    copy->WidthPercent = WidthPercent;
    copy->HasPixelWidths = HasPixelWidths;
    copy->CaptionHeight = CaptionHeight;
    copy->RowsHeight = RowsHeight;
    copy->CellPadding = CellPadding;
    copy->CellSpacing = CellSpacing;
    copy->CaptionMinWidth = CaptionMinWidth;
    copy->ColWidths = ColWidths;
    copy->ColPercents = ColPercents;
    copy->HSpace = HSpace;
    copy->tooManyColumns_ = tooManyColumns_;
    // A printed table has no background colours and no border colour.
    return copy;
}

void ThtmlTable::ApplyDefaultFonts() {
    measured_ = false;
    reuseNextLayout_ = false;
    Caption->Cell.ApplyDefaultFonts();
    for (auto& row : Rows)
        for (auto& cell : row->Cells)
            if (cell) cell->Cell.ApplyDefaultFonts();
}

void ThtmlTable::MeasureWidths(Canvas& canvas, int& minWidth, int& maxWidth) {
    minWidth = maxWidth = 0;
    Initialize(IsPrinting(*this, canvas));
    // Refused by its own layout, inside its own flow: an enclosing table must not be dropped
    // with it, so measuring does not raise.
    if (tooManyColumns_) return;
    MeasureColumns(canvas);
    minWidth = clampCoordinate(static_cast<long long>(totalMin_) + CellSpacing);
    maxWidth = clampCoordinate(static_cast<long long>(totalMax_) + CellSpacing);
    if (!WidthPercent) {
        // A grid's width is all there is: a width in pixels may not push the table past it.
        if (GridColumnWidth() == 0) minWidth = std::max(minWidth, WidthAttr);
        maxWidth = std::max(maxWidth, WidthAttr);
    }
    int captionMax = 0;
    Caption->Cell.MeasureWidths(canvas, CaptionMinWidth, captionMax);
    minWidth = std::max(minWidth, CaptionMinWidth);
    maxWidth = std::max(maxWidth, CaptionMinWidth);
}

}  // namespace tarnivel
