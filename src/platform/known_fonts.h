#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/advance_store_file.h"
#include "platform/code_page.h"
#include "platform/font.h"

namespace tarnivel {

// One font's advances as an earlier run measured them: what a page needs of a font it has met
// before, without the platform's fonts. Characters it was never asked about are Unknown.
class KnownFont {
public:
    static constexpr int Unknown = -1;

    // The set must hold metrics and the single-byte advances (KnownFonts checks).
    explicit KnownFont(StoredGlyphSet set);

    const TextMetrics& metrics() const { return metrics_; }
    int singleByteAdvance(unsigned char byte) const { return singleBytes_[byte]; }
    int doubleByteAdvance(unsigned char lead, unsigned char trail) const {
        const int* table = doubleBytesReady_.load(std::memory_order_acquire);
        return (table ? table : makeDoubleBytes())[doubleByteIndex(lead, trail)];
    }
    int characterAdvance(char32_t character) const {
        // Characters beyond the basic plane were never kept: the platform measures them each time.
        if (character >= BasicPlaneCount) return Unknown;
        const int* table = basicPlaneReady_.load(std::memory_order_acquire);
        return (table ? table : makeBasicPlane())[character];
    }

private:
    static constexpr char32_t BasicPlaneCount = 0x10000;
    // Dense tables, made when a page first needs them and then shared by every thread; the
    // pointers are read on every character, the once-flags only until a table is made.
    const int* makeDoubleBytes() const;
    const int* makeBasicPlane() const;

    TextMetrics metrics_;
    std::array<int, 256> singleBytes_{};
    // Emptied when the dense table is made from them.
    mutable std::vector<std::pair<std::uint16_t, int>> storedDoubleBytes_;
    mutable std::vector<std::pair<std::uint16_t, int>> storedCharacters_;
    mutable std::once_flag doubleBytesMade_;
    mutable std::unique_ptr<int[]> doubleBytes_;
    mutable std::once_flag basicPlaneMade_;
    mutable std::unique_ptr<int[]> basicPlane_;
    mutable std::atomic<const int*> doubleBytesReady_{nullptr};
    mutable std::atomic<const int*> basicPlaneReady_{nullptr};
};

// The fonts an earlier run measured, found by the description pages give them
// (describedFontKey()). Read-only once made, so any number of threads measure with it.
class KnownFonts {
public:
    explicit KnownFonts(std::vector<StoredGlyphSet> sets);

    // Null when the font was never measured.
    const KnownFont* find(const FontDescription& font, int pixelsPerInch) const;
    bool empty() const { return fonts_.empty(); }

    // The fonts kept in `directory` by a run whose font environment this process still has
    // (font_environment_record.h), or nothing: no record, another environment, a display that
    // the platform's fonts would have to be asked about, or a damaged file.
    static std::shared_ptr<const KnownFonts> load(const std::string& directory);

private:
    std::unordered_map<std::string, std::shared_ptr<const KnownFont>> fonts_;
};

}  // namespace tarnivel
