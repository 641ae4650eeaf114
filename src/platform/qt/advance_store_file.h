#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarnivel {

// The vertical metrics and decoration lines of a font, as Qt gives them.
struct StoredFontMetrics {
    int ascent = 0;
    int descent = 0;
    int leading = 0;
    int underlinePos = 0;
    int strikeOutPos = 0;
    int lineWidth = 0;
    bool operator==(const StoredFontMetrics&) const = default;
};

// The advances one glyph set was found to have, as kept between runs.
struct StoredGlyphSet {
    std::string key;  // glyphSetKey() in UTF-8
    std::optional<StoredFontMetrics> metrics;
    std::optional<std::array<int, 256>> singleBytes;
    std::vector<std::pair<std::uint16_t, int>> doubleBytes;  // doubleByteIndex(), advance
    std::vector<std::pair<std::uint16_t, int>> characters;   // basic-plane character, advance
};

// A file of stored advances: a format mark, the fingerprint of the fonts they were measured
// with, the glyph sets, and a checksum over all of it. Reading checks every count and index
// against the bytes it has, so a truncated, damaged or foreign file is refused, never trusted.
namespace advance_store_file {

// Files larger than this, or with more glyph sets, are neither written nor read.
constexpr std::size_t MaxFileSize = 32u << 20;
constexpr std::size_t MaxSets = 1024;

std::string encode(std::string_view fingerprint, const std::vector<StoredGlyphSet>& sets);
// The glyph sets of `bytes`, or nothing when they are not a whole, undamaged file measured
// with `fingerprint`.
std::optional<std::vector<StoredGlyphSet>> decode(std::string_view bytes, std::string_view fingerprint);

}  // namespace advance_store_file
}  // namespace tarnivel
