/*
 * Keeps shared FontAdvances per thread and per resolution, keyed by face, size and style.
 * forResolution finds or makes the calling thread's cache. fontFor looks up with a string_view
 * key, so a hit copies no face name; only a miss builds the owned key.
 */
#include "platform/qt/font_cache.h"

#include <functional>
#include <map>


namespace tarnivel {

std::size_t FontCache::KeyHash::operator()(const KeyView& k) const {
    std::size_t h = std::hash<std::string_view>{}(k.face);
    // Size and style are packed into one value, then mixed into the face's hash.
    h ^= (static_cast<std::size_t>(static_cast<unsigned>(k.sizePoints)) << 4 | k.style) +
         0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2);
    return h;
}

FontCache& FontCache::forResolution(int pixelsPerInch) {
    // Per thread: Qt fonts are used on one thread, and no lock sits on the measuring path.
    thread_local std::map<int, std::unique_ptr<FontCache>> caches;
    auto& cache = caches[pixelsPerInch];
    if (!cache) cache = std::make_unique<FontCache>(pixelsPerInch);
    return *cache;
}

std::shared_ptr<FontAdvances> FontCache::fontFor(const FontDescription& font) {
    const KeyView key{font.face, font.sizePoints, font.style};
    if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    // When full, the whole map is emptied at once. The 257th distinct font leaves only itself
    // cached, while canvases keep the pointers they hold.
    if (fonts_.size() >= MaxFonts) fonts_.clear();
    auto advances = std::make_shared<FontAdvances>(font, pixelsPerInch_);
    fonts_.emplace(Key{font.face, font.sizePoints, font.style}, advances);
    return advances;
}

}  // namespace tarnivel
