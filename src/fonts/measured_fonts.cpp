/*
 * Hands out one MeasuredFont per family, pixel size, bold and italic from a single process-wide
 * registry, so descriptions that reduce to the same key share one object. The key is built before
 * the mutex is taken, and only the map lookup and insertion run under it.
 */
#include "fonts/measured_fonts.h"

#include <mutex>
#include <string>
#include <unordered_map>

#include "fonts/face_names.h"

namespace tarnivel::fonts {

namespace {

// Pages can name any number of faces; beyond this many fonts the registry starts afresh (canvases
// keep the fonts they hold).
constexpr std::size_t MaxFonts = 512;

class Registry {
public:
    std::shared_ptr<MeasuredFont> find(const FontDescription& font, int pixelsPerInch) {
        const int pixelSize = pixelSizeFor(font.sizePoints, pixelsPerInch);
        const bool bold = (font.style & fsBold) != 0;
        const bool italic = (font.style & fsItalic) != 0;
        std::string family = familyForFace(font.face);
        std::string key = family;
        key += '\n';
        key += std::to_string(pixelSize);
        key += bold ? 'b' : '-';
        key += italic ? 'i' : '-';
        std::lock_guard lock(mutex_);
        auto& kept = fonts_[key];
        if (!kept) {
            // operator[] has already inserted this key, so 512 kept fonts plus this one makes 513
            // and empties the map; `kept` then refers to a destroyed entry, hence the fresh
            // insertion.
            if (fonts_.size() > MaxFonts) {
                fonts_.clear();
                return fonts_[key] = std::make_shared<MeasuredFont>(std::move(family), pixelSize, bold, italic);
            }
            kept = std::make_shared<MeasuredFont>(std::move(family), pixelSize, bold, italic);
        }
        return kept;
    }

private:
    std::mutex mutex_;
    std::unordered_map<std::string, std::shared_ptr<MeasuredFont>> fonts_;
};

}  // namespace

std::shared_ptr<MeasuredFont> measuredFontFor(const FontDescription& font, int pixelsPerInch) {
    static Registry registry;
    return registry.find(font, pixelsPerInch);
}

}  // namespace tarnivel::fonts
