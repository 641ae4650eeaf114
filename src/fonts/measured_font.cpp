/*
 * Measures character advances for one requested font and caches them in lock-free tables. There is
 * a 256-slot table for Windows-1252 bytes, one lazily made table for GBK pairs, and 256-entry
 * pages over the basic plane. Each slot starts as NotMeasured; the first thread to read it calls
 * measure, which uses the matched face or a fallback family's face. The tables, the fallback lists
 * and the fallback faces are made under their own mutexes the first time they are needed.
 */
#include "fonts/measured_font.h"

#include <algorithm>

#include "fonts/character_classes.h"
#include "fonts/font_files.h"
#include "fonts/sized_face.h"

namespace tarnivel::fonts {

namespace {

constexpr char32_t Tab = 0x09;
constexpr char32_t Space = 0x20;
constexpr char32_t NoBreakSpace = 0xA0;
constexpr char32_t ObjectReplacement = 0xFFFC;
// A run of text moves to the next tab stop, every 80 pixels, from the run's start.
constexpr int TabStop = 80;

}  // namespace

MeasuredFont::MeasuredFont(std::string family, int pixelSize, bool bold, bool italic)
    : family_(std::move(family)), pixelSize_(pixelSize), bold_(bold), italic_(italic) {
    FontFiles& files = FontFiles::instance();
    const FaceChoice choice = files.match(family_, bold_, italic_);
    ownFamily_ = choice.family;
    face_ = files.sizedFace(choice, pixelSize_);
    if (face_) {
        const SizedFace::LineMetrics& line = face_->lineMetrics();
        metrics_.ascent = line.ascent;
        metrics_.descent = line.descent;
        // A negative line gap is stored as zero.
        metrics_.externalLeading = std::max(0, line.leading);
    } else {
        // No font at all: lines as tall as the size.
        metrics_.ascent = pixelSize_ - pixelSize_ / 5;
        metrics_.descent = pixelSize_ / 5;
    }
    metrics_.height = metrics_.ascent + metrics_.descent;
    // Every byte starts out unmeasured; a zero here would read as a measured width of zero.
    for (auto& slot : singleBytes_) slot.store(NotMeasured, std::memory_order_relaxed);
}

MeasuredFont::~MeasuredFont() = default;

int MeasuredFont::measureSingleByte(unsigned char byte) {
    // Concurrent first reads may both measure; both store the same advance, so no lock is needed.
    const int advance = glyphAdvance(windows1252Character(byte));
    singleBytes_[byte].store(advance, std::memory_order_relaxed);
    return advance;
}

int MeasuredFont::measureDoubleByte(std::atomic<int>& slot, unsigned char lead, unsigned char trail) {
    const int advance = glyphAdvance(gbkPairCharacter(lead, trail));
    slot.store(advance, std::memory_order_relaxed);
    return advance;
}

// Only one table is made, under the lock. The release store pairs with the acquire load in
// doubleByteAdvance, so a thread that sees the pointer also sees the slots' starting values.
std::atomic<int>* MeasuredFont::makeDoubleBytes() {
    std::lock_guard lock(tablesMutex_);
    if (!doubleBytesTable_) {
        doubleBytesTable_ = std::make_unique<std::atomic<int>[]>(DoubleByteCount);
        for (int i = 0; i < DoubleByteCount; ++i) doubleBytesTable_[i].store(NotMeasured, std::memory_order_relaxed);
        doubleBytes_.store(doubleBytesTable_.get(), std::memory_order_release);
    }
    return doubleBytesTable_.get();
}

// Double-checked: the lock is taken only when the page is missing, and the check is repeated under
// it. For example, U+4E2D is slot 0x2D of page 0x4E. pages_ owns each page and the atomic only
// points into it.
std::atomic<int>* MeasuredFont::basicPlanePage(char32_t c) {
    std::atomic<std::atomic<int>*>& entry = basicPlane_[c / PageSize];
    if (std::atomic<int>* page = entry.load(std::memory_order_acquire)) return page;
    std::lock_guard lock(tablesMutex_);
    if (std::atomic<int>* page = entry.load(std::memory_order_acquire)) return page;
    auto page = std::make_unique<std::atomic<int>[]>(PageSize);
    for (std::size_t i = 0; i < PageSize; ++i) page[i].store(NotMeasured, std::memory_order_relaxed);
    entry.store(page.get(), std::memory_order_release);
    pages_.push_back(std::move(page));
    return pages_.back().get();
}

int MeasuredFont::characterAdvance(char32_t c) {
    // Tab takes the fixed TabStop width, with no glyph looked up.
    if (c == Tab) return TabStop;
    // An inline object's place holder takes the room of no glyph.
    if (c == ObjectReplacement || isZeroWidthInText(c)) return 0;
    return glyphAdvance(c);
}

int MeasuredFont::glyphAdvance(char32_t c) {
    // Characters outside the basic plane have no table and are measured on every call.
    if (c >= 0x10000) return measure(c);
    std::atomic<int>& slot = basicPlanePage(c)[c % PageSize];
    int advance = slot.load(std::memory_order_relaxed);
    if (advance == NotMeasured) {
        advance = measure(c);
        slot.store(advance, std::memory_order_relaxed);
    }
    return advance;
}

int MeasuredFont::measure(char32_t c) {
    if (!face_) return pixelSize_;  // no font at all: empty boxes, one em wide
    if (isNonspacingMark(c)) return 0;
    const WritingSystem system = writingSystemOf(c);
    FontFiles& files = FontFiles::instance();
    // Scripts that need shaping are drawn only with fonts that declare them; when no installed
    // font does, as empty boxes one em wide.
    const bool needsDeclaration = !needsOf(system).openTypeScripts[0].empty();
    // When no installed font declares the system, the result is one em.
    if (needsDeclaration && !files.anyFamilySupports(system)) return pixelSize_;

    // The font's own face is used unless the script needs a declaration that its matched family
    // lacks.
    if (!needsDeclaration || files.familySupports(ownFamily_, system)) {
        unsigned glyph = face_->glyphFor(c);
        // A face without tab or no-break space glyphs gives them the width of a space.
        if (glyph == 0 && (c == Tab || c == NoBreakSpace)) glyph = face_->glyphFor(Space);
        if (glyph != 0) return face_->advance(glyph);
    }
    // Controls and separators skip the fallback search and take the width of glyph 0 of the font's
    // own face.
    if (!isIgnorableForFallback(c)) {
        for (const std::string& family : fallbackFamilies(system)) {
            // The family's character sets are checked first, and cheaply, before the family is
            // matched and opened.
            if (!files.familyMayHold(family, c)) continue;
            if (needsDeclaration && !files.familySupports(family, system)) continue;
            SizedFace* face = fallbackFace(family, c);
            if (!face) continue;
            if (const unsigned glyph = face->glyphFor(c)) return face->advance(glyph);
        }
    }
    return face_->advance(0);
}

// Built once per writing system, with that system's fallback language. The family fontconfig
// matched for this font is erased from the list. The reference is used after the lock is released,
// which holds because a list is never changed or freed while the font lives.
const std::vector<std::string>& MeasuredFont::fallbackFamilies(WritingSystem system) {
    std::lock_guard lock(fallbackMutex_);
    auto& list = fallbackLists_[static_cast<std::size_t>(system)];
    if (!list) {
        FontFiles& files = FontFiles::instance();
        list = std::make_unique<std::vector<std::string>>(
            files.fallbackFamilies(family_, italic_, needsOf(system).fallbackLanguage));
        std::erase(*list, ownFamily_);
    }
    return *list;
}

// Each family is matched once. The opened flag keeps a face that failed to open as null rather
// than retrying it, and the pointer returned stays owned by fallbackFaces_.
SizedFace* MeasuredFont::fallbackFace(const std::string& family, char32_t c) {
    std::lock_guard lock(fallbackMutex_);
    FontFiles& files = FontFiles::instance();
    auto found = fallbackFaces_.find(family);
    if (found == fallbackFaces_.end())
        found = fallbackFaces_.emplace(family, Fallback{.choice = files.match(family, bold_, italic_)}).first;
    Fallback& fallback = found->second;
    if (!fallback.choice.mayHold(c)) return nullptr;
    if (!fallback.opened) {
        fallback.face = files.sizedFace(fallback.choice, pixelSize_);
        fallback.opened = true;
    }
    return fallback.face.get();
}

}  // namespace tarnivel::fonts
