#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/font.h"
#include "platform/qt/font_advances.h"

namespace tarnivel {

// The fonts measured at one resolution, shared by every canvas of that resolution on a thread,
// so that a canvas made only to measure costs nothing and finds its tables filled.
class FontCache {
public:
    explicit FontCache(int pixelsPerInch) : pixelsPerInch_(pixelsPerInch) {}

    // The cache for a resolution on the calling thread.
    static FontCache& forResolution(int pixelsPerInch);

    std::shared_ptr<FontAdvances> fontFor(const FontDescription& font);

    int pixelsPerInch() const { return pixelsPerInch_; }

    // Pages can name any number of faces; beyond this many fonts the cache starts afresh
    // (canvases keep the fonts they hold).
    static constexpr std::size_t MaxFonts = 256;

private:
    // Colour and character set do not change the glyphs, so they are not part of the key.
    struct Key {
        std::string face;
        int sizePoints;
        FontStyles style;
    };
    struct KeyView {
        std::string_view face;
        int sizePoints;
        FontStyles style;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& k) const;
        std::size_t operator()(const Key& k) const { return (*this)(KeyView{k.face, k.sizePoints, k.style}); }
    };
    struct KeyEqual {
        using is_transparent = void;
        static KeyView view(const Key& k) { return {k.face, k.sizePoints, k.style}; }
        static KeyView view(const KeyView& k) { return k; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            const KeyView x = view(a), y = view(b);
            return x.face == y.face && x.sizePoints == y.sizePoints && x.style == y.style;
        }
    };

    int pixelsPerInch_;
    std::unordered_map<Key, std::shared_ptr<FontAdvances>, KeyHash, KeyEqual> fonts_;
};

}  // namespace tarnivel
