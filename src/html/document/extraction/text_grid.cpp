#include "html/document/extraction/text_grid.h"

#include <algorithm>
#include <utility>

#include "text/display_columns.h"

namespace tarnivel {

GridRows GroupIntoRows(std::vector<GridPiece>& pieces, bool oneAtAColumn) {
    const auto byTop = [](const GridPiece& a, const GridPiece& b) { return a.Top < b.Top; };
    // Pieces nearly always come in reading order already.
    if (!std::is_sorted(pieces.begin(), pieces.end(), byTop)) std::stable_sort(pieces.begin(), pieces.end(), byTop);
    GridRows rows;
    rows.Order.resize(pieces.size());
    std::int64_t rowBottom = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        rows.Order[i] = i;
        bool begins = rows.First.empty() || pieces[i].Top >= rowBottom;
        // A row then holds a line of each cell at most, and tables have few columns: a short look.
        for (std::size_t k = begins || !oneAtAColumn ? i : rows.Starts.back(); k < i && !begins; ++k)
            begins = pieces[k].Column == pieces[i].Column;
        if (begins) {
            rows.Starts.push_back(i);
            rows.First.push_back(i);
            rowBottom = pieces[i].Top + std::max<std::int64_t>(1, pieces[i].Height);
        }
    }
    rows.Starts.push_back(pieces.size());
    const auto byColumn = [&](std::size_t a, std::size_t b) { return pieces[a].Column < pieces[b].Column; };
    for (std::size_t r = 0; r < rows.Count(); ++r) {
        const auto begin = rows.Order.begin() + static_cast<std::ptrdiff_t>(rows.Starts[r]);
        const auto end = rows.Order.begin() + static_cast<std::ptrdiff_t>(rows.Starts[r + 1]);
        if (end - begin > 1 && !std::is_sorted(begin, end, byColumn)) std::stable_sort(begin, end, byColumn);
    }
    return rows;
}

GridLine::GridLine(PageEncoding encoding, std::string text)
    : encoding_(encoding), text_(std::move(text)), columns_(displayColumns(text_, encoding_)) {}

std::size_t GridLine::ByteOfColumn(std::size_t column) {
    // Code page 936 and Windows-1252 take a column a byte. A column inside a pair gives its trail
    // byte, which Place never finds free, as a space never leads a pair.
    if (encoding_ != PageEncoding::Utf8) return column;
    if (column < markColumn_) markByte_ = markColumn_ = 0;
    std::size_t at = markByte_;
    std::size_t reached = markColumn_;
    while (at < text_.size()) {
        // Zero-width characters at the column are passed: they belong to the character before.
        const CharacterCells cells = characterCells(text_, at, encoding_);
        if (reached + static_cast<std::size_t>(cells.columns) > column) break;
        reached += static_cast<std::size_t>(cells.columns);
        at += cells.length;
    }
    markByte_ = at;
    markColumn_ = reached;
    return reached == column ? at : std::string::npos;
}

void GridLine::Place(int column, std::string_view text) {
    if (text.empty()) return;
    const std::size_t width = displayColumns(text, encoding_);
    std::size_t start = static_cast<std::size_t>(std::max(column, 0));
    const auto isSpace = [](char c) { return c == ' '; };
    std::size_t at = std::string::npos;
    if (start < columns_) {
        // A space is one byte and one column, so spaces over `span` columns are `span` bytes; and
        // no column takes less than a byte, so those bytes lie within the row.
        const std::size_t span = std::min(columns_, start + width) - start;
        at = ByteOfColumn(start);
        const bool free = at != std::string::npos && (at == 0 || isSpace(text_[at - 1])) &&
                          (at + span == text_.size() || isSpace(text_[at + span])) &&
                          std::all_of(text_.begin() + static_cast<std::ptrdiff_t>(at),
                                      text_.begin() + static_cast<std::ptrdiff_t>(at + span), isSpace);
        if (free) {
            text_.replace(at, span, text);
            columns_ = std::max(columns_, start + width);
            markByte_ = at + text.size();
            markColumn_ = start + width;
            return;
        }
        start = columns_ + (isSpace(text_.back()) ? 0 : 1);
    } else if (start == columns_ && !text_.empty() && !isSpace(text_.back())) {
        // Two pieces never run into one word.
        ++start;
    }
    text_.append(start - columns_, ' ');
    text_ += text;
    columns_ = start + width;
}

std::string GridLine::Take() {
    TrimRight(text_);
    columns_ = markByte_ = markColumn_ = 0;
    return std::exchange(text_, std::string());
}

std::vector<GridRow> ComposeRows(std::vector<GridPiece>& pieces, PageEncoding encoding) {
    const GridRows grouped = GroupIntoRows(pieces);
    std::vector<GridRow> rows(grouped.Count());
    for (std::size_t r = 0; r < grouped.Count(); ++r) {
        const GridPiece& first = pieces[grouped.First[r]];
        GridRow& row = rows[r];
        row.Top = first.Top;
        row.Height = first.Height;
        const std::size_t begin = grouped.Starts[r];
        const std::size_t end = grouped.Starts[r + 1];
        if (end - begin == 1 && first.Column <= 0) {
            // Most rows are one line of text at the left edge.
            row.Text = std::move(pieces[grouped.First[r]].Text);
        } else {
            GridLine line(encoding);
            for (std::size_t k = begin; k < end; ++k) {
                const GridPiece& piece = pieces[grouped.Order[k]];
                line.Place(piece.Column, piece.Text);
            }
            row.Text = line.Take();
        }
        TrimRight(row.Text);
    }
    return rows;
}

void TrimRight(std::string& text) {
    const std::size_t end = text.find_last_not_of(' ');
    text.resize(end == std::string::npos ? 0 : end + 1);
}

}  // namespace tarnivel
