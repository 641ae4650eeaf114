// Tables: rows, TD and TH cells, captions, and text that stands between cells.
#include <exception>

#include "html/document/model/section_list.h"
#include "html/document/tables/table.h"
#include "html/reader/builder/alignment.h"
#include "html/reader/builder/html_parser.h"
#include "html/reader/builder/tag_attributes.h"
#include "html/reader/scanner/value_text.h"

namespace tarnivel {
namespace {

constexpr TSymbolSet CellTerminators{hsTableEnd, hsTd, hsTdEnd, hsTr, hsTh, hsThEnd, hsCaption, hsCaptionEnd};

std::uint8_t CellVAlign(TVerticalAlign align) { return static_cast<std::uint8_t>(align); }

}  // namespace

// What a table remembers while its rows are read.
struct THtmlParser::TableFrame {
    int fontDepth = 1;
    FontStyles styleFlags = 0;
    TTextAlign paragraphAlign = AlignTextLeft;
    TCell* outerCell = nullptr;
    std::unique_ptr<ThtmlTable> table;
    std::unique_ptr<TCellList> row;
    bool rowStarted = false;
    std::optional<TTextAlign> rowAlign;
    TVerticalAlign rowVAlign = TVerticalAlign::Middle;
    std::unique_ptr<TCellObj> cell;  // the cell whose flow is the current cell
};

bool THtmlParser::SkipFlattenedTableTag() {
    if (flattenedTables_ == 0 || !CellTerminators.Contains(scanner_.CurSymbol)) return false;
    if (scanner_.CurSymbol == hsTableEnd) --flattenedTables_;
    scanner_.NextSymbol();
    return true;
}

void THtmlParser::RestoreCellState(const TableFrame& frame) {
    if (inLink_) EndLink();
    fonts_.TruncateTo(frame.fontDepth);
    styleFlags_ = frame.styleFlags;
}

// A cell joins its row only when the next cell, row, caption or the table's end arrives.
void THtmlParser::FinishCell(TableFrame& frame) {
    if (!currentCell_) return;
    CloseSection();
    if (frame.cell) frame.row->Add(std::move(frame.cell));
    currentCell_ = nullptr;
}

void THtmlParser::StartTableCell(TableFrame& frame) {
    const bool header = scanner_.CurSymbol == hsTh;
    RestoreCellState(frame);
    FinishCell(frame);
    paragraphAlign_ = frame.rowAlign.value_or(header ? AlignTextCentre : AlignTextLeft);
    if (header) {
        styleFlags_ |= fsBold;
    } else {
        styleFlags_ &= static_cast<FontStyles>(~fsBold);
    }
    paragraphAlign_ = ReadParagraphAlign(scanner_.Attributes, paragraphAlign_);
    const TVerticalAlign vAlign = ReadVerticalAlign(scanner_.Attributes, frame.rowVAlign);
    frame.cell =
        std::make_unique<TCellObj>(&document_, ReadTableCellAttributes(scanner_.Attributes), CellVAlign(vAlign));
    currentCell_ = &frame.cell->Cell;
    scanner_.SkipBlanks();
    scanner_.NextSymbol();
    // A paragraph at the top of a cell makes no space; it only aligns.
    if (scanner_.CurSymbol == hsP) {
        paragraphAlign_ = ReadParagraphAlign(scanner_.Attributes, paragraphAlign_);
        scanner_.NextSymbol();
    }
    frame.rowStarted = true;
    ParseBody(CellTerminators);
}

void THtmlParser::StartTableRow(TableFrame& frame) {
    if (inLink_) EndLink();
    if (frame.rowStarted) {
        FinishCell(frame);
        frame.table->AddRow(std::move(frame.row));
    }
    // The first TR of a table begins the row made with the table, which holds no cell yet.
    frame.row = std::make_unique<TCellList>(ReadTableRowAttributes(scanner_.Attributes));
    frame.rowStarted = true;
    frame.rowAlign = ReadCellAlign(scanner_.Attributes);
    frame.rowVAlign = ReadVerticalAlign(scanner_.Attributes, TVerticalAlign::Middle);
    scanner_.NextSymbol();
}

void THtmlParser::ParseCaption(TableFrame& frame) {
    RestoreCellState(frame);
    FinishCell(frame);
    if (const TAttribute* align = FindAttribute(scanner_.Attributes, hsAlign))
        frame.table->CaptionOnTop = LowerAscii(align->Text) != "bottom";
    currentCell_ = &frame.table->Caption->Cell;
    paragraphAlign_ = AlignTextCentre;
    scanner_.NextSymbol();
    ParseBody(CellTerminators);
    CloseSection();
    currentCell_ = nullptr;
    if (scanner_.CurSymbol == hsCaptionEnd) scanner_.NextSymbol();
}

// Reads the symbol after </TABLE> itself. Beyond the nesting limit a TABLE opens nothing: its
// cell and row tags are skipped and its content flows on where it stands.
void THtmlParser::ParseTable(int level) {
    if (!CanNestDeeper()) {
        ++flattenedTables_;
        scanner_.NextSymbol();
        return;
    }
    if (inLink_) EndLink();
    TableFrame frame;
    frame.fontDepth = fonts_.Count();
    frame.styleFlags = styleFlags_;
    frame.paragraphAlign = paragraphAlign_;
    frame.outerCell = currentCell_;
    CloseSection();
    currentCell_ = nullptr;

    // A table still open when an error ends the parse is not attached; the document keeps it
    // among its dropped sections, so that anchors inside it never dangle; the section being
    // filled stays in its cell.
    struct Unwinding {
        THtmlParser& parser;
        TableFrame& frame;
        int exceptions = std::uncaught_exceptions();
        ~Unwinding() {
            if (std::uncaught_exceptions() <= exceptions) return;
            if (parser.currentCell_) parser.CloseSection();
            parser.currentCell_ = frame.outerCell;
            if (frame.cell) frame.row->Add(std::move(frame.cell));
            if (frame.table) {
                frame.table->AddRow(std::move(frame.row));
                parser.document_.DroppedSections.push_back(std::move(frame.table));
            }
        }
    } unwinding{*this, frame};

    frame.table = std::make_unique<ThtmlTable>(&document_, level, frame.outerCell, paragraphAlign_,
                                               ReadTableAttributes(scanner_.Attributes));
    frame.row = std::make_unique<TCellList>();
    EnterLevel();
    scanner_.NextSymbol();
    while (scanner_.CurSymbol != hsTableEnd && scanner_.CurSymbol != hsEndOfInput) {
        switch (scanner_.CurSymbol) {
            case hsText:
                // Text between cells stands before the table in the flow outside. A cell is still
                // open only when a </BODY> inside it ended its content: it ends here and keeps
                // its text and anchors.
                FinishCell(frame);
                currentCell_ = frame.outerCell;
                ParseBody(CellTerminators);
                CloseSection();
                currentCell_ = nullptr;
                break;
            case hsTd:
            case hsTh:
                StartTableCell(frame);
                break;
            case hsTdEnd:
            case hsThEnd:
                FinishCell(frame);
                scanner_.NextSymbol();
                break;
            case hsTr:
                StartTableRow(frame);
                break;
            case hsCaption:
                ParseCaption(frame);
                break;
            default:
                scanner_.NextSymbol();
                break;
        }
    }
    RestoreCellState(frame);
    FinishCell(frame);
    frame.table->AddRow(std::move(frame.row));
    currentCell_ = frame.outerCell;
    AddToCell(std::move(frame.table));
    styleFlags_ = frame.styleFlags;
    paragraphAlign_ = frame.paragraphAlign;
    LeaveLevel();
    scanner_.NextSymbol();
}

}  // namespace tarnivel
