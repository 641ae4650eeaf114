#include "platform/qt/shared_advances.h"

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
        if (sets_.size() >= SharedAdvances::MaxGlyphSets) sets_.clear();
        auto set = std::make_shared<SharedAdvances>();
        if (const StoredGlyphSet* stored = AdvanceStore::find(key.toStdString())) set->restore(*stored);
        sets_.emplace(key, set);
        return set;
    }

    std::vector<std::pair<std::string, std::shared_ptr<SharedAdvances>>> all() {
        std::lock_guard lock(mutex_);
        std::vector<std::pair<std::string, std::shared_ptr<SharedAdvances>>> sets;
        sets.reserve(sets_.size());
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
    QFont glyphs = font;
    glyphs.setUnderline(false);
    glyphs.setStrikeOut(false);
    // The description string names only the first family and leaves out hinting and kerning,
    // all of which change advances too.
    return glyphs.families().join(QLatin1Char(',')) + QLatin1Char('/') + glyphs.toString() +
           QLatin1Char('/') + QString::number(glyphs.hintingPreference()) + QLatin1Char('/') +
           QString::number(glyphs.kerning() ? 1 : 0);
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

void SharedAdvances::restore(const StoredGlyphSet& stored) {
    if (stored.singleBytes) {
        std::call_once(singleBytesMeasured_, [&] {
            singleBytes_ = *stored.singleBytes;
            singleBytesKnown_.store(true, std::memory_order_release);
        });
    }
    if (!stored.doubleBytes.empty()) {
        std::atomic<int>* table = doubleByteSlots();
        for (const auto& [index, advance] : stored.doubleBytes) table[index].store(advance, std::memory_order_relaxed);
    }
    if (!stored.characters.empty()) {
        std::atomic<int>* table = basicPlaneSlots();
        for (const auto& [character, advance] : stored.characters) table[character].store(advance, std::memory_order_relaxed);
    }
}

StoredGlyphSet SharedAdvances::stored(std::string key) const {
    StoredGlyphSet set;
    set.key = std::move(key);
    if (singleBytesKnown_.load(std::memory_order_acquire)) set.singleBytes = singleBytes_;
    // The slots of a kind exist once any font of the set met such a character.
    const auto collect = [](const std::unique_ptr<std::atomic<int>[]>& table, int count,
                            std::vector<std::pair<std::uint16_t, int>>& into) {
        if (!table) return;
        for (int i = 0; i < count; ++i) {
            const int advance = table[i].load(std::memory_order_relaxed);
            if (advance != NotMeasured) into.emplace_back(static_cast<std::uint16_t>(i), advance);
        }
    };
    collect(doubleBytes_, DoubleByteCount, set.doubleBytes);
    collect(basicPlane_, BasicPlaneCount, set.characters);
    return set;
}

std::atomic<int>* SharedAdvances::doubleByteSlots() {
    std::call_once(doubleBytesMade_, [&] {
        doubleBytes_ = std::make_unique<std::atomic<int>[]>(DoubleByteCount);
        for (int i = 0; i < DoubleByteCount; ++i) doubleBytes_[i].store(NotMeasured, std::memory_order_relaxed);
    });
    return doubleBytes_.get();
}

std::atomic<int>* SharedAdvances::basicPlaneSlots() {
    std::call_once(basicPlaneMade_, [&] {
        basicPlane_ = std::make_unique<std::atomic<int>[]>(BasicPlaneCount);
        for (int i = 0; i < BasicPlaneCount; ++i) basicPlane_[i].store(NotMeasured, std::memory_order_relaxed);
    });
    return basicPlane_.get();
}

std::shared_ptr<SharedAdvances> SharedAdvances::forFont(const QFont& font) { return registry().find(glyphSetKey(font)); }

std::vector<std::pair<std::string, std::shared_ptr<SharedAdvances>>> SharedAdvances::glyphSets() { return registry().all(); }

}  // namespace tarnivel
