#include "fonts/sized_face.h"

#include <cmath>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_DRIVER_H
#include FT_MODULE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

namespace tarnivel::fonts {

namespace {

// Whole pixels of a 26.6 value, halves up.
int roundedPixels(long fixed) { return static_cast<int>((fixed + 32) >> 6); }

// A value in font units at a pixel size, as 26.6 rounded to nearest (halves away from zero).
long scaledFixed(long units, int pixelSize, int unitsPerEm) {
    return std::lround(static_cast<double>(units) * pixelSize / unitsPerEm * 64.0);
}

bool hasTable(FT_Face face, FT_ULong tag) {
    FT_ULong length = 0;
    return FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) == 0 && length > 0;
}

}  // namespace

std::unique_ptr<SizedFace> SizedFace::open(FT_Library library, const std::string& file, int index, int pixelSize,
                                           bool embolden) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), index, &face) != 0) return nullptr;
    if (FT_IS_SCALABLE(face)) {
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
            FT_Done_Face(face);
            return nullptr;
        }
    } else if (face->num_fixed_sizes > 0) {
        // A bitmap face: the strike nearest the size asked for.
        int best = 0;
        for (int i = 1; i < face->num_fixed_sizes; ++i) {
            if (std::abs(face->available_sizes[i].height - pixelSize) <
                std::abs(face->available_sizes[best].height - pixelSize))
                best = i;
        }
        FT_Select_Size(face, best);
    }
    auto sized = std::unique_ptr<SizedFace>(new SizedFace(face, pixelSize, embolden));
    sized->findLineMetrics();
    return sized;
}

SizedFace::SizedFace(FT_Face face, int pixelSize, bool embolden)
    : face_(face), pixelSize_(pixelSize), embolden_(embolden), scalable_(FT_IS_SCALABLE(face)) {}

SizedFace::~SizedFace() { FT_Done_Face(face_); }

void SizedFace::findLineMetrics() {
    const FT_Size_Metrics& size = face_->size->metrics;
    // What FreeType makes of the size: the answer for faces with bitmaps of their own, except at
    // the sizes they have bitmaps for.
    long ascent = size.ascender, descent = -size.descender, leading = size.height - size.ascender + size.descender;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
    const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face_, FT_SFNT_HHEA));
    const int em = face_->units_per_EM;
    const bool bitmaps = hasTable(face_, TTAG_EBLC) || hasTable(face_, TTAG_CBLC) || hasTable(face_, TTAG_bdat);
    bool scaleTables = false;
    if (scalable_ && em > 0 && bitmaps && os2 && os2->version != 0xFFFF) {
        for (int i = 0; i < face_->num_fixed_sizes; ++i) {
            if (roundedPixels(face_->available_sizes[i].y_ppem) != pixelSize_) continue;
            ascent = scaledFixed(os2->sTypoAscender, pixelSize_, em);
            descent = scaledFixed(-os2->sTypoDescender, pixelSize_, em);
            leading = scaledFixed(os2->sTypoLineGap, pixelSize_, em);
            scaleTables = true;
        }
    } else if (scalable_ && em > 0 && !bitmaps) {
        if (hhea && (hhea->Ascender != 0 || hhea->Descender != 0)) {
            ascent = scaledFixed(hhea->Ascender, pixelSize_, em);
            descent = scaledFixed(-hhea->Descender, pixelSize_, em);
            leading = scaledFixed(hhea->Line_Gap, pixelSize_, em);
        }
        if (os2 && os2->version != 0xFFFF) {
            constexpr FT_UShort UseTypoMetrics = 1 << 7;
            if (os2->fsSelection & UseTypoMetrics) {
                if (os2->sTypoAscender != 0 || os2->sTypoDescender != 0) {
                    ascent = scaledFixed(os2->sTypoAscender, pixelSize_, em);
                    descent = scaledFixed(-os2->sTypoDescender, pixelSize_, em);
                    leading = scaledFixed(os2->sTypoLineGap, pixelSize_, em);
                }
            } else if (os2->usWinAscent != 0 || os2->usWinDescent != 0) {
                ascent = scaledFixed(os2->usWinAscent, pixelSize_, em);
                descent = scaledFixed(os2->usWinDescent, pixelSize_, em);
            }
        }
        scaleTables = true;
    }
    if (scaleTables) {
        // Outline metrics are rounded to whole pixels, as full hinting places lines on them.
        ascent = (ascent + 32) & ~63L;
        descent = (descent + 32) & ~63L;
        leading = (leading + 32) & ~63L;
    }
    lineMetrics_ = {roundedPixels(ascent), roundedPixels(descent), roundedPixels(leading)};
}

unsigned SizedFace::glyphFor(char32_t c) {
    std::lock_guard lock(mutex_);
    return FT_Get_Char_Index(face_, c);
}

int SizedFace::roundedDesignAdvance(unsigned glyph) {
    FT_Fixed advance = 0;
    if (FT_Get_Advance(face_, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP, &advance) != 0) return -1;
    return static_cast<int>((((advance >> 10) + 32) & ~63L) >> 6);
}

// The automatic hinter, which hints faces that carry no hinting of their own, never changes the
// advance of the glyphs it hints as CJK ideographs: those advances are read from the metrics
// table, which is far quicker than hinting a glyph of many strokes.
bool SizedFace::keepsDesignAdvance(unsigned glyph) {
    if (hinter_ == Hinter::Unknown) {
        hinter_ = Hinter::Native;
        FT_Prop_GlyphToScriptMap map{face_, nullptr};
        const FT_UInt ideograph = FT_Get_Char_Index(face_, 0x4E00);
        if (ideograph != 0 && FT_Load_Glyph(face_, ideograph, FT_LOAD_NO_BITMAP) == 0 &&
            FT_Property_Get(face_->glyph->library, "autofitter", "glyph-to-script-map", &map) == 0 && map.map) {
            hinter_ = Hinter::Automatic;
            glyphStyles_ = map.map;
            ideographStyle_ = map.map[ideograph];
        }
    }
    return hinter_ == Hinter::Automatic && glyph < static_cast<unsigned>(face_->num_glyphs) &&
           glyphStyles_[glyph] == ideographStyle_;
}

// What emboldening adds to an advance, in 26.6: a 24th of the em, as FreeType emboldens.
long SizedFace::emboldenStrength() const {
    return FT_MulFix(face_->units_per_EM, face_->size->metrics.y_scale) / 24;
}

int SizedFace::advance(unsigned glyph) {
    std::lock_guard lock(mutex_);
    FT_Int32 flags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL;
    if (scalable_) {
        flags |= FT_LOAD_NO_BITMAP;
        if (keepsDesignAdvance(glyph)) {
            const int design = roundedDesignAdvance(glyph);
            if (!embolden_ || design <= 0) return design;
            return roundedPixels(static_cast<long>(design) * 64 + emboldenStrength());
        }
    }
    if (FT_Load_Glyph(face_, glyph, flags) != 0) return 0;
    if (embolden_) FT_GlyphSlot_Embolden(face_->glyph);
    return roundedPixels(face_->glyph->metrics.horiAdvance);
}

}  // namespace tarnivel::fonts
