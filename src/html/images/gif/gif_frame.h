#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/pixel_image.h"

namespace tarnivel {

// One image block of a GIF: where it stands on the logical screen, how it is shown, and, once
// decoded, its colour indices with the colours they stand for.
struct TFrame {
    int Left = 0;
    int Top = 0;
    int FrameWidth = 0;
    int FrameHeight = 0;
    int LocalColourBits = 0;  // 0 without a local colour table
    int DelayMs = 0;
    // 0 unspecified, 1 keep, 2 restore to background, 3 restore to previous; 4 to 7 are read as 2.
    std::uint8_t Disposal = 0;
    bool Interlaced = false;
    bool Transparent = false;
    std::uint8_t TransparentIndex = 0;
    bool HasLocalTable = false;

    // Decoded by a full load only. Indices run in the order the data codes the rows (the
    // interlace order for an interlaced frame), FrameWidth a row.
    // Only the first ReachedPixels are ever written or read, so the rest of a large claimed
    // frame costs no memory that is touched.
    std::unique_ptr<std::uint8_t[]> Indices;
    std::size_t PixelCount = 0;
    // The colour of each index as 0xAARRGGBB, reduced to the shared palette on a palette
    // screen; alpha 0 for the transparent index.
    std::array<std::uint32_t, 256> Colours{};
    // Pixels the data reached before it ended; the rest leave what lies under the frame.
    std::size_t ReachedPixels = 0;

    bool Decoded() const { return Indices != nullptr; }
    // Index into Indices of the row drawn at `y` (0 = top).
    std::size_t RowStart(int y) const;
    // Pixels of row `y` the data reached, from its left.
    int ReachedInRow(int y) const;
    // The frame alone as a picture of its own size: unreached and transparent pixels alpha 0.
    PixelImage ToPixelImage() const;
};

// Position in coding order of the row drawn at `y` of a frame `height` rows high: interlaced
// rows come in four passes (every 8th from 0, every 8th from 4, every 4th from 2, every 2nd
// from 1).
int CodedRowOf(int y, int height, bool interlaced);

}  // namespace tarnivel
