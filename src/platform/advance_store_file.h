#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/font.h"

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

// The metrics layout works with, from those stored.
TextMetrics textMetricsOf(const StoredFontMetrics& stored);

// The advances one glyph set was found to have, as kept between runs.
struct StoredGlyphSet {
    std::string key;  // glyphSetKey() in UTF-8
    std::optional<StoredFontMetrics> metrics;
    std::optional<std::array<int, 256>> singleBytes;
    std::vector<std::pair<std::uint16_t, int>> doubleBytes;  // doubleByteIndex(), advance
    std::vector<std::pair<std::uint16_t, int>> characters;   // basic-plane character, advance
    // The fonts pages asked for (describedFontKey()) that were found to draw with this set: a
    // run that knows them all measures without the platform's fonts.
    std::vector<std::string> descriptions;
};

// What decides a font's glyphs as a page asks for it, at a resolution: its face, size, bold and
// italic. Underline, strike-out, colour and character set draw the same glyphs.
std::string describedFontKey(const FontDescription& font, int pixelsPerInch);

// A file of stored advances: a format mark, the fingerprint of the fonts they were measured
// with, the glyph sets, and a checksum over all of it. Reading checks every count and index
// against the bytes it has, so a truncated, damaged or foreign file is refused, never trusted.
namespace advance_store_file {

// Files larger than this, or with more glyph sets, are neither written nor read.
constexpr std::size_t MaxFileSize = 32u << 20;
constexpr std::size_t MaxSets = 1024;
// Fonts named per glyph set; beyond this many the rest are measured again when met.
constexpr std::size_t MaxDescriptions = 4096;

// $XDG_CACHE_HOME/tarnivel, else ~/.cache/tarnivel: where programs keep their advances; empty
// when neither can be named.
std::string defaultDirectory();

// The file's name in the store's folder: one file per font environment.
std::string fileName(std::string_view fingerprint);

std::string encode(std::string_view fingerprint, const std::vector<StoredGlyphSet>& sets);
// The glyph sets of `bytes`, or nothing when they are not a whole, undamaged file measured
// with `fingerprint`.
std::optional<std::vector<StoredGlyphSet>> decode(std::string_view bytes, std::string_view fingerprint);

}  // namespace advance_store_file
}  // namespace tarnivel
