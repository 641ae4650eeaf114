#include "html/document/extraction/readable_text.h"

#include <algorithm>
#include <cstring>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "html/document/extraction/readable_markers.h"
#include "html/document/extraction/text_grid.h"
#include "html/document/model/block_sections.h"
#include "html/document/model/horz_line.h"
#include "html/document/model/section_list.h"
#include "html/document/tables/table.h"
#include "html/document/text/text_section.h"
#include "text/display_columns.h"

namespace tarnivel {
namespace {

// The index of the first object marker in bytes[from, end), or end. Lines hold few objects, if any:
// the C library's search passes the text a vector at a time.
int NextObjectMarker(std::string_view bytes, int from, int end) {
    if (from >= end) return end;
    const char* begin = bytes.data() + from;
    auto length = static_cast<std::size_t>(end - from);
    for (const char marker : {ControlMarker, ImageMarker}) {
        if (const void* found = std::memchr(begin, marker, length))
            length = static_cast<std::size_t>(static_cast<const char*>(found) - begin);
    }
    return from + static_cast<int>(length);
}

using Pieces = std::vector<GridPiece>;

// Columns beyond this are held here: a hostile page cannot make lines of millions of spaces.
constexpr long long MaxColumn = 10000;

std::int64_t Units(long long pixels) { return static_cast<std::int64_t>(pixels) * GridUnitsPerPixel; }

// Empty rows at either end of a flow are dropped, and runs of them inside become one.
void TidyEmptyRows(std::vector<GridRow>& rows) {
    std::size_t kept = 0;
    for (GridRow& row : rows) {
        if (row.Text.empty() && (kept == 0 || rows[kept - 1].Text.empty())) continue;
        if (&rows[kept] != &row) rows[kept] = std::move(row);
        ++kept;
    }
    if (kept > 0 && rows[kept - 1].Text.empty()) --kept;
    rows.resize(kept);
}

// Walks the laid-out sections of a flow and places their text as pieces on the grid. X values
// are pixels from the left of the outermost flow walked; tops are the document's.
class ReadableWalk {
public:
    ReadableWalk(int columnWidth, PageEncoding encoding)
        : columnWidth_(std::max(columnWidth, 1)), encoding_(encoding) {}

    void Flow(TCell& flow, long long flowX, Pieces& out) {
        // Sections without text learn their top only when painted: the flow's layout stacks
        // them, and so does this walk.
        long long top = flow.DocTop;
        for (auto& section : flow.Sections) {
            if (TSection* text = section->AsText())
                Text(*text, flowX, out);
            else if (ThtmlTable* table = section->AsTable())
                Table(*table, flowX, out);
            else if (dynamic_cast<TParagraphSpace*>(section.get()) || dynamic_cast<THeadingSpace*>(section.get()) ||
                     dynamic_cast<THorzLine*>(section.get()))
                Gap(top, section->BlockHeight, out);
            top += section->BlockHeight;
        }
    }

    // The rows of one flow on its own, columns counted from the flow's left edge.
    std::vector<GridRow> FlowRows(TCell& flow) {
        Pieces pieces;
        Flow(flow, 0, pieces);
        std::vector<GridRow> rows = ComposeRows(pieces, encoding_);
        TidyEmptyRows(rows);
        return rows;
    }

    // The grid column of pixel X, and the columns a text takes.
    int Column(long long x) const {
        if (x <= 0) return 0;
        return static_cast<int>(std::min((x + columnWidth_ / 2) / columnWidth_, MaxColumn));
    }
    int Columns(std::string_view text) const { return static_cast<int>(displayColumns(text, encoding_)); }
    PageEncoding Encoding() const { return encoding_; }

private:
    // Vertical space and rules: an empty row where they stand.
    static void Gap(long long top, int height, Pieces& out) {
        if (height > 0) out.push_back({Units(top), Units(height), 0, {}});
    }

    void Text(TSection& section, long long flowX, Pieces& out);
    void Table(ThtmlTable& table, long long flowX, Pieces& out);

    const int columnWidth_;
    const PageEncoding encoding_;
};

void ReadableWalk::Text(TSection& section, long long flowX, Pieces& out) {
    const std::string_view bytes(section.TextBytes);
    const int stored = static_cast<int>(bytes.size());
    const std::string marker = ReadableListMarker(section);
    std::size_t nextImage = 0;
    std::size_t nextControl = 0;
    long long top = section.DocTop;
    // A text area shows its lines one above the other, standing in its line at column `offset`.
    struct Area {
        int offset;
        std::vector<std::string> lines;
        int height;
    };
    std::vector<Area> areas;
    std::string text;

    for (std::size_t k = 0; k < section.LineList.size(); ++k) {
        const LineRec& line = section.LineList[k];
        const LineShape& shape = section.ShapeOfLine(k);
        const long long textTop = top + shape.GapAbove;
        const std::int64_t rowHeight = Units(std::max(shape.LineHeight, 1));
        text.clear();
        areas.clear();
        // The columns of text[0, counted), counted only when a text area needs them.
        std::size_t counted = 0;
        int countedColumns = 0;
        const int end = std::min(stored, line.FirstChar + line.LineLen);
        for (int i = std::max(line.FirstChar, 0); i < end; ++i) {
            const char c = bytes[static_cast<std::size_t>(i)];
            if (c == ImageMarker) {
                auto& images = section.InlineImages();
                while (nextImage < images.size() && images[nextImage]->TextIndex < i) ++nextImage;
                if (nextImage == images.size() || images[nextImage]->TextIndex != i) continue;
                const InlineImage& image = *images[nextImage];
                std::string alt = ReadableImageText(image);
                if (alt.empty()) continue;
                if (image.IsFloating())
                    out.push_back({Units(static_cast<long long>(section.DocTop) + image.FloatTop), rowHeight,
                                   Column(flowX + image.FloatOffset), std::move(alt)});
                else
                    text += alt;
            } else if (c == ControlMarker) {
                auto& controls = section.InlineControls();
                while (nextControl < controls.size() && controls[nextControl]->TextIndex < i) ++nextControl;
                if (nextControl == controls.size() || controls[nextControl]->TextIndex != i) continue;
                std::vector<std::string> shown = ReadableControlText(*controls[nextControl]);
                if (shown.size() == 1) {
                    text += shown.front();
                } else if (!shown.empty()) {
                    int width = 0;
                    for (auto& row : shown) {
                        TrimRight(row);
                        width = std::max(width, Columns(row));
                    }
                    countedColumns += Columns(std::string_view(text).substr(counted));
                    counted = text.size();
                    areas.push_back({countedColumns, std::move(shown), controls[nextControl]->Height()});
                    text.append(static_cast<std::size_t>(width), ' ');
                }
            } else {
                // The bytes up to the next object, at once.
                const int stretchEnd = NextObjectMarker(bytes, i + 1, end);
                text.append(bytes.substr(static_cast<std::size_t>(i), static_cast<std::size_t>(stretchEnd - i)));
                i = stretchEnd - 1;
            }
        }
        TrimRight(text);

        // Layout placed centred and right-aligned lines already; on the grid their X is exact.
        const int column = Column(flowX + line.LineIndent);
        if (k == 0 && !marker.empty()) {
            const int markerColumn =
                std::min(column, Column(flowX + section.LeftEdge)) - static_cast<int>(marker.size()) - 1;
            out.push_back({Units(textTop), rowHeight, std::max(markerColumn, 0), marker});
        }
        for (Area& area : areas) {
            // The area's last line shares the line's text row, as the box's bottom shares its
            // baseline; the lines before it fill the space the box takes above.
            const long long boxTop = textTop + shape.LineHeight - area.height;
            const std::int64_t rows = static_cast<std::int64_t>(area.lines.size());
            const std::int64_t pitch = std::max<std::int64_t>((Units(textTop) - Units(boxTop)) / rows, 1);
            for (std::int64_t r = 0; r < rows; ++r)
                out.push_back({Units(textTop) - (rows - 1 - r) * pitch, r + 1 == rows ? rowHeight : pitch,
                               column + area.offset,
                               std::move(area.lines[static_cast<std::size_t>(r)])});
        }
        // Leading spaces (of preformatted text, or standing for a text area; a byte and a column
        // each) become the column.
        const std::size_t indent = std::min(text.find_first_not_of(' '), text.size());
        out.push_back({Units(textTop), rowHeight, column + static_cast<int>(indent),
                       std::string(std::string_view(text).substr(indent))});
        top += shape.FullHeight();
    }
}

// One table's text on the grid, built in steps: the cells' blocks of lines and the grid slots
// each cell covers, where each column's text starts, the row band each line stands in, then the
// lines of the bands with the frame's rules and bars when the table has a border.
class TableText {
public:
    TableText(ReadableWalk& walk, ThtmlTable& table)
        : walk_(walk), table_(table), rows_(static_cast<int>(table.Rows.size())), framed_(table.HasBorder),
          gap_(framed_ ? 3 : 1) {
        for (const auto& row : table.Rows) columns_ = std::max(columns_, row->Count());
    }

    bool Empty() const { return rows_ == 0 || columns_ == 0; }

    // The table's lines, each a piece at column 0 with its top and height.
    Pieces Lines() {
        GatherBlocks();
        PlaceColumns();
        SortIntoBands();
        for (int b = 0; b < rows_; ++b) {
            if (framed_) Emit(Units(rowTop_[static_cast<std::size_t>(b)]), 1, Rule(b));
            Pieces& band = bands_[static_cast<std::size_t>(b)];
            const GridRows groups = GroupIntoRows(band, true);
            if (groups.Count() == 0 && framed_)
                Emit(Units(rowTop_[static_cast<std::size_t>(b)]),
                     Units(std::max(table_.Rows[static_cast<std::size_t>(b)]->RowHeight, 1)), FramedRow(b));
            for (std::size_t r = 0; r < groups.Count(); ++r) {
                GridLine text(walk_.Encoding(), FramedRow(b));
                for (std::size_t k = groups.Starts[r]; k < groups.Starts[r + 1]; ++k)
                    text.Place(band[groups.Order[k]].Column, band[groups.Order[k]].Text);
                const GridPiece& first = band[groups.First[r]];
                Emit(first.Top, first.Height, text.Take());
            }
        }
        if (framed_) Emit(Units(rowTop_[static_cast<std::size_t>(rows_)]) - 1, 1, Rule(rows_));
        return std::move(lines_);
    }

private:
    struct Block {
        int row, column, rowSpan, columnSpan;
        std::vector<GridRow> lines;
        int width = 0;
    };

    const TCellObj*& Owner(int r, int c) { return owners_[static_cast<std::size_t>(r) * columns_ + c]; }
    int Start(int column) const { return start_[static_cast<std::size_t>(column)]; }

    // Which cell covers each slot of the grid, spans included, and each cell's lines.
    void GatherBlocks() {
        owners_.assign(static_cast<std::size_t>(rows_) * columns_, nullptr);
        for (int r = 0; r < rows_; ++r) {
            const TCellList& row = *table_.Rows[static_cast<std::size_t>(r)];
            for (int c = 0; c < row.Count(); ++c) {
                TCellObj* cell = row.Cells[static_cast<std::size_t>(c)].get();
                if (!cell) continue;
                const int rowSpan = std::clamp(cell->RowSpan, 1, rows_ - r);
                const int columnSpan = std::clamp(cell->ColSpan, 1, columns_ - c);
                for (int rr = r; rr < r + rowSpan; ++rr)
                    for (int cc = c; cc < c + columnSpan; ++cc)
                        if (!Owner(rr, cc)) Owner(rr, cc) = cell;
                if (!cell->HasContent()) continue;
                Block block{r, c, rowSpan, columnSpan, walk_.FlowRows(cell->Cell)};
                for (const GridRow& line : block.lines) block.width = std::max(block.width, walk_.Columns(line.Text));
                blocks_.push_back(std::move(block));
            }
        }
    }

    // Where each column's text starts, in characters from the table's left: at its laid-out X,
    // and beyond the widest text of the cells before it with a gap (" | " when framed).
    void PlaceColumns() {
        std::vector<long long> pixelX(static_cast<std::size_t>(columns_) + 1, 0);
        for (int c = 0; c < columns_; ++c)
            pixelX[static_cast<std::size_t>(c) + 1] =
                pixelX[static_cast<std::size_t>(c)] +
                (c < static_cast<int>(table_.ColWidths.size()) ? table_.ColWidths[static_cast<std::size_t>(c)] : 0);
        start_.assign(static_cast<std::size_t>(columns_) + 1, framed_ ? 2 : 0);
        for (int m = 1; m <= columns_; ++m) {
            int& at = start_[static_cast<std::size_t>(m)];
            at = std::max(Start(m - 1) + gap_, Start(0) + walk_.Column(pixelX[static_cast<std::size_t>(m)]));
            for (const Block& block : blocks_)
                if (block.column + block.columnSpan == m) at = std::max(at, Start(block.column) + block.width + gap_);
            at = static_cast<int>(std::min<long long>(at, MaxColumn));
        }
        lineWidth_ = Start(columns_) - (framed_ ? 1 : gap_);
    }

    // Every line of a cell goes to the row band it stands in.
    void SortIntoBands() {
        rowTop_.assign(static_cast<std::size_t>(rows_) + 1, 0);
        rowTop_[0] = static_cast<long long>(table_.DocTop) + (table_.CaptionOnTop ? table_.CaptionHeight : 0);
        for (int r = 0; r < rows_; ++r)
            rowTop_[static_cast<std::size_t>(r) + 1] =
                rowTop_[static_cast<std::size_t>(r)] + table_.Rows[static_cast<std::size_t>(r)]->RowHeight;
        bands_.assign(static_cast<std::size_t>(rows_), {});
        for (Block& block : blocks_) {
            for (GridRow& line : block.lines) {
                int band = block.row;
                while (band + 1 < block.row + block.rowSpan &&
                       Units(rowTop_[static_cast<std::size_t>(band) + 1]) <= line.Top)
                    ++band;
                bands_[static_cast<std::size_t>(band)].push_back(
                    {line.Top, line.Height, Start(block.column), std::move(line.Text)});
            }
        }
    }

    // Whether one cell covers column `c` on both sides of the boundary above row band `boundary`.
    bool Covered(int boundary, int c) {
        return boundary > 0 && boundary < rows_ && Owner(boundary - 1, c) &&
               Owner(boundary - 1, c) == Owner(boundary, c);
    }

    // The frame's line above row band `boundary` (below the last when it equals the row count).
    std::string Rule(int boundary) {
        std::string line(static_cast<std::size_t>(std::max(lineWidth_, 0)), '-');
        for (int c = 0; c <= columns_; ++c) {
            const std::size_t at = static_cast<std::size_t>(Start(c) - 2);
            if (c < columns_ && Covered(boundary, c)) {
                // Columns held at the largest column can stand on one another.
                const std::size_t next = static_cast<std::size_t>(Start(c + 1) - 2);
                if (next > at + 1)
                    std::fill(line.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                              line.begin() + static_cast<std::ptrdiff_t>(next), ' ');
            }
            const bool ruleLeft = c > 0 && !Covered(boundary, c - 1);
            const bool ruleRight = c < columns_ && !Covered(boundary, c);
            const bool oneCell =
                c > 0 && c < columns_ && !ruleLeft && !ruleRight && Owner(boundary, c - 1) == Owner(boundary, c);
            line[at] = ruleLeft || ruleRight ? '+' : oneCell ? ' ' : '|';
        }
        return line;
    }

    // A row of text in band `band`: the frame's bars at the left edge of every cell and at the
    // right; nothing when the table has no frame.
    std::string FramedRow(int band) {
        if (!framed_) return std::string();
        std::string line(static_cast<std::size_t>(std::max(lineWidth_, 0)), ' ');
        for (int c = 0; c <= columns_; ++c)
            if (c == 0 || c == columns_ || Owner(band, c) != Owner(band, c - 1))
                line[static_cast<std::size_t>(Start(c) - 2)] = '|';
        return line;
    }

    // A line below the one before it, whatever the tops its cells gave.
    void Emit(std::int64_t top, std::int64_t height, std::string text) {
        top = lastTop_ == INT64_MIN ? top : std::max(top, lastTop_ + 1);
        TrimRight(text);
        lines_.push_back({top, height, 0, std::move(text)});
        lastTop_ = top;
    }

    ReadableWalk& walk_;
    ThtmlTable& table_;
    const int rows_;
    int columns_ = 0;
    const bool framed_;
    const int gap_;
    std::vector<const TCellObj*> owners_;
    std::vector<Block> blocks_;
    std::vector<int> start_;
    int lineWidth_ = 0;
    std::vector<long long> rowTop_;
    std::vector<Pieces> bands_;
    Pieces lines_;
    std::int64_t lastTop_ = INT64_MIN;
};

void ReadableWalk::Table(ThtmlTable& table, long long flowX, Pieces& out) {
    if (table.HasTooManyColumns()) return;
    if (table.Caption) Flow(table.Caption->Cell, flowX + table.TableIndent, out);
    TableText text(*this, table);
    if (text.Empty()) return;
    Pieces lines = text.Lines();

    // The table's rows stay rows of their own in the flow around it.
    const int column = Column(flowX + table.GridIndent);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        GridPiece& piece = lines[i];
        if (i + 1 < lines.size())
            piece.Height =
                std::clamp<std::int64_t>(lines[i + 1].Top - piece.Top, 1, std::max<std::int64_t>(piece.Height, 1));
        piece.Column = column;
        out.push_back(std::move(piece));
    }
}

}  // namespace

std::string ReadableText(TSectionList& document) {
    std::vector<GridRow> rows = ReadableWalk(document.GridColumnWidth, document.Encoding).FlowRows(document);
    std::size_t size = 0;
    for (const GridRow& row : rows) size += row.Text.size() + 2;
    std::string text;
    text.reserve(size);
    for (const GridRow& row : rows) {
        text += row.Text;
        text += "\r\n";
    }
    return text;
}

}  // namespace tarnivel
