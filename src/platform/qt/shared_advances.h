#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>

#include <QFont>
#include <QFontMetrics>
#include <QString>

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

    // The 256 single-byte advances, measured by the first caller with its metrics.
    const std::array<int, 256>& singleBytes(const QFontMetrics& metrics);
    // DoubleByteCount slots (see code_page_936.h), made on first use.
    std::atomic<int>* doubleByteSlots();
    // BasicPlaneCount slots, one per character below U+10000, for pages in other encodings;
    // made on first use.
    static constexpr int BasicPlaneCount = 0x10000;
    std::atomic<int>* basicPlaneSlots();

    // The advances of the glyphs `font` draws with, for any thread.
    static std::shared_ptr<SharedAdvances> forFont(const QFont& font);

    // Pages can name any number of faces; beyond this many glyph sets the registry starts
    // afresh (fonts keep the advances they hold).
    static constexpr std::size_t MaxGlyphSets = 256;

private:
    std::once_flag singleBytesMeasured_;
    std::array<int, 256> singleBytes_{};
    std::once_flag doubleBytesMade_;
    std::unique_ptr<std::atomic<int>[]> doubleBytes_;
    std::once_flag basicPlaneMade_;
    std::unique_ptr<std::atomic<int>[]> basicPlane_;
};

// What decides a font's glyphs and so its advances: everything but underline and strike-out.
QString glyphSetKey(const QFont& font);

}  // namespace tarnivel
