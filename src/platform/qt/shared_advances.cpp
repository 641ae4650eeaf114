#include "platform/qt/shared_advances.h"

#include <unordered_map>

#include <QHash>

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
        sets_.emplace(key, set);
        return set;
    }

private:
    std::mutex mutex_;
    std::unordered_map<QString, std::shared_ptr<SharedAdvances>, QStringHash> sets_;
};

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
    });
    return singleBytes_;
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

std::shared_ptr<SharedAdvances> SharedAdvances::forFont(const QFont& font) {
    static GlyphSetRegistry registry;
    return registry.find(glyphSetKey(font));
}

}  // namespace tarnivel
