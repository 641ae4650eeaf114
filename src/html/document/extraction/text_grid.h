#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/page_encoding.h"

namespace tarnivel {

// A stretch of text placed on a character grid: the top and height of what it stands for on the
// laid-out page (in GridUnitsPerPixel units, so that rows can be put between pixel rows), and
// the character column it starts at. Text is in the page's bytes; columns are display columns.
struct GridPiece {
    std::int64_t Top = 0;
    std::int64_t Height = 1;
    int Column = 0;
    std::string Text;
};

inline constexpr std::int64_t GridUnitsPerPixel = 4;

// One text row: where it stands and its text, without trailing spaces.
struct GridRow {
    std::int64_t Top = 0;
    std::int64_t Height = 1;
    std::string Text;
};

// Pieces grouped into rows: row r holds the pieces Order[Starts[r]] up to Order[Starts[r + 1]],
// in the order of their columns; First[r] is the piece that began it.
struct GridRows {
    std::vector<std::size_t> Order;
    std::vector<std::size_t> Starts;
    std::vector<std::size_t> First;
    std::size_t Count() const { return First.size(); }
};

// Groups the pieces into rows by their tops: a piece joins the row begun by an earlier piece
// when it starts above that piece's bottom. Sorts `pieces` by top, keeping the order of equal
// tops. With `oneAtAColumn`, a piece also begins a row when the row holds a piece at its column
// already: the lines of a table cell never share a row, even beside a cell whose taller font
// makes a row that reaches below the cell's next line.
GridRows GroupIntoRows(std::vector<GridPiece>& pieces, bool oneAtAColumn = false);

// A text row being filled with pieces on the character grid, in display columns of the page's
// encoding. It remembers where its last piece ended, in bytes and columns, so that pieces placed
// from left to right, as rows place them, cost one pass over the row.
class GridLine {
public:
    // `text` holds what the row starts with (a frame's bars and spaces).
    explicit GridLine(PageEncoding encoding, std::string text = {});

    // Writes `text` at `column`: over spaces when only spaces stand there and around it, else one
    // space after what the row already holds, so that nothing is overwritten, no character is
    // cut and two pieces never touch.
    void Place(int column, std::string_view text);

    // The row's text without trailing spaces; the row is left empty.
    std::string Take();

private:
    // The byte at which `column` starts, or npos when a wide character covers it; column lies
    // within the row.
    std::size_t ByteOfColumn(std::size_t column);

    PageEncoding encoding_;
    std::string text_;
    std::size_t columns_ = 0;
    // A character boundary: its byte and the column it stands at.
    std::size_t markByte_ = 0;
    std::size_t markColumn_ = 0;
};

// The pieces as text rows, each piece at its column.
std::vector<GridRow> ComposeRows(std::vector<GridPiece>& pieces, PageEncoding encoding);

// Drops trailing spaces.
void TrimRight(std::string& text);

}  // namespace tarnivel
