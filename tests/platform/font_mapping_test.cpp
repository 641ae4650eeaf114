/*
 * Tests how font requests from the document become Qt fonts. familyForFace maps certain Windows
 * face names, matched without regard to case and also given as GB2312 or UTF-8 bytes, to installed
 * families, and passes other names through decoded. pixelSizeFor converts points to pixels at a
 * resolution. qtFontFor builds a QFont from a FontDescription, including style bits, hinting and
 * kerning. The first test relies on the mapped families being installed, since it checks what Qt
 * actually matched.
 */
#include "platform/qt/font_mapping.h"

#include <QFontInfo>

#include "qt_test.h"

namespace tarnivel::testing {
namespace {

class FontMappingTest : public QtTest {};

TEST_F(FontMappingTest, WindowsFacesMapToInstalledFamilies) {
    struct Case {
        const char* face;
        const char* family;
    };
    const Case cases[] = {
        {"Times New Roman", "Liberation Serif"},
        {"times new roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Arial", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"System", "Liberation Sans"},
        {SongTiGb2312, "AR PL UMing CN"},
        {"\xE5\xAE\x8B\xE4\xBD\x93", "AR PL UMing CN"},  // 宋体 in UTF-8
        {"SimSun", "AR PL UMing CN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        // The face name is looked up without regard to case, so the two spellings of Times New
        // Roman map alike.
        EXPECT_EQ(familyForFace(c.face), QString::fromLatin1(c.family));
        // The family is really installed and chosen, not a fontconfig substitute.
        EXPECT_EQ(QFontInfo(qtFontFor({.face = c.face}, 96)).family(), QString::fromLatin1(c.family));
    }
}

TEST_F(FontMappingTest, OtherFacesPassThroughDecoded) {
    EXPECT_EQ(familyForFace("DejaVu Sans"), QStringLiteral("DejaVu Sans"));
    // The whole name must match; "Arial Black" is not treated as Arial.
    EXPECT_EQ(familyForFace("Arial Black"), QStringLiteral("Arial Black"));  // no prefix matching
    // 黑体 in GB2312 bytes is not valid UTF-8, so it is read as a document name.
    EXPECT_EQ(familyForFace("\xBA\xDA\xCC\xE5"), QString::fromUtf8("\xE9\xBB\x91\xE4\xBD\x93"));
}

TEST_F(FontMappingTest, PointsBecomePixelsAtTheDeviceResolution) {
    struct Case {
        int points;
        int pixelsPerInch;
        int pixels;
    };
    // The pixel size is points × pixels per inch ÷ 72, rounded to nearest: 10 pt at 96 is 13.33,
    // giving 13, and 8 pt is 10.67, giving 11. The result is kept between 1 and 16384, and
    // 2000000000 × 96 would not fit in a 32-bit int.
    const Case cases[] = {
        {12, 96, 16},
        {9, 96, 12},
        {10, 96, 13},
        {8, 96, 11},
        {36, 96, 48},
        {12, 600, 100},
        {1, 96, 1},
        {0, 96, 1},
        {-12, 96, 1},             // never below one pixel
        {2000000000, 96, 16384},  // no overflow on absurd sizes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.points << "pt at " << c.pixelsPerInch);
        EXPECT_EQ(pixelSizeFor(c.points, c.pixelsPerInch), c.pixels);
    }
}

TEST_F(FontMappingTest, StyleBitsHintingAndKerning) {
    // 12 pt at 96 pixels per inch gives 16 pixels, and only the bold and underline bits are set.
    const QFont f = qtFontFor({.sizePoints = 12, .style = fsBold | fsUnderline}, 96);
    EXPECT_EQ(f.pixelSize(), 16);
    EXPECT_TRUE(f.bold());
    EXPECT_FALSE(f.italic());
    EXPECT_TRUE(f.underline());
    EXPECT_FALSE(f.strikeOut());
    // Every font comes out with kerning off and full hinting.
    EXPECT_FALSE(f.kerning());
    EXPECT_EQ(f.hintingPreference(), QFont::PreferFullHinting);

    // Leaving out the size still yields a font, and italic and strike-out are mapped independently
    // of the other bits.
    const QFont g = qtFontFor({.style = fsItalic | fsStrikeOut}, 96);
    EXPECT_FALSE(g.bold());
    EXPECT_TRUE(g.italic());
    EXPECT_FALSE(g.underline());
    EXPECT_TRUE(g.strikeOut());
}

}  // namespace
}  // namespace tarnivel::testing
