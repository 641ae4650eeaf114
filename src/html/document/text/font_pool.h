#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <unordered_map>

#include "html/document/text/my_font.h"
#include "platform/canvas.h"

namespace tarnivel {

class FontPool;

// A font as the runs of a document share it, with its metrics on the canvas it was last
// measured on: every run of one font measures alike, so it is measured once.
struct SharedFont {
    explicit SharedFont(const TMyFont& font, const FontPool* pool = nullptr) : Font(font), Pool(pool) {}

    const TMyFont Font;
    const FontPool* const Pool;  // the pool that holds it; none for a font of its own

    // Measured values; valid while MeasuredOn is the canvas in question.
    int RunHeight = 0;   // text height plus external leading
    int TextHeight = 0;  // text height
    int Overhang = 0;    // extra width of synthesized italic or bold
    int Descent = 0;
    const Canvas* MeasuredOn = nullptr;

    // Reads the metrics unless they were read on this canvas already.
    void Measure(Canvas& canvas);
};

// One SharedFont per distinct font of a document: a page of a hundred thousand runs uses a few
// dozen fonts. Fonts no run uses any more are dropped as the pool grows.
class FontPool {
public:
    std::shared_ptr<SharedFont> Intern(const TMyFont& font);
    void Clear();
    std::size_t size() const { return fonts_.size(); }

private:
    struct Hash {
        std::size_t operator()(const TMyFont& font) const;
    };
    void DropUnused();

    std::unordered_map<TMyFont, std::shared_ptr<SharedFont>, Hash> fonts_;
    // The fonts asked for last, the latest first: runs mostly repeat or alternate between a few
    // (text, its bold, a link), found here without hashing the face.
    static constexpr std::size_t RecentCount = 4;
    std::array<std::shared_ptr<SharedFont>, RecentCount> recent_;
    std::size_t dropAt_ = MinDropSize;
    static constexpr std::size_t MinDropSize = 64;
};

}  // namespace tarnivel
