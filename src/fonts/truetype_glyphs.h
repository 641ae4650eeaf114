#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

typedef struct FT_FaceRec_* FT_Face;

namespace tarnivel::fonts {

// Whether a TrueType program (font, size or glyph program) may switch the interpreter's
// backward-compatible mode off. It errs towards yes.
bool mayLeaveBackwardCompatibility(const std::uint8_t* program, std::size_t size);

// The glyphs of a TrueType face whose advance FreeType's interpreter cannot move as it hints
// them. In its default, backward-compatible mode it moves nothing along x and keeps the advance
// as scaled before hinting, unless a program of the face switches the mode off (INSTCTRL). For
// a glyph whose outline starts at its left side bearing, that is the metrics table's advance
// scaled, rounded to a whole pixel. Hinting such a glyph only to read its advance costs tens of
// thousands of instructions.
class TrueTypeGlyphs {
public:
    // Null unless the face has TrueType outlines and programs of its own, and FreeType hints it
    // with that interpreter in that mode, which neither its font program nor its size program
    // can leave.
    static std::unique_ptr<TrueTypeGlyphs> of(FT_Face face);

    // Whether hinting leaves the glyph's advance as scaled: a simple glyph starting at its left
    // side bearing whose own instructions cannot leave the mode either. Composite glyphs are
    // hinted. The caller holds the face's lock.
    bool keepAdvance(FT_Face face, unsigned glyph);

private:
    TrueTypeGlyphs() = default;
    bool examine(FT_Face face, unsigned glyph);
    std::int16_t leftSideBearing(unsigned glyph) const;

    // Where each glyph starts in the glyph table, and where the last one ends.
    std::vector<std::uint32_t> offsets_;
    std::vector<std::uint8_t> metrics_;   // the horizontal metrics table
    unsigned longMetrics_ = 0;            // glyphs with an advance of their own
    std::uint32_t glyphTableSize_ = 0;
    std::vector<std::int8_t> known_;      // per glyph: -1 not examined, else 0 or 1
    std::vector<std::uint8_t> glyphBytes_;
};

}  // namespace tarnivel::fonts
