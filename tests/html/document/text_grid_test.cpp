/*
 * Tests the text grid used for extraction. GridLine places pieces of text at display columns,
 * counting wide characters as two and never splitting a multibyte or combined character.
 * GroupIntoRows gathers positioned pieces into rows.
 */
#include "html/document/extraction/text_grid.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace tarnivel::testing {
namespace {

TEST(GridLine, PlacesPiecesByDisplayColumnsWithoutCuttingCharacters) {
    constexpr auto Utf8 = PageEncoding::Utf8;
    constexpr auto Gbk = PageEncoding::CodePage936;
    // In the first case the two wide characters fill columns 0 to 3, so two spaces pad to "é" at 6
    // and one space to "x" at 8. A piece that the free spaces cannot hold, or whose column falls
    // inside a character, goes after the existing text behind one space. Spaces of a frame are
    // overwritten.
    const struct {
        const char* name;
        PageEncoding encoding;
        std::string start;
        std::vector<std::pair<int, std::string>> pieces;
        std::string text;
    } cases[] = {
        {"wide characters take two columns", Utf8, "", {{0, "中文"}, {6, "é"}, {8, "x"}}, "中文  é x"},
        {"spaces of a frame give way to bytes", Utf8, "|      |", {{2, "中文"}}, "| 中文 |"},
        {"placed right to left", Utf8, "|    |    |", {{7, "文"}, {2, "中"}}, "| 中 | 文 |"},
        {"a column inside a wide character", Utf8, "中文", {{1, "x"}}, "中文 x"},
        {"too long for the spaces", Utf8, "|   |", {{2, "中文"}}, "|   | 中文"},
        {"a combining mark stays with its letter", Utf8, "e\xCC\x81   ", {{2, "x"}}, "e\xCC\x81 x"},
        {"a mark after a space is no free space", Utf8, "a \xCC\x81  ", {{2, "x"}}, "a \xCC\x81  x"},
        {"a column inside a GBK pair", Gbk, "\xD6\xD0  ", {{1, "x"}}, "\xD6\xD0  x"},
        {"a GBK pair is two columns", Gbk, "\xD6\xD0  ", {{3, "x"}}, "\xD6\xD0 x"},
    };
    for (const auto& c : cases) {
        // Each case starts a fresh line from its start text, and Take returns the built text.
        GridLine line(c.encoding, c.start);
        for (const auto& [column, text] : c.pieces) line.Place(column, text);
        EXPECT_EQ(line.Take(), c.text) << c.name;
    }
}

TEST(GroupIntoRows, LinesOfOneCellNeverShareARow) {
    // A description in a taller font begins the row; the two lines of a command in a smaller one
    // beside it both start above its bottom.
    const auto rowsOf = [](bool oneAtAColumn) {
        std::vector<GridPiece> pieces = {
            {0, 19, 20, "display contents"}, {2, 15, 2, "zcat README.gz"}, {17, 15, 2, "| pager"},
            {19, 19, 20, "using the pager"}};
        // Rows come back as Order, a list of piece indexes, split by Starts. Row r holds
        // Order[Starts[r]] up to but not including Order[Starts[r + 1]], so Starts has Count() + 1
        // entries.
        const GridRows rows = GroupIntoRows(pieces, oneAtAColumn);
        std::vector<std::vector<std::string>> texts(rows.Count());
        for (std::size_t r = 0; r < rows.Count(); ++r)
            for (std::size_t k = rows.Starts[r]; k < rows.Starts[r + 1]; ++k)
                texts[r].push_back(pieces[rows.Order[k]].Text);
        return texts;
    };
    using Rows = std::vector<std::vector<std::string>>;
    // With oneAtAColumn, each command line joins its own description and is listed before it.
    EXPECT_EQ(rowsOf(true), (Rows{{"zcat README.gz", "display contents"}, {"| pager", "using the pager"}}));
    // Where nothing but tops counts (the flow around tables), a row takes whatever starts in it.
    EXPECT_EQ(rowsOf(false), (Rows{{"zcat README.gz", "| pager", "display contents"}, {"using the pager"}}));
}

}  // namespace
}  // namespace tarnivel::testing
