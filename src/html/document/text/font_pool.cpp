/*
 * Interns fonts so that runs with equal TMyFont values share one SharedFont and its metrics.
 * Intern first scans a four-entry list of the fonts asked for most recently, comparing by
 * equality, and then the hash map keyed by the font. The map's own reference keeps each pooled
 * font alive, so a font held only by the map is unused; DropUnused erases such fonts once the map
 * reaches dropAt_. Measure caches metrics per canvas, keyed by the canvas's address.
 */
#include "html/document/text/font_pool.h"

#include <algorithm>
#include <functional>
#include <string>

namespace tarnivel {

void SharedFont::Measure(Canvas& canvas) {
    // The canvas is compared by address, so a different canvas object is measured afresh even if
    // its settings are equal; the font is selected on the canvas only when measuring.
    if (MeasuredOn == &canvas) return;
    canvas.selectFont(Font);
    const TextMetrics tm = canvas.textMetrics();
    TextHeight = tm.height;
    RunHeight = tm.height + tm.externalLeading;
    Overhang = tm.overhang;
    Descent = tm.descent;
    MeasuredOn = &canvas;
}

std::size_t FontPool::Hash::operator()(const TMyFont& font) const {
    std::size_t h = std::hash<std::string>{}(font.face);
    // Multiplies the running hash by 1000003 and xors in each field in turn, so the order of the
    // fields changes the result.
    for (const std::size_t v :
         {static_cast<std::size_t>(font.sizePoints), static_cast<std::size_t>(font.style),
          static_cast<std::size_t>(font.color), static_cast<std::size_t>(font.charSet), static_cast<std::size_t>(font.encoding),
          static_cast<std::size_t>(font.RelSize), static_cast<std::size_t>(font.Monospace)})
        h = h * 1000003u ^ v;
    return h;
}

SharedFontRef FontPool::Intern(const TMyFont& font) {
    // Slots fill from the front, so the first empty slot means there are no more entries.
    for (std::size_t i = 0; i < RecentCount && recent_[i]; ++i) {
        if (recent_[i]->Font == font) {
            // Moves the hit to the front and shifts the entries before it back by one; a hit at
            // i=2 turns [A,B,C,D] into [C,A,B,D].
            std::rotate(recent_.begin(), recent_.begin() + static_cast<std::ptrdiff_t>(i),
                        recent_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            return recent_.front();
        }
    }
    // try_emplace leaves an existing entry untouched, so an equal font that is already pooled is
    // reused.
    auto [it, added] = fonts_.try_emplace(font);
    if (added) it->second = SharedFontRef::Make(font, this);
    // Shifts every entry back by one slot, and the last entry falls out.
    std::rotate(recent_.begin(), recent_.end() - 1, recent_.end());
    recent_.front() = it->second;  // held here, a new font outlives the drop below
    // Changing the default fonts again and again leaves fonts behind that no run holds.
    if (added && fonts_.size() >= dropAt_) DropUnused();
    return recent_.front();
}

void FontPool::DropUnused() {
    // A count of 1 means only the map's reference holds the font. Entries in recent_ count as
    // holds, so the last four fonts asked for are never dropped here.
    std::erase_if(fonts_, [](const auto& entry) { return entry.second.HoldCount() == 1; });
    // The next drop waits until the map doubles from what survived, and never below 64; 40
    // survivors set the threshold to 80.
    dropAt_ = std::max(MinDropSize, fonts_.size() * 2);
}

void FontPool::Clear() {
    fonts_.clear();
    recent_ = {};
    dropAt_ = MinDropSize;
}

}  // namespace tarnivel
