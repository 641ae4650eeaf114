/*
 * Keeps one SharedAdvances per glyph set key in a locked process-wide registry, so fonts on any
 * thread share what is measured. A new set is seeded from AdvanceStore::take before it is
 * published. Font metrics and the 256 single-byte advances are filled once through call_once, by
 * restore() from stored data or by the first measuring caller; release stores of the known flags
 * let stored() read them later. The large double-byte and basic-plane tables are allocated on
 * first use, taking in the stored entries waiting for them, and stored() reads the tables or else
 * the waiting entries.
 */
#include "platform/qt/shared_advances.h"

#include <algorithm>
#include <unordered_map>

#include <QHash>

#include "platform/qt/advance_store.h"
#include "platform/qt/code_page_936.h"

namespace tarnivel {

namespace {

struct QStringHash {
    std::size_t operator()(const QString& s) const { return qHash(s); }
};

// The glyph sets of the process, found by key when a thread makes a font.
class GlyphSetRegistry {
public:
    std::shared_ptr<SharedAdvances> find(const QString& key) {
        std::lock_guard lock(mutex_);
        if (auto found = sets_.find(key); found != sets_.end()) return found->second;
        // When full the map is cleared whole: sets held by fonts stay alive, but a later lookup of
        // the same key makes a fresh set, and sets no longer in the map are missing from all().
        if (sets_.size() >= SharedAdvances::MaxGlyphSets) sets_.clear();
        auto set = std::make_shared<SharedAdvances>();
        // Restored under the lock and before the set enters the map, so no other thread can
        // measure with it yet, as restore() requires.
        if (auto stored = AdvanceStore::take(key.toStdString())) set->restore(std::move(*stored));
        sets_.emplace(key, set);
        return set;
    }

    std::vector<std::pair<std::string, std::shared_ptr<SharedAdvances>>> all() {
        std::lock_guard lock(mutex_);
        std::vector<std::pair<std::string, std::shared_ptr<SharedAdvances>>> sets;
        sets.reserve(sets_.size());
        // Keys go out as std::string through toStdString(), which gives UTF-8.
        for (const auto& [key, set] : sets_) sets.emplace_back(key.toStdString(), set);
        return sets;
    }

private:
    std::mutex mutex_;
    std::unordered_map<QString, std::shared_ptr<SharedAdvances>, QStringHash> sets_;
};

GlyphSetRegistry& registry() {
    static GlyphSetRegistry sets;
    return sets;
}

}  // namespace

QString glyphSetKey(const QFont& font) {
    // Underline and strike-out are cleared on a copy, so a font and its underlined twin give the
    // same key.
    QFont glyphs = font;
    glyphs.setUnderline(false);
    glyphs.setStrikeOut(false);
    // The description string names only the first family and leaves out hinting and kerning,
    // all of which change advances too.
    return glyphs.families().join(QLatin1Char(',')) + QLatin1Char('/') + glyphs.toString() +
           QLatin1Char('/') + QString::number(glyphs.hintingPreference()) + QLatin1Char('/') +
           QString::number(glyphs.kerning() ? 1 : 0);
}

const StoredFontMetrics& SharedAdvances::fontMetrics(const QFontMetrics& metrics) {
    // The first caller's metrics decide the values; later callers get them unchanged. When
    // restore() ran this flag first, nothing is measured and measuredAnew stays false.
    std::call_once(fontMetricsKnown_, [&] {
        fontMetrics_ = {metrics.ascent(),       metrics.descent(),      metrics.leading(),
                        metrics.underlinePos(), metrics.strikeOutPos(), metrics.lineWidth()};
        hasFontMetrics_.store(true, std::memory_order_release);
        noteMeasured();
    });
    return fontMetrics_;
}

const std::array<int, 256>& SharedAdvances::singleBytes(const QFontMetrics& metrics) {
    std::call_once(singleBytesMeasured_, [&] {
        for (int b = 0; b < 256; ++b)
            singleBytes_[b] = metrics.horizontalAdvance(QChar(windows1252Char(static_cast<unsigned char>(b))));
        singleBytesKnown_.store(true, std::memory_order_release);
        noteMeasured();
    });
    return singleBytes_;
}

void SharedAdvances::restore(StoredGlyphSet stored) {
    if (stored.metrics) {
        // Shares the once_flag with fontMetrics(), so stored values take hold only when nothing
        // has measured yet.
        std::call_once(fontMetricsKnown_, [&] {
            fontMetrics_ = *stored.metrics;
            hasFontMetrics_.store(true, std::memory_order_release);
        });
    }
    if (stored.singleBytes) {
        std::call_once(singleBytesMeasured_, [&] {
            singleBytes_ = *stored.singleBytes;
            singleBytesKnown_.store(true, std::memory_order_release);
        });
    }
    // The tables are made when a page first needs them: an English page never pays for the
    // Chinese advances of the same font.
    storedDoubleBytes_ = std::move(stored.doubleBytes);
    // Waiting entries are moved in whole; they reach the slots only when doubleByteSlots() or
    // basicPlaneSlots() first makes the table.
    storedCharacters_ = std::move(stored.characters);
    std::lock_guard lock(descriptionsMutex_);
    descriptions_ = std::move(stored.descriptions);
}

void SharedAdvances::noteDescription(std::string_view description) {
    std::lock_guard lock(descriptionsMutex_);
    // Duplicates and descriptions beyond MaxDescriptions are dropped without marking the set as
    // measured anew.
    if (std::find(descriptions_.begin(), descriptions_.end(), description) != descriptions_.end()) return;
    if (descriptions_.size() >= advance_store_file::MaxDescriptions) return;
    descriptions_.emplace_back(description);
    noteMeasured();
}

namespace {

std::unique_ptr<std::atomic<int>[]> makeSlots(int count, std::vector<std::pair<std::uint16_t, int>>& stored) {
    auto table = std::make_unique<std::atomic<int>[]>(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) table[i].store(SharedAdvances::NotMeasured, std::memory_order_relaxed);
    // Each stored index is taken to be below count. Relaxed stores suffice because call_once
    // orders them before any later caller's reads.
    for (const auto& [index, advance] : stored) table[index].store(advance, std::memory_order_relaxed);
    // Assigning an empty vector frees the waiting entries, so collect() reads only the table from
    // then on.
    stored = {};
    return table;
}

// The known entries of one kind: from its slots once they exist, else as they were stored.
void collect(const std::unique_ptr<std::atomic<int>[]>& table, int count,
             const std::vector<std::pair<std::uint16_t, int>>& stored, std::vector<std::pair<std::uint16_t, int>>& into) {
    if (!table) {
        // Before the table exists the waiting entries are exactly what is known.
        into = stored;
        return;
    }
    for (int i = 0; i < count; ++i) {
        const int advance = table[i].load(std::memory_order_relaxed);
        if (advance != SharedAdvances::NotMeasured) into.emplace_back(static_cast<std::uint16_t>(i), advance);
    }
}

}  // namespace

StoredGlyphSet SharedAdvances::stored(std::string key) const {
    StoredGlyphSet set;
    set.key = std::move(key);
    // The acquire load pairs with the release store in fontMetrics() or restore(), so fontMetrics_
    // is complete when read.
    if (hasFontMetrics_.load(std::memory_order_acquire)) set.metrics = fontMetrics_;
    if (singleBytesKnown_.load(std::memory_order_acquire)) set.singleBytes = singleBytes_;
    // The table pointers are read without their once_flag, which is why stored() is only for times
    // when no thread measures.
    collect(doubleBytes_, DoubleByteCount, storedDoubleBytes_, set.doubleBytes);
    collect(basicPlane_, BasicPlaneCount, storedCharacters_, set.characters);
    std::lock_guard lock(descriptionsMutex_);
    set.descriptions = descriptions_;
    return set;
}

std::atomic<int>* SharedAdvances::doubleByteSlots() {
    std::call_once(doubleBytesMade_, [&] { doubleBytes_ = makeSlots(DoubleByteCount, storedDoubleBytes_); });
    return doubleBytes_.get();
}

std::atomic<int>* SharedAdvances::basicPlaneSlots() {
    std::call_once(basicPlaneMade_, [&] { basicPlane_ = makeSlots(BasicPlaneCount, storedCharacters_); });
    return basicPlane_.get();
}

// Sets with equal keys are one object, so every font with the same glyphs shares one
// SharedAdvances.
std::shared_ptr<SharedAdvances> SharedAdvances::forFont(const QFont& font) { return registry().find(glyphSetKey(font)); }

std::vector<std::pair<std::string, std::shared_ptr<SharedAdvances>>> SharedAdvances::glyphSets() { return registry().all(); }

}  // namespace tarnivel
