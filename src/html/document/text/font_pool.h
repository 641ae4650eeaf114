#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>

#include "html/document/text/my_font.h"
#include "platform/canvas.h"

namespace tarnivel {

class FontPool;

// A font as the runs of a document share it, with its metrics on the canvas it was last
// measured on: every run of one font measures alike, so it is measured once.
struct SharedFont {
    explicit SharedFont(const TMyFont& font, const FontPool* pool = nullptr) : Font(font), Pool(pool) {}
    SharedFont(const SharedFont&) = delete;
    SharedFont& operator=(const SharedFont&) = delete;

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

private:
    friend class SharedFontRef;
    int holds_ = 0;
};

// A hold on a SharedFont, which goes with its last hold. A document and its fonts are used by
// one thread at a time, so the holds are counted without atomic operations: a locked increment
// for every section and run made took 2% of a conversion's time.
class SharedFontRef {
public:
    SharedFontRef() = default;
    // A new font, held by this reference alone.
    static SharedFontRef Make(const TMyFont& font, const FontPool* pool = nullptr) {
        return SharedFontRef(std::make_unique<SharedFont>(font, pool));
    }
    SharedFontRef(const SharedFontRef& other) noexcept : font_(other.font_) {
        if (font_) ++font_->holds_;
    }
    SharedFontRef(SharedFontRef&& other) noexcept : font_(std::exchange(other.font_, nullptr)) {}
    SharedFontRef& operator=(SharedFontRef other) noexcept {
        std::swap(font_, other.font_);
        return *this;
    }
    ~SharedFontRef() {
        if (font_ && --font_->holds_ == 0) delete font_;  // the last hold owns the font
    }

    SharedFont* get() const { return font_; }
    SharedFont& operator*() const { return *font_; }
    SharedFont* operator->() const { return font_; }
    explicit operator bool() const { return font_ != nullptr; }
    // How many references hold the font; 0 for an empty reference.
    int HoldCount() const { return font_ ? font_->holds_ : 0; }
    bool operator==(const SharedFontRef&) const = default;

private:
    explicit SharedFontRef(std::unique_ptr<SharedFont> font) : font_(font.release()) { ++font_->holds_; }
    SharedFont* font_ = nullptr;
};

// One SharedFont per distinct font of a document: a page of a hundred thousand runs uses a few
// dozen fonts. Fonts no run uses any more are dropped as the pool grows.
class FontPool {
public:
    SharedFontRef Intern(const TMyFont& font);
    void Clear();
    std::size_t size() const { return fonts_.size(); }

private:
    struct Hash {
        std::size_t operator()(const TMyFont& font) const;
    };
    void DropUnused();

    std::unordered_map<TMyFont, SharedFontRef, Hash> fonts_;
    // The fonts asked for last, the latest first: runs mostly repeat or alternate between a few
    // (text, its bold, a link), found here without hashing the face.
    static constexpr std::size_t RecentCount = 4;
    std::array<SharedFontRef, RecentCount> recent_;
    std::size_t dropAt_ = MinDropSize;
    static constexpr std::size_t MinDropSize = 64;
};

}  // namespace tarnivel
