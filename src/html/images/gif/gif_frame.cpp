/*
 * Locates each drawn row of a frame in its stored indices, which an interlaced frame holds in pass
 * order, and bounds each row by how far decoding reached, so reading a partial frame stays in its
 * buffer.
 */
#include "html/images/gif/gif_frame.h"

#include <algorithm>

namespace tarnivel {

// Pass sizes count rows 0, 8…; 4, 12…; 2, 6…; then odd rows. E.g. height 10, y 5: 2 + 1 + 2 + 5 /
// 2 = 7.
int CodedRowOf(int y, int height, bool interlaced) {
    if (!interlaced) return y;
    const int pass1 = (height + 7) / 8;
    const int pass2 = (height + 3) / 8;
    const int pass3 = (height + 1) / 4;
    if (y % 8 == 0) return y / 8;
    if (y % 8 == 4) return pass1 + y / 8;
    if (y % 4 == 2) return pass1 + pass2 + y / 4;
    return pass1 + pass2 + pass3 + y / 2;
}

std::size_t TFrame::RowStart(int y) const {
    return static_cast<std::size_t>(CodedRowOf(y, FrameHeight, Interlaced)) * static_cast<std::size_t>(FrameWidth);
}

int TFrame::ReachedInRow(int y) const {
    const std::size_t start = RowStart(y);
    if (ReachedPixels <= start) return 0;
    return static_cast<int>(std::min<std::size_t>(ReachedPixels - start, static_cast<std::size_t>(FrameWidth)));
}

PixelImage TFrame::ToPixelImage() const {
    PixelImage image(FrameWidth, FrameHeight, 0);
    if (!Decoded()) return image;
    for (int y = 0; y < FrameHeight; ++y) {
        const std::uint8_t* source = Indices.get() + RowStart(y);
        std::uint32_t* target = image.row(y);
        const int reached = ReachedInRow(y);
        for (int x = 0; x < reached; ++x) target[x] = Colours[source[x]];
    }
    return image;
}

}  // namespace tarnivel
