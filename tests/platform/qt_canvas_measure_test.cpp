#include <string>

#include <QFontMetrics>

#include "platform/qt/code_page_936.h"
#include "platform/qt/qt_canvas.h"
#include "qt_test.h"
#include "text/code_page.h"

namespace tarnivel::testing {
namespace {

// 宋 and 体 in GB2312.
constexpr const char* Song = "\xCB\xCE";
constexpr const char* Ti = "\xCC\xE5";

class QtCanvasMeasureTest : public QtTest {
protected:
    QtCanvas canvas;
    const FontDescription timesNewRoman{.face = "Times New Roman", .sizePoints = 12};
    const FontDescription songTi{.face = SongTiGb2312, .sizePoints = 12, .charSet = GB2312_CHARSET};
};

TEST_F(QtCanvasMeasureTest, TimesNewRomanAdvancesMatchWindows) {
    canvas.selectFont(timesNewRoman);
    struct Case {
        const char* text;
        int width;
    };
    const Case cases[] = {{"a", 7}, {"b", 8}, {"c", 7}, {"I", 5}, {" ", 4}, {"abc I", 31}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(canvas.textExtent(c.text), c.width);
    }
}

// A GB2312 pair is one character of the Chinese font: with AR PL UMing CN a 12-point 宋体
// character is 16 pixels wide, as on Windows.
TEST_F(QtCanvasMeasureTest, DoubleBytePairIsOneCharacter) {
    canvas.selectFont(songTi);
    EXPECT_EQ(canvas.textExtent(Song), 16);
    EXPECT_EQ(canvas.textExtent(std::string(Song) + Ti), 32);
    // A lead byte without a trail byte after it is a Windows-1252 character of its own.
    const int lead = canvas.textExtent("\xCB");
    EXPECT_GT(lead, 0);
    EXPECT_EQ(canvas.textExtent("\xCB "), lead + canvas.textExtent(" "));
    EXPECT_EQ(canvas.textExtent(std::string(Song) + "\xCB"), 16 + lead);
}

TEST_F(QtCanvasMeasureTest, ExtentIsTheSumOfCharactersAndWhatQtMeasures) {
    const std::string mixed = std::string("Wolf AVA ") + Song + Ti + " 1999 \x80\xE9";
    const char* texts[] = {"Wolf AVA To Ty 1999", "Quick brown fox, jumps!", mixed.c_str()};
    for (const FontDescription& font :
         {timesNewRoman, songTi, FontDescription{.face = "Arial", .sizePoints = 10, .style = fsBold}}) {
        canvas.selectFont(font);
        QFont qtFont = canvas.qtFont();
        const QFontMetrics metrics(qtFont);
        for (const char* text : texts) {
            SCOPED_TRACE(::testing::Message() << font.face << " " << text);
            const std::string bytes = text;
            int sum = 0;
            for (std::size_t i = 0; i < bytes.size(); ++i) {
                const bool pair = startsDoubleByte(bytes, i);
                sum += canvas.textExtent(bytes.substr(i, pair ? 2 : 1));
                if (pair) ++i;
            }
            EXPECT_EQ(canvas.textExtent(bytes), sum);
            EXPECT_EQ(canvas.textExtent(bytes), metrics.horizontalAdvance(decodeCodePage936(bytes)));
        }
    }
}

TEST_F(QtCanvasMeasureTest, FitCountStopsAtExactBoundaries) {
    canvas.selectFont(timesNewRoman);
    // "abc": 7, 15, 22 pixels. "a宋b": 7, 23, 31 pixels (宋 falls back to a 16-pixel CJK face).
    const std::string mixed = std::string("a") + Song + "b";
    ASSERT_EQ(canvas.textExtent(mixed), 31);
    struct Case {
        std::string text;
        int maxWidth;
        int fits;
    };
    const Case cases[] = {
        {"abc", 22, 3},
        {"abc", 21, 2},
        {"abc", 15, 2},
        {"abc", 14, 1},
        {"abc", 7, 1},
        {"abc", 6, 0},
        {"abc", 0, 0},
        {"abc", -5, 0},
        {"abc", 1000, 3},
        {"", 10, 0},
        {mixed, 22, 1},  // never half of 宋
        {mixed, 23, 3},
        {mixed, 30, 3},
        {mixed, 31, 4},
        {std::string(Song) + Ti, 15, 0},
        {std::string(Song) + Ti, 16, 2},
        {std::string(Song) + Ti, 31, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.text << " in " << c.maxWidth);
        EXPECT_EQ(canvas.fitCount(c.text, c.maxWidth), c.fits);
    }
}

TEST_F(QtCanvasMeasureTest, TextMetricsOfTheMappedFonts) {
    struct Case {
        FontDescription font;
        int height;
        int ascent;
        int externalLeading;
    };
    // Liberation Serif at 16 pixels: ascent 14, descent 3, leading 1. AR PL UMing CN at 16
    // pixels: ascent 14, descent 2 and a negative leading, which reads as none.
    const Case cases[] = {{timesNewRoman, 17, 14, 1}, {songTi, 16, 14, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font.face);
        canvas.selectFont(c.font);
        const TextMetrics m = canvas.textMetrics();
        EXPECT_EQ(m.height, c.height);
        EXPECT_EQ(m.ascent, c.ascent);
        EXPECT_EQ(m.height, m.ascent + m.descent);
        EXPECT_EQ(m.externalLeading, c.externalLeading);
        EXPECT_EQ(m.overhang, 0);
    }
}

TEST_F(QtCanvasMeasureTest, SwitchingFontsKeepsEachFontsMeasures) {
    const FontDescription big{.face = "Times New Roman", .sizePoints = 24};
    FontDescription redBig = big;
    redBig.color = rgb(255, 0, 0);
    canvas.selectFont(timesNewRoman);
    const int small = canvas.textExtent("Wolf");
    canvas.selectFont(big);
    const int large = canvas.textExtent("Wolf");
    EXPECT_GT(large, small);
    canvas.selectFont(timesNewRoman);
    EXPECT_EQ(canvas.textExtent("Wolf"), small);
    canvas.selectFont(redBig);  // only the colour differs
    EXPECT_EQ(canvas.textExtent("Wolf"), large);

    // Another canvas filling the shared cache far beyond its bound leaves this one's font intact.
    QtCanvas other;
    for (int points = 1; points <= static_cast<int>(FontCache::MaxFonts) + 10; ++points) {
        other.selectFont({.face = "Times New Roman", .sizePoints = points});
        other.textExtent("x");
    }
    EXPECT_EQ(canvas.textExtent("Wolf"), large);
    other.selectFont(big);
    EXPECT_EQ(other.textExtent("Wolf"), large);
}

// The canvas keeps the fonts it selected last at hand; cycling through more of them than it keeps,
// in changing orders, must always measure with the font selected.
TEST_F(QtCanvasMeasureTest, CyclingThroughManyFontsMeasuresEachAsItsOwn) {
    constexpr int Fonts = 12;
    const auto fontAt = [](int i) {
        return FontDescription{.face = i % 2 ? "Times New Roman" : "Courier New", .sizePoints = 8 + i / 2,
                               .style = static_cast<FontStyles>(i % 3 == 0 ? fsBold : 0)};
    };
    int expected[Fonts];
    for (int i = 0; i < Fonts; ++i) {
        QtCanvas fresh;
        fresh.selectFont(fontAt(i));
        expected[i] = fresh.textExtent("Wolf AVA");
    }
    const int orders[][6] = {{0, 1, 2, 3, 4, 5}, {6, 7, 8, 9, 10, 11}, {0, 11, 0, 1, 0, 7}, {5, 4, 3, 2, 1, 0}};
    for (int round = 0; round < 3; ++round) {
        for (const auto& order : orders) {
            for (int i : order) {
                SCOPED_TRACE(::testing::Message() << "round " << round << " font " << i);
                canvas.selectFont(fontAt(i));
                EXPECT_EQ(canvas.textExtent("Wolf AVA"), expected[i]);
            }
        }
    }
}

TEST_F(QtCanvasMeasureTest, PrinterResolutionScalesFonts) {
    // 12 points at 192 pixels per inch is the same 32-pixel font as 24 points on screen.
    QtCanvas printer(192);
    printer.selectFont(timesNewRoman);
    canvas.selectFont({.face = "Times New Roman", .sizePoints = 24});
    EXPECT_EQ(printer.pixelsPerInch(), 192);
    EXPECT_EQ(printer.textExtent("Wolf AVA"), canvas.textExtent("Wolf AVA"));
    EXPECT_EQ(printer.textMetrics().height, canvas.textMetrics().height);
}

}  // namespace
}  // namespace tarnivel::testing
