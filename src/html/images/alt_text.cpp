/*
 * Wraps and draws alt text inside a clipped rectangle, and stops for good at the first line that
 * would cross the bottom.
 */
#include "html/images/alt_text.h"

#include <string>

namespace tarnivel {

namespace {

bool isBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

}  // namespace

void DrawAltText(Canvas& canvas, int left, int top, std::string_view text, int bottom, int right) {
    // This is computed in long long so that right - left cannot overflow int.
    const long long room = static_cast<long long>(right) - left;
    const TextMetrics metrics = canvas.textMetrics();
    const int lineHeight = metrics.height;  // the height of "A"
    // A font without height draws nothing and pushes no clip.
    if (lineHeight <= 0) return;
    // Widths add up over any split of a string, so a line is measured word by word, never whole.
    const long long spaceWidth = canvas.textExtent(" ");

    canvas.pushClip({left, top, right, bottom});
    long long y = top;
    std::string line;
    long long lineWidth = 0;
    bool full = false;
    auto drawLine = [&]() {
        if (y + lineHeight > bottom) {
            full = true;
            return;
        }
        canvas.drawText(left, static_cast<int>(y + metrics.ascent), line);
        y += lineHeight;
    };

    size_t i = 0;
    while (!full) {
        while (i < text.size() && isBlank(text[i])) ++i;
        if (i >= text.size()) break;
        size_t end = i;
        while (end < text.size() && text[end] != ' ') ++end;
        std::string_view word = text.substr(i, end - i);
        while (!word.empty() && isBlank(word.back())) word.remove_suffix(1);
        i = end;
        const long long wordWidth = canvas.textExtent(word);
        // The first word of a line is always taken, even when it is wider than room, and the clip
        // cuts it.
        if (line.empty()) {
            line.assign(word);
            lineWidth = wordWidth;
        } else if (lineWidth + spaceWidth + wordWidth <= room) {
            line += ' ';
            line += word;
            lineWidth += spaceWidth + wordWidth;
        } else {
            // If drawLine sets full, the loop ends and this word is never drawn.
            drawLine();
            line.assign(word);
            lineWidth = wordWidth;
        }
    }
    if (!full && !line.empty()) drawLine();
    canvas.restoreClip();
}

}  // namespace tarnivel
