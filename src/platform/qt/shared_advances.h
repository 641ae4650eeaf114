#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QFont>
#include <QFontMetrics>
#include <QString>

#include "platform/advance_store_file.h"
#include "platform/qt/code_page_936.h"

namespace tarnivel {

// The integer advances of one set of glyphs, shared by every font that draws with it: fonts that
// differ only in underline or strike-out, and the same font on every thread. Qt's font objects
// stay on their own thread; each measures with its own metrics and stores into these slots.
// A double-byte slot holds NotMeasured until some thread has measured the pair; two threads
// meeting a new pair at once both measure it and store the same value, so reading takes no lock.
class SharedAdvances {
public:
    static constexpr int NotMeasured = -1;

    // The font's vertical metrics and decoration lines, asked of Qt by the first caller.
    const StoredFontMetrics& fontMetrics(const QFontMetrics& metrics);
    // The 256 single-byte advances, measured by the first caller with its metrics.
    const std::array<int, 256>& singleBytes(const QFontMetrics& metrics);
    // DoubleByteCount slots (see code_page_936.h), made on first use.
    std::atomic<int>* doubleByteSlots();
    // BasicPlaneCount slots, one per character below U+10000, for pages in other encodings;
    // made on first use.
    static constexpr int BasicPlaneCount = 0x10000;
    std::atomic<int>* basicPlaneSlots();

    // The advances of the glyphs `font` draws with, for any thread; a new glyph set starts with
    // the advances the AdvanceStore keeps for it.
    static std::shared_ptr<SharedAdvances> forFont(const QFont& font);

    // Every glyph set of the process with its key (glyphSetKey() in UTF-8).
    static std::vector<std::pair<std::string, std::shared_ptr<SharedAdvances>>> glyphSets();

    // Takes advances known from an earlier run; only before any font measures with this set.
    // Each table is filled when it is made.
    void restore(StoredGlyphSet stored);
    // Whether a font measured a character with this set that it did not find stored.
    bool measuredAnew() const { return measuredAnew_.load(std::memory_order_relaxed); }
    void noteMeasured() { measuredAnew_.store(true, std::memory_order_relaxed); }
    // Notes that pages ask for this set by `description` (describedFontKey()); one not known
    // before counts as measured anew, so that the store learns it.
    void noteDescription(std::string_view description);
    // What is known of this set, to be stored; only when no thread measures with it.
    StoredGlyphSet stored(std::string key) const;

    // Pages can name any number of faces; beyond this many glyph sets the registry starts
    // afresh (fonts keep the advances they hold).
    static constexpr std::size_t MaxGlyphSets = 256;

private:
    std::once_flag fontMetricsKnown_;
    std::atomic<bool> hasFontMetrics_{false};
    StoredFontMetrics fontMetrics_;
    std::once_flag singleBytesMeasured_;
    std::atomic<bool> singleBytesKnown_{false};
    std::array<int, 256> singleBytes_{};
    std::atomic<bool> measuredAnew_{false};
    std::once_flag doubleBytesMade_;
    std::unique_ptr<std::atomic<int>[]> doubleBytes_;
    std::once_flag basicPlaneMade_;
    std::unique_ptr<std::atomic<int>[]> basicPlane_;
    // Stored advances waiting for their slots to be made.
    std::vector<std::pair<std::uint16_t, int>> storedDoubleBytes_;
    std::vector<std::pair<std::uint16_t, int>> storedCharacters_;
    mutable std::mutex descriptionsMutex_;
    std::vector<std::string> descriptions_;
};

// What decides a font's glyphs and so its advances: everything but underline and strike-out.
QString glyphSetKey(const QFont& font);

}  // namespace tarnivel
