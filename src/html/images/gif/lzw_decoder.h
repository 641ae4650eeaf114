#pragma once

#include <cstddef>
#include <cstdint>

#include "html/images/gif/gif_bytes.h"

namespace tarnivel {

// Decodes one image's LZW data, starting at its minimum-code-size byte, into at most `capacity`
// colour indices in the order they are coded. Returns how many were decoded: fewer than
// `capacity` when the data ends early or is corrupt. Leaves `bytes` after the data's
// terminating sub-block (or at the end of the bytes).
std::size_t DecodeLzw(GifBytes& bytes, std::uint8_t* out, std::size_t capacity);

}  // namespace tarnivel
