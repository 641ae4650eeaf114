#pragma once

#include <cstddef>

namespace tarnivel {

// What one GIF may cost, so that a hostile file fails instead of exhausting the machine.
struct GifLimits {
    // Image blocks after this many end the scan; the frames read so far are kept.
    static constexpr int MaxFrames = 256;
    // Larger files are not read at all.
    static constexpr std::size_t MaxFileBytes = std::size_t{64} << 20;
    // Decoded frames (a byte a pixel) and the composite surfaces of one image together; a GIF
    // that needs more fails its full load as if memory had run out. Fuzzing builds keep it
    // small, so that the fuzzer spends its time on the decoder, not on filling memory.
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
    static constexpr std::size_t MaxDecodedBytes = std::size_t{4} << 20;
#else
    static constexpr std::size_t MaxDecodedBytes = std::size_t{256} << 20;
#endif
};

}  // namespace tarnivel
