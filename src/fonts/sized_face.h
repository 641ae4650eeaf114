#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "fonts/truetype_glyphs.h"
#include "platform/font.h"

typedef struct FT_FaceRec_* FT_Face;
typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_SizeRec_* FT_Size;

namespace tarnivel::fonts {

// One face of a font file, opened once for every size it is measured at: a file is mapped into
// memory once, and what FreeType works out for a face (the automatic hinter's view of its
// glyphs) is worked out once. Its lock guards the face and whichever size is active.
class FaceFile {
public:
    // Null when the file cannot be read as a face. The face keeps `library` for as long as it
    // lives, whatever is torn down first at exit.
    static std::shared_ptr<FaceFile> open(std::shared_ptr<FT_LibraryRec_> library, const std::string& file, int index);
    ~FaceFile();
    FaceFile(const FaceFile&) = delete;
    FaceFile& operator=(const FaceFile&) = delete;

private:
    friend class SizedFace;
    FaceFile(std::shared_ptr<FT_LibraryRec_> library, FT_Face face);

    std::mutex mutex_;
    std::shared_ptr<FT_LibraryRec_> library_;
    FT_Face face_;
    // An OpenType face with CFF outlines, whose hinting never moves an advance.
    bool cffOutlines_ = false;
    // For a TrueType face, the glyphs whose hinting cannot move their advance; null when none can
    // be told.
    std::unique_ptr<TrueTypeGlyphs> trueType_;
    // For faces the automatic hinter hints: its style for each glyph, and the style of CJK
    // ideographs, whose advances it never changes.
    enum class Hinter : std::uint8_t { Unknown, Native, Automatic };
    Hinter hinter_ = Hinter::Unknown;
    const std::uint16_t* glyphStyles_ = nullptr;
    std::uint16_t ideographStyle_ = 0xFFFF;
};

// One face of a font file at one pixel size, read through FreeType as the windows' text layer
// reads it: outlines fully hinted (embedded bitmaps left out), no kerning, a face's bold made by
// emboldening when it has none. Safe to use from any thread; each call takes the file's lock.
class SizedFace {
public:
    // Null when FreeType cannot make the size.
    static std::unique_ptr<SizedFace> open(std::shared_ptr<FaceFile> file, int pixelSize, bool embolden);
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

private:
    SizedFace(std::shared_ptr<FaceFile> file, FT_Size size, int pixelSize, bool embolden);
    // Makes this size the face's active one; with the file's lock held.
    FT_Face activate();
    void findLineMetrics();
    // Unhinted advance rounded to whole pixels: what hinting gives the glyphs it leaves their
    // advance to (see advance()).
    int roundedDesignAdvance(unsigned glyph);
    // The metrics table's advance scaled and rounded to a whole pixel, as hinting leaves it where
    // it cannot move it (CFF outlines, and the TrueType glyphs of TrueTypeGlyphs): the outline is
    // left unread.
    int scaledAdvance(unsigned glyph);
    bool keepsDesignAdvance(unsigned glyph);
    long emboldenStrength() const;
    // A whole-pixel advance with what emboldening adds, rounded again.
    int emboldened(int advance) const;

    std::shared_ptr<FaceFile> file_;
    FT_Size size_;
    int pixelSize_;
    bool embolden_;
    bool scalable_;
    LineMetrics lineMetrics_;
};

}  // namespace tarnivel::fonts
