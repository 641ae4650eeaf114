// Faces with CFF outlines, and the TrueType glyphs whose hinting cannot move their advance, are
// measured without loading their glyphs: the advances must be the ones FreeType gives the hinted
// glyphs, emboldened or not, at every size.
#include <memory>
#include <string>
#include <vector>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <gtest/gtest.h>

#include "fonts/sized_face.h"

namespace tarnivel::fonts {
namespace {

struct FaceOnDisk {
    std::string file;
    int index;
};

// The installed faces of a font format ("CFF", "TrueType"), as fontconfig lists them.
std::vector<FaceOnDisk> FacesOf(const char* format) {
    std::vector<FaceOnDisk> faces;
    FcInit();
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), &FcPatternDestroy);
    FcPatternAddString(pattern.get(), FC_FONTFORMAT, reinterpret_cast<const FcChar8*>(format));
    std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr),
                                                                       &FcObjectSetDestroy);
    std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> found(FcFontList(nullptr, pattern.get(), objects.get()),
                                                                  &FcFontSetDestroy);
    for (int i = 0; found && i < found->nfont; ++i) {
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(found->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
        FcPatternGetInteger(found->fonts[i], FC_INDEX, 0, &index);
        faces.push_back({reinterpret_cast<const char*>(file), index});
    }
    return faces;
}

// Every sampled glyph of the first `faceCount` faces, at ten sizes, plain and emboldened, must
// measure what FreeType's hinted glyph gives.
void ExpectHintedAdvances(const std::vector<FaceOnDisk>& faces, std::size_t faceCount) {
    FT_Library raw = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&raw), 0);
    const std::shared_ptr<FT_LibraryRec_> library(raw, [](FT_Library l) { FT_Done_FreeType(l); });
    for (std::size_t f = 0; f < faces.size() && f < faceCount; ++f) {
        const FaceOnDisk& onDisk = faces[f];
        SCOPED_TRACE(onDisk.file + " #" + std::to_string(onDisk.index));
        const std::shared_ptr<FaceFile> file = FaceFile::open(library, onDisk.file, onDisk.index);
        ASSERT_NE(file, nullptr);
        FT_Face reference = nullptr;
        ASSERT_EQ(FT_New_Face(raw, onDisk.file.c_str(), onDisk.index, &reference), 0);
        const long glyphs = reference->num_glyphs;
        for (int pixels : {7, 11, 13, 14, 16, 19, 20, 24, 35, 41}) {
            for (bool embolden : {false, true}) {
                const std::unique_ptr<SizedFace> sized = SizedFace::open(file, pixels, embolden);
                ASSERT_NE(sized, nullptr);
                FT_Set_Pixel_Sizes(reference, 0, static_cast<FT_UInt>(pixels));
                int differing = 0;
                for (long glyph = 0; glyph < glyphs; glyph += glyphs / 1000 + 1) {
                    const FT_Int32 flags = FT_LOAD_TARGET_NORMAL | FT_LOAD_NO_BITMAP;
                    if (FT_Load_Glyph(reference, static_cast<FT_UInt>(glyph), flags) != 0) continue;
                    if (embolden) FT_GlyphSlot_Embolden(reference->glyph);
                    const int hinted = static_cast<int>((reference->glyph->metrics.horiAdvance + 32) >> 6);
                    if (sized->advance(static_cast<unsigned>(glyph)) != hinted) ++differing;
                }
                EXPECT_EQ(differing, 0) << pixels << " pixels" << (embolden ? ", emboldened" : "");
            }
        }
        FT_Done_Face(reference);
    }
}

TEST(ScaledAdvances, CffAdvancesAreTheHintedGlyphsAdvances) {
    const std::vector<FaceOnDisk> faces = FacesOf("CFF");
    if (faces.empty()) GTEST_SKIP() << "no face with CFF outlines is installed";
    // Two faces are enough: one file's faces share their outlines.
    ExpectHintedAdvances(faces, 2);
}

// Every installed TrueType face, whether its glyphs are measured from the metrics table or
// hinted: some glyphs of the DejaVu faces get another advance when hinted.
TEST(ScaledAdvances, TrueTypeAdvancesAreTheHintedGlyphsAdvances) {
    const std::vector<FaceOnDisk> faces = FacesOf("TrueType");
    if (faces.empty()) GTEST_SKIP() << "no TrueType face is installed";
    ExpectHintedAdvances(faces, faces.size());
}

}  // namespace
}  // namespace tarnivel::fonts
