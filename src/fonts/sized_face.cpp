#include "fonts/sized_face.h"

#include <cmath>
#include <cstring>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_DRIVER_H
#include FT_FONT_FORMATS_H
#include FT_MODULE_H
#include FT_SIZES_H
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

std::shared_ptr<FaceFile> FaceFile::open(std::shared_ptr<FT_LibraryRec_> library, const std::string& file, int index) {
    FT_Face face = nullptr;
    if (FT_New_Face(library.get(), file.c_str(), index, &face) != 0) return nullptr;
    return std::shared_ptr<FaceFile>(new FaceFile(std::move(library), face));
}

FaceFile::FaceFile(std::shared_ptr<FT_LibraryRec_> library, FT_Face face) : library_(std::move(library)), face_(face) {
    const char* format = FT_Get_Font_Format(face);
    cffOutlines_ = FT_IS_SFNT(face) && format && std::strcmp(format, "CFF") == 0;
    trueType_ = TrueTypeGlyphs::of(face);
}

FaceFile::~FaceFile() { FT_Done_Face(face_); }

std::unique_ptr<SizedFace> SizedFace::open(std::shared_ptr<FaceFile> file, int pixelSize, bool embolden) {
    std::lock_guard lock(file->mutex_);
    FT_Face face = file->face_;
    FT_Size size = nullptr;
    if (FT_New_Size(face, &size) != 0) return nullptr;
    FT_Activate_Size(size);
    bool sized = true;
    if (FT_IS_SCALABLE(face)) {
        sized = FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) == 0;
    } else if (face->num_fixed_sizes > 0) {
        // A bitmap face: the strike nearest the size asked for.
        int best = 0;
        for (int i = 1; i < face->num_fixed_sizes; ++i) {
            if (std::abs(face->available_sizes[i].height - pixelSize) <
                std::abs(face->available_sizes[best].height - pixelSize))
                best = i;
        }
        sized = FT_Select_Size(face, best) == 0;
    }
    if (!sized) {
        FT_Done_Size(size);
        return nullptr;
    }
    auto made = std::unique_ptr<SizedFace>(new SizedFace(std::move(file), size, pixelSize, embolden));
    made->findLineMetrics();
    return made;
}

SizedFace::SizedFace(std::shared_ptr<FaceFile> file, FT_Size size, int pixelSize, bool embolden)
    : file_(std::move(file)), size_(size), pixelSize_(pixelSize), embolden_(embolden),
      scalable_(FT_IS_SCALABLE(file_->face_)) {}

SizedFace::~SizedFace() {
    std::lock_guard lock(file_->mutex_);
    FT_Done_Size(size_);
}

FT_Face SizedFace::activate() {
    FT_Activate_Size(size_);
    return file_->face_;
}

// With the file's lock held and this size active (from open()).
void SizedFace::findLineMetrics() {
    FT_Face face = file_->face_;
    const FT_Size_Metrics& size = face->size->metrics;
    // What FreeType makes of the size: the answer for faces with bitmaps of their own, except at
    // the sizes they have bitmaps for.
    long ascent = size.ascender, descent = -size.descender, leading = size.height - size.ascender + size.descender;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
    const int em = face->units_per_EM;
    const bool bitmaps = hasTable(face, TTAG_EBLC) || hasTable(face, TTAG_CBLC) || hasTable(face, TTAG_bdat);
    bool scaleTables = false;
    if (scalable_ && em > 0 && bitmaps && os2 && os2->version != 0xFFFF) {
        for (int i = 0; i < face->num_fixed_sizes; ++i) {
            if (roundedPixels(face->available_sizes[i].y_ppem) != pixelSize_) continue;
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
    std::lock_guard lock(file_->mutex_);
    return FT_Get_Char_Index(file_->face_, c);
}

int SizedFace::roundedDesignAdvance(unsigned glyph) {
    FT_Fixed advance = 0;
    if (FT_Get_Advance(file_->face_, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP, &advance) != 0) return -1;
    return static_cast<int>((((advance >> 10) + 32) & ~63L) >> 6);
}

int SizedFace::scaledAdvance(unsigned glyph) {
    FT_Fixed units = 0;
    if (FT_Get_Advance(file_->face_, glyph, FT_LOAD_NO_SCALE, &units) != 0) return -1;
    return static_cast<int>(((FT_MulFix(units, size_->metrics.x_scale) + 32) & ~63L) >> 6);
}

// The automatic hinter, which hints faces that carry no hinting of their own, never changes the
// advance of the glyphs it hints as CJK ideographs: those advances are read from the metrics
// table, which is far quicker than hinting a glyph of many strokes.
bool SizedFace::keepsDesignAdvance(unsigned glyph) {
    FaceFile& file = *file_;
    FT_Face face = file.face_;
    if (file.hinter_ == FaceFile::Hinter::Unknown) {
        file.hinter_ = FaceFile::Hinter::Native;
        FT_Prop_GlyphToScriptMap map{face, nullptr};
        const FT_UInt ideograph = FT_Get_Char_Index(face, 0x4E00);
        if (ideograph != 0 && FT_Load_Glyph(face, ideograph, FT_LOAD_NO_BITMAP) == 0 &&
            FT_Property_Get(face->glyph->library, "autofitter", "glyph-to-script-map", &map) == 0 && map.map) {
            file.hinter_ = FaceFile::Hinter::Automatic;
            file.glyphStyles_ = map.map;
            file.ideographStyle_ = map.map[ideograph];
        }
    }
    return file.hinter_ == FaceFile::Hinter::Automatic && glyph < static_cast<unsigned>(face->num_glyphs) &&
           file.glyphStyles_[glyph] == file.ideographStyle_;
}

// What emboldening adds to an advance, in 26.6: a 24th of the em, as FreeType emboldens.
long SizedFace::emboldenStrength() const {
    return FT_MulFix(file_->face_->units_per_EM, size_->metrics.y_scale) / 24;
}

int SizedFace::emboldened(int advance) const {
    return roundedPixels(static_cast<long>(advance) * 64 + emboldenStrength());
}

int SizedFace::advance(unsigned glyph) {
    std::lock_guard lock(file_->mutex_);
    FT_Face face = activate();
    FT_Int32 flags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL;
    if (scalable_) {
        flags |= FT_LOAD_NO_BITMAP;
        // Hinting that cannot move the advance is not run for it: a CJK face's glyphs take many
        // strokes to hint, and a Latin glyph's program tens of thousands of instructions.
        if (file_->cffOutlines_ || (file_->trueType_ && file_->trueType_->keepAdvance(face, glyph))) {
            // Emboldening widens every glyph, one without advance too, as it does a loaded one.
            if (const int scaled = scaledAdvance(glyph); scaled >= 0) return embolden_ ? emboldened(scaled) : scaled;
        } else if (keepsDesignAdvance(glyph)) {
            const int design = roundedDesignAdvance(glyph);
            return embolden_ && design > 0 ? emboldened(design) : design;
        }
    }
    if (FT_Load_Glyph(face, glyph, flags) != 0) return 0;
    if (embolden_) FT_GlyphSlot_Embolden(face->glyph);
    return roundedPixels(face->glyph->metrics.horiAdvance);
}

}  // namespace tarnivel::fonts
