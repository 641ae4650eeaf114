/*
 * Lays out pieces of text, each with a pixel top and a character column, as rows of plain text.
 * GroupIntoRows sorts `pieces` by top and indexes them into rows ordered by column. ComposeRows
 * then writes each row through PlaceOnLine and trims it, moving text out of `pieces`, which is
 * left reordered and spent.
 */
#include "html/document/text_grid.h"

#include <algorithm>

namespace tarnivel {

GridRows GroupIntoRows(std::vector<GridPiece>& pieces) {
    const auto byTop = [](const GridPiece& a, const GridPiece& b) { return a.Top < b.Top; };
    // Pieces nearly always come in reading order already.
    if (!std::is_sorted(pieces.begin(), pieces.end(), byTop)) std::stable_sort(pieces.begin(), pieces.end(), byTop);
    GridRows rows;
    rows.Order.resize(pieces.size());
    std::int64_t rowBottom = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        rows.Order[i] = i;
        // Only a row's first piece sets rowBottom, so each later piece is tested against that
        // piece alone. With tops 0 and 4 at height 8, and a third piece at 8, the second joins row
        // 0 and the third begins row 1 because 8 >= 8. A height of 0 or less counts as 1.
        if (rows.First.empty() || pieces[i].Top >= rowBottom) {
            rows.Starts.push_back(i);
            rows.First.push_back(i);
            rowBottom = pieces[i].Top + std::max<std::int64_t>(1, pieces[i].Height);
        }
    }
    // This closing entry lets Starts[r + 1] end every row, the last one included.
    rows.Starts.push_back(pieces.size());
    const auto byColumn = [&](std::size_t a, std::size_t b) { return pieces[a].Column < pieces[b].Column; };
    for (std::size_t r = 0; r < rows.Count(); ++r) {
        const auto begin = rows.Order.begin() + static_cast<std::ptrdiff_t>(rows.Starts[r]);
        const auto end = rows.Order.begin() + static_cast<std::ptrdiff_t>(rows.Starts[r + 1]);
        // The stable sort keeps pieces with equal columns in their top order.
        if (end - begin > 1 && !std::is_sorted(begin, end, byColumn)) std::stable_sort(begin, end, byColumn);
    }
    return rows;
}

void PlaceOnLine(std::string& line, int column, std::string_view text) {
    if (text.empty()) return;
    std::size_t start = static_cast<std::size_t>(std::max(column, 0));
    const auto isSpace = [](char c) { return c == ' '; };
    if (start < line.size()) {
        const std::size_t end = std::min(line.size(), start + text.size());
        const bool free = (start == 0 || isSpace(line[start - 1])) && (end == line.size() || isSpace(line[end])) &&
                          std::all_of(line.begin() + static_cast<std::ptrdiff_t>(start),
                                      line.begin() + static_cast<std::ptrdiff_t>(end), isSpace);
        // When the text would overlap or touch another piece, it goes after the line's end, one
        // space apart unless a space already ends the line. For example, line "ab" with column 1
        // and text "x" gives "ab x".
        if (!free) start = line.size() + (isSpace(line.back()) ? 0 : 1);
    } else if (start == line.size() && !line.empty() && !isSpace(line.back())) {
        // Two pieces never run into one word.
        ++start;
    }
    // A start past the end is padded with spaces, and text running past the end grows the line.
    if (line.size() < start + text.size()) line.resize(start + text.size(), ' ');
    line.replace(start, text.size(), text);
}

std::vector<GridRow> ComposeRows(std::vector<GridPiece>& pieces) {
    const GridRows grouped = GroupIntoRows(pieces);
    std::vector<GridRow> rows(grouped.Count());
    for (std::size_t r = 0; r < grouped.Count(); ++r) {
        const GridPiece& first = pieces[grouped.First[r]];
        GridRow& row = rows[r];
        row.Top = first.Top;
        row.Height = first.Height;
        const std::size_t begin = grouped.Starts[r];
        const std::size_t end = grouped.Starts[r + 1];
        // This gives what PlaceOnLine would on an empty line at column 0, but it moves the text
        // out of the piece instead of copying it.
        if (end - begin == 1 && first.Column <= 0) {
            // Most rows are one line of text at the left edge.
            row.Text = std::move(pieces[grouped.First[r]].Text);
        } else {
            for (std::size_t k = begin; k < end; ++k) {
                const GridPiece& piece = pieces[grouped.Order[k]];
                PlaceOnLine(row.Text, piece.Column, piece.Text);
            }
        }
        TrimRight(row.Text);
    }
    return rows;
}

void TrimRight(std::string& text) {
    // An empty or all-space string has no last non-space character, so it becomes empty.
    const std::size_t end = text.find_last_not_of(' ');
    text.resize(end == std::string::npos ? 0 : end + 1);
}

}  // namespace tarnivel
