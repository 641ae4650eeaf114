#pragma once

#include <array>
#include <cstddef>
#include <utility>

#include "platform/font.h"

namespace tarnivel {

// Colour and character set leave the glyphs as they are; the face is compared last, as the
// costliest.
inline bool drawsSameGlyphs(const FontDescription& a, const FontDescription& b) {
    return a.sizePoints == b.sizePoints && a.style == b.style && a.face == b.face;
}

// Makes `font` the `selected` one; true when it draws the glyphs the selected one drew, so that a
// canvas keeps the font it has. Layout selects a font for every chunk, mostly the same one: then
// only its colour, character set and encoding are taken, and the face is not copied.
inline bool selectKeepsGlyphs(FontDescription& selected, const FontDescription& font) {
    if (!drawsSameGlyphs(font, selected)) {
        selected = font;
        return false;
    }
    selected.color = font.color;
    selected.charSet = font.charSet;
    selected.encoding = font.encoding;
    return true;
}

// The fonts a canvas selected last with what it measures them by (a `Handle` that tests false
// while a slot is empty): a page switches among a few fonts all the time, and finding one here
// costs less than the canvas's own lookup.
template <class Handle>
class RecentFonts {
public:
    static constexpr std::size_t Count = 8;

    // What is kept for a font that draws the glyphs `font` draws, or null.
    const Handle* find(const FontDescription& font) const {
        for (const Slot& slot : slots_)
            if (slot.handle && drawsSameGlyphs(slot.font, font)) return &slot.handle;
        return nullptr;
    }
    // Keeps `handle` for `font` in place of the font kept longest.
    const Handle& add(const FontDescription& font, Handle handle) {
        Slot& slot = slots_[next_];
        next_ = (next_ + 1) % Count;
        slot.font = font;
        slot.handle = std::move(handle);
        return slot.handle;
    }

private:
    struct Slot {
        FontDescription font;
        Handle handle{};
    };
    std::array<Slot, Count> slots_;
    std::size_t next_ = 0;  // the slot the next new font replaces
};

}  // namespace tarnivel
