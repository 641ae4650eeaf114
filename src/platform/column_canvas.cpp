/*
 * Measures text for the character grid: an extent is display columns times ColumnWidth, and
 * fitting walks the bytes column by column, taking whole ASCII runs at once.
 */
#include "platform/column_canvas.h"

#include <algorithm>
#include <climits>

#include "text/display_columns.h"

namespace tarnivel {

int ColumnCanvas::textExtent(std::string_view bytes) {
    const auto columns = static_cast<long long>(displayColumns(bytes, encoding_));
    return static_cast<int>(std::min<long long>(columns * ColumnWidth, INT_MAX));
}

Canvas::Fit ColumnCanvas::fitText(std::string_view bytes, int maxWidth) {
    // Room is in whole columns, rounded down: maxWidth 20 gives 2. A negative maxWidth gives -1,
    // so not even the first character fits.
    const long long room = maxWidth < 0 ? -1 : maxWidth / ColumnWidth;
    long long used = 0;
    std::size_t i = 0;
    while (i < bytes.size()) {
        // ASCII takes a column a byte: a run of it is taken at once.
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            const std::size_t runEnd = asciiRunEnd(bytes, i);
            const auto fits = static_cast<std::size_t>(std::max<long long>(room - used, 0));
            // ASCII bytes can be cut anywhere, so the count may end inside the run; the extent is
            // 0 because not everything fit.
            if (runEnd - i > fits) return {static_cast<int>(i + fits), 0};
            used += static_cast<long long>(runEnd - i);
            i = runEnd;
            continue;
        }
        const CharacterCells cells = characterCells(bytes, i, encoding_);
        // A character wider than the room left ends the fit before it, so no character is split.
        if (used + cells.columns > room) return {static_cast<int>(i), 0};
        used += cells.columns;
        i += cells.length;
    }
    // Reached only when every byte fits; empty input gives {0, 0}.
    return {static_cast<int>(i), static_cast<int>(std::min<long long>(used * ColumnWidth, INT_MAX))};
}

}  // namespace tarnivel
