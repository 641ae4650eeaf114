// The measurer gives the numbers the windows' text layer gives for the same fonts: every GB2312
// and Latin-1 character, in every face, size and style pages use by default.
#include <string>
#include <vector>

#include <QFont>
#include <QFontMetrics>
#include <QStringList>

#include <gtest/gtest.h>

#include "fonts/face_names.h"
#include "fonts/measured_fonts.h"
#include "platform/qt/gui_application.h"
#include "text/page_encoding.h"

namespace tarnivel::fonts {
namespace {

struct Face {
    const char* name;
    std::string face;
};

const std::vector<Face> DefaultFaces = {
    {"TimesNewRoman", "Times New Roman"},
    {"CourierNew", "Courier New"},
    {"Arial", "Arial"},
    {"SongTi", "\xCB\xCE\xCC\xE5"},  // 宋体 in GB2312
};
// Every size the reader gives text and preformatted text.
const std::vector<int> DefaultPoints = {7, 8, 10, 12, 14, 15, 18, 20, 24, 30, 36};

QFont qtFontFor(const FontDescription& font) {
    QFont q;
    q.setFamilies(QStringList{QString::fromStdString(familyForFace(font.face))});
    q.setPixelSize(pixelSizeFor(font.sizePoints, 96));
    q.setHintingPreference(QFont::PreferFullHinting);
    q.setKerning(false);
    q.setBold((font.style & fsBold) != 0);
    q.setItalic((font.style & fsItalic) != 0);
    return q;
}

class MeasurerAgreesWithQt : public testing::TestWithParam<Face> {
protected:
    void SetUp() override { ensureGuiApplication(); }
};

TEST_P(MeasurerAgreesWithQt, EveryGb2312AndLatin1Character) {
    for (int points : DefaultPoints) {
        for (FontStyles style : {FontStyles(0), fsBold, fsItalic, FontStyles(fsBold | fsItalic)}) {
            FontDescription description;
            description.face = GetParam().face;
            description.sizePoints = points;
            description.style = style;
            const QFontMetrics qt(qtFontFor(description));
            MeasuredFont& font = *measuredFontFor(description, 96);
            SCOPED_TRACE(std::to_string(points) + " points, style " + std::to_string(style));
            EXPECT_EQ(font.metrics().ascent, qt.ascent());
            EXPECT_EQ(font.metrics().descent, qt.descent());
            EXPECT_EQ(font.metrics().externalLeading, std::max(0, qt.leading()));

            int differences = 0;
            for (int byte = 0; byte < 256; ++byte) {
                const auto b = static_cast<unsigned char>(byte);
                const int expected = qt.horizontalAdvance(QChar(static_cast<char16_t>(windows1252Character(b))));
                if (font.singleByteAdvance(b) != expected && ++differences <= 5)
                    ADD_FAILURE() << "byte " << byte << ": " << font.singleByteAdvance(b) << ", Qt " << expected;
            }
            // GB2312: rows A1-F7, columns A1-FE.
            for (int lead = 0xA1; lead <= 0xF7; ++lead) {
                for (int trail = 0xA1; trail <= 0xFE; ++trail) {
                    const auto l = static_cast<unsigned char>(lead), t = static_cast<unsigned char>(trail);
                    const char16_t c = gbkPairCharacter(l, t);
                    if (c == 0xFFFD) continue;
                    const int expected = qt.horizontalAdvance(QChar(c));
                    if (font.doubleByteAdvance(l, t) != expected && ++differences <= 5)
                        ADD_FAILURE() << std::hex << "U+" << static_cast<int>(c) << std::dec << ": "
                                      << font.doubleByteAdvance(l, t) << ", Qt " << expected;
                }
            }
            EXPECT_EQ(differences, 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DefaultFaces, MeasurerAgreesWithQt, testing::ValuesIn(DefaultFaces),
                         [](const testing::TestParamInfo<Face>& info) { return info.param.name; });

}  // namespace
}  // namespace tarnivel::fonts

namespace tarnivel::fonts {
namespace {

// Characters of pages in Unicode are measured as Qt measures one character of text: what shaping
// hides takes no room, and characters a face lacks come from the faces after it, for their
// language.
TEST(MeasurerAgreesWithQtInText, CharactersOfUnicodePages) {
    ensureGuiApplication();
    const char32_t characters[] = {
        0x00AD, 0x200B, 0x200D, 0xFEFF, 0x2060,   // hidden by shaping
        0x00A0, 0x3000, 0x00E9, 0x0416, 0x03A9,   // spaces, Latin, Cyrillic, Greek
        0x3042, 0x30A2, 0x4E2D, 0xAC00, 0x3105,   // kana, ideograph, Hangul, Bopomofo
        0x2192, 0x2500, 0x263A, 0x2713, 0xFF21,   // symbols, box drawing, full width
        0x0301, 0x1F600, 0x20000,                 // a combining mark, beyond the basic plane
    };
    for (const Face& face : DefaultFaces) {
        for (FontStyles style : {FontStyles(0), fsBold}) {
            FontDescription description;
            description.face = face.face;
            description.style = style;
            const QFontMetrics qt(qtFontFor(description));
            MeasuredFont& font = *measuredFontFor(description, 96);
            for (char32_t c : characters) {
                EXPECT_EQ(font.characterAdvance(c), qt.horizontalAdvance(QString::fromUcs4(&c, 1)))
                    << face.name << " style " << int(style) << std::hex << " U+" << static_cast<unsigned>(c);
            }
        }
    }
}

}  // namespace
}  // namespace tarnivel::fonts
