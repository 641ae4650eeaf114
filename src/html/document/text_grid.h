#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarnivel {

// A stretch of text placed on a character grid: the top and height of what it stands for on the
// laid-out page (in GridUnitsPerPixel units, so that rows can be put between pixel rows), and
// the character column it starts at.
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
// tops.
GridRows GroupIntoRows(std::vector<GridPiece>& pieces);

// Writes `text` into `line` at `column`: over spaces when only spaces stand there and around
// it, else one space after what the line already holds, so that nothing is overwritten and two
// pieces never touch.
void PlaceOnLine(std::string& line, int column, std::string_view text);

// The pieces as text rows, each piece at its column.
std::vector<GridRow> ComposeRows(std::vector<GridPiece>& pieces);

// Drops trailing spaces.
void TrimRight(std::string& text);

}  // namespace tarnivel
