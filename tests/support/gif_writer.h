#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace tarnivel::testing {

// Small GIF files made in the tests: frames of colour indices, LZW-coded as a real encoder
// codes them (the table grows and is cleared when full).
struct GifFrameBlueprint {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> indices;  // width * height, top row first
    bool interlaced = false;            // rows are written in interlace order
    bool graphicControl = true;
    int delayCs = 10;  // hundredths of a second
    int disposal = 0;  // 0 to 7
    int transparentIndex = -1;
    std::vector<std::uint32_t> localTable;  // 0xRRGGBB; none: the global table
    int minimumCodeSize = 0;                // 0: from the table size
    std::vector<std::uint8_t> rawData;      // given: the image data as it stands
};

struct GifBlueprint {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> globalTable;  // 0xRRGGBB, padded to a power of two
    std::optional<int> loopCount;            // a NETSCAPE2.0 block when given
    std::vector<GifFrameBlueprint> frames;
    bool trailer = true;
};

std::vector<std::uint8_t> EncodeGif(const GifBlueprint& blueprint);

// The image data of one frame: the minimum code size byte, the codes in sub-blocks, the
// terminator.
std::vector<std::uint8_t> EncodeLzw(const std::vector<std::uint8_t>& indices, int minimumCodeSize);

// Raw codes, each packed at its own width, into sub-blocks: data a real encoder never makes.
struct RawCode {
    int code;
    int width;
};
std::vector<std::uint8_t> PackCodes(const std::vector<RawCode>& codes, int minimumCodeSize);

// A frame filled with one index.
GifFrameBlueprint SolidFrame(int width, int height, std::uint8_t index, int left = 0, int top = 0);

}  // namespace tarnivel::testing
