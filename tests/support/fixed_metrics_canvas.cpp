/*
 * Measures text for a canvas whose metrics are fixed, walking the bytes one character at a time in
 * the selected font's encoding so that tests can predict widths and line breaks.
 */
#include "support/fixed_metrics_canvas.h"

#include "text/page_encoding.h"

namespace tarnivel::testing {

int FixedMetricsCanvas::textExtent(std::string_view bytes) {
    int width = 0;
    for (size_t i = 0; i < bytes.size();) {
        // Characters are never split: a multi-byte character moves i past all of its bytes at
        // once.
        const size_t n = characterLength(bytes, i, font_.encoding);
        width += n > 1 ? DoubleByteWidth : SingleByteWidth;
        i += n;
    }
    return width;
}

// Returns a byte count, not a character count. For "ab" plus one two-byte character with maxWidth
// 20, the widths run 8, 16, then 32, which is over 20, so the result is 2.
int FixedMetricsCanvas::fitCount(std::string_view bytes, int maxWidth) {
    int width = 0;
    size_t i = 0;
    while (i < bytes.size()) {
        const size_t n = characterLength(bytes, i, font_.encoding);
        const int w = n > 1 ? DoubleByteWidth : SingleByteWidth;
        // Stops at the first character that does not fit, even if a narrower one comes after it.
        if (width + w > maxWidth) break;
        width += w;
        i += n;
    }
    return static_cast<int>(i);
}

}  // namespace tarnivel::testing
