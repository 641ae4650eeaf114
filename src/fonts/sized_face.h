#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "platform/font.h"

typedef struct FT_FaceRec_* FT_Face;
typedef struct FT_LibraryRec_* FT_Library;

namespace tarnivel::fonts {

// One face of a font file at one pixel size, read through FreeType as the windows' text layer
// reads it: outlines fully hinted (embedded bitmaps left out), no kerning, a face's bold made by
// emboldening when it has none. Safe to use from any thread; each call takes the face's lock.
class SizedFace {
public:
    // Null when the file cannot be read as a face.
    static std::unique_ptr<SizedFace> open(FT_Library library, const std::string& file, int index, int pixelSize,
                                           bool embolden);
    ~SizedFace();
    SizedFace(const SizedFace&) = delete;
    SizedFace& operator=(const SizedFace&) = delete;

    // The face's glyph for a character, 0 when it has none.
    unsigned glyphFor(char32_t c);
    // The integer advance of a glyph; glyph 0 is the face's missing-character glyph.
    int advance(unsigned glyph);
    // Ascent, descent and leading as the text layer reports them; leading may be negative.
    struct LineMetrics {
        int ascent = 0;
        int descent = 0;
        int leading = 0;
    };
    const LineMetrics& lineMetrics() const { return lineMetrics_; }
    int pixelSize() const { return pixelSize_; }

private:
    SizedFace(FT_Face face, int pixelSize, bool embolden);
    void findLineMetrics();
    // Unhinted advance rounded to whole pixels: what hinting gives the glyphs it leaves their
    // advance to (see advance()).
    int roundedDesignAdvance(unsigned glyph);
    bool keepsDesignAdvance(unsigned glyph);
    long emboldenStrength() const;

    std::mutex mutex_;
    FT_Face face_;
    int pixelSize_;
    bool embolden_;
    bool scalable_;
    LineMetrics lineMetrics_;
    // For faces the automatic hinter hints: its style for each glyph, and the style of CJK
    // ideographs, whose advances it never changes.
    enum class Hinter : std::uint8_t { Unknown, Native, Automatic };
    Hinter hinter_ = Hinter::Unknown;
    const std::uint16_t* glyphStyles_ = nullptr;
    std::uint16_t ideographStyle_ = 0xFFFF;
};

}  // namespace tarnivel::fonts
