/*
 * Tests QtCanvas drawing onto a QImage. The checks cover text placement against its measured
 * extent and metrics, and agreement between drawn and measured advances. They also cover pixel
 * equality with Qt's own text drawing, underline and strike-out, opaque text backgrounds, shape
 * coverage, clipping, colour conversion, and a canvas with no painter. The fixture paints each
 * case on a fresh white 240×60 RGB32 image, and inkBox and inked read back which pixels are no
 * longer white.
 */
#include <optional>
#include <vector>
#include <string>

#include <QImage>
#include <QPainter>

#include "platform/qt/code_page_936.h"
#include "platform/qt/qt_canvas.h"
#include "qt_test.h"

namespace tarnivel::testing {
namespace {

// pixel() on an RGB32 image reports alpha FF, so white compares as 0xFFFFFFFF.
constexpr QRgb White = 0xFFFFFFFF;

// The smallest rectangle holding every pixel that is not white, if any.
std::optional<QRect> inkBox(const QImage& image) {
    // The box stays empty when nothing was drawn, which lets tests assert that ink exists at all.
    std::optional<QRect> box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == White) continue;
            // The box grows by union one pixel at a time, so the result spans every non-white
            // pixel found.
            box = box ? box->united(QRect(x, y, 1, 1)) : QRect(x, y, 1, 1);
        }
    }
    return box;
}

class QtCanvasDrawTest : public QtTest {
protected:
    // The image is shared by paint, inked and inkBox, and each paint refills it.
    QImage image{240, 60, QImage::Format_RGB32};

    // Paints on a fresh white image through a QtCanvas.
    template <class Paint>
    const QImage& paint(Paint&& draw) {
        // The fill comes before the painter opens. The painter is destroyed at return, before
        // callers read or copy the image, so all drawing has reached it.
        image.fill(Qt::white);
        QPainter painter(&image);
        QtCanvas canvas(painter);
        draw(canvas);
        return image;
    }

    // Any non-white pixel counts, anti-aliased grey included.
    bool inked(int x, int y) const { return image.pixel(x, y) != White; }
};

const FontDescription timesNewRoman{.face = "Times New Roman", .sizePoints = 12};
const FontDescription songTi{.face = SongTiGb2312, .sizePoints = 12, .charSet = GB2312_CHARSET};

TEST_F(QtCanvasDrawTest, TextInkStaysInsideTheMeasuredBox) {
    // The bytes are GB2312 pairs, drawn with SongTi and also after Latin text in Times New Roman.
    const std::string chinese = "\xCB\xCE\xCC\xE5\xD6\xD0\xCE\xC4";  // 宋体中文
    struct Case {
        FontDescription font;
        std::string text;
    };
    const Case cases[] = {
        {timesNewRoman, "Wolf jumps AVA"}, {songTi, chinese}, {timesNewRoman, "ab " + chinese}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int extent = 0;
        TextMetrics m;
        paint([&](QtCanvas& canvas) {
            canvas.selectFont(c.font);
            extent = canvas.textExtent(c.text);
            m = canvas.textMetrics();
            canvas.drawText(10, 40, c.text);
        });
        const std::optional<QRect> ink = inkBox(image);
        ASSERT_TRUE(ink);
        // The baseline is y = 40, so ink must stay in columns [10, 10 + extent) and rows [40 -
        // ascent, 40 + descent).
        EXPECT_GE(ink->left(), 10);
        EXPECT_LT(ink->right(), 10 + extent);
        EXPECT_GE(ink->top(), 40 - m.ascent);
        EXPECT_LT(ink->bottom(), 40 + m.descent);
        // The ink spans most of the box: the last character was drawn where it was measured.
        EXPECT_GT(ink->right(), 10 + extent - 6);
    }
}

// A string drawn at once looks exactly like its pieces drawn one after another at their measured
// extents: what is drawn is laid out by the same advances as what is measured.
TEST_F(QtCanvasDrawTest, DrawingMatchesMeasuredAdvances) {
    // Each row is three pieces that are drawn joined and then one after another.
    const std::string pieces[][3] = {
        {"office ", "fi", "ffle"},          // candidates for ligatures
        {"AV", "To", "Wa"},                 // kerning pairs
        {"ab", "\xCB\xCE\xCC\xE5", " cd"},  // Latin font with Chinese fallback
    };
    for (const FontDescription& font :
         {timesNewRoman, FontDescription{.face = "Arial", .style = fsUnderline}}) {
        for (const auto& p : pieces) {
            SCOPED_TRACE(p[0] + p[1] + p[2]);
            const QImage whole = paint([&](QtCanvas& canvas) {
                canvas.selectFont(font);
                canvas.drawText(5, 40, p[0] + p[1] + p[2]);
            });
            const QImage split = paint([&](QtCanvas& canvas) {
                canvas.selectFont(font);
                int x = 5;
                for (const std::string& piece : p) {
                    canvas.drawText(x, 40, piece);
                    // Each piece starts where the previous one's measured extent ends, so equal
                    // images mean no shaping across piece boundaries changed the advances.
                    x += canvas.textExtent(piece);
                }
            });
            // QImage equality compares every pixel, so any one-pixel shift fails.
            EXPECT_EQ(whole, split);
        }
    }
}

// Where Qt's own shaping has nothing to change (no kerning, no ligatures), the canvas draws the
// same pixels as Qt does: the right glyphs, sizes and colours, fallback fonts included.
TEST_F(QtCanvasDrawTest, RendersLikeQtText) {
    const FontDescription fonts[] = {
        timesNewRoman,
        songTi,
        {.face = "Arial", .sizePoints = 10, .style = fsBold | fsItalic, .color = rgb(0, 0, 255)},
        {.face = "Courier New", .sizePoints = 12, .color = rgb(128, 0, 0)},
    };
    // The texts mix ASCII, GB2312 pairs, the Windows-1252 bytes 0x93, 0x94 and 0x80, and GBK
    // symbols.
    const std::string texts[] = {"Wolf jumps 1999.", "ab \xCB\xCE\xCC\xE5\xA3\xAC\xA1\xA3 cd",
                                 "\x93quoted\x94 \x80", "\xA6\xB8\xA8\xA6\xA1\xF1"};  // Ω é ○ from GBK
    for (const FontDescription& font : fonts) {
        for (const std::string& text : texts) {
            SCOPED_TRACE(::testing::Message() << font.face << " " << text);
            QFont qtFont;
            const QImage ours = paint([&](QtCanvas& canvas) {
                canvas.selectFont(font);
                canvas.drawText(5, 40, text);
                // The font the canvas actually chose is kept so that Qt draws with the very same
                // QFont.
                qtFont = canvas.qtFont();
            });
            QImage theirs(image.size(), image.format());
            theirs.fill(Qt::white);
            QPainter painter(&theirs);
            painter.setFont(qtFont);
            // The pen colour is built from the font's colour channels, matching what the canvas
            // should use.
            painter.setPen(QColor(redOf(font.color), greenOf(font.color), blueOf(font.color)));
            // decodeCodePage936 turns the bytes into the same characters the canvas is expected to
            // draw.
            painter.drawText(QPointF(5, 40), decodeCodePage936(text));
            painter.end();
            EXPECT_EQ(ours, theirs);
        }
    }
}

// Underline and strike-out are solid rows across exactly the measured width, inside the cell,
// also when the last characters come from a fallback font.
TEST_F(QtCanvasDrawTest, DecorationsSpanTheMeasuredWidth) {
    const std::string texts[] = {"Wolf jumps", "ab \xCB\xCE\xCC\xE5"};
    for (FontStyles style : {fsUnderline, fsStrikeOut}) {
        for (const std::string& text : texts) {
            SCOPED_TRACE(::testing::Message() << int(style) << " " << text);
            int extent = 0;
            TextMetrics m;
            paint([&](QtCanvas& canvas) {
                canvas.selectFont({.face = "Arial", .sizePoints = 12, .style = style});
                extent = canvas.textExtent(text);
                m = canvas.textMetrics();
                canvas.drawText(10, 40, text);
            });
            std::vector<int> solidRows;
            // The scan covers every row of the cell from 40 - ascent up to but not including 40 +
            // descent; a row counts as solid only if every pixel in [10, 10 + extent) is inked.
            for (int y = 40 - m.ascent; y < 40 + m.descent; ++y) {
                bool solid = true;
                for (int x = 10; x < 10 + extent; ++x) solid &= inked(x, y);
                if (solid) solidRows.push_back(y);
            }
            ASSERT_FALSE(solidRows.empty());
            if (style == fsUnderline) {
                // The underline's first solid row is at or below the baseline.
                EXPECT_GE(solidRows.front(), 40);
            } else {
                // Strike-out must sit strictly inside the cell, more than 2 pixels from both the
                // baseline and the top.
                EXPECT_LT(solidRows.back(), 40 - 2);
                EXPECT_GT(solidRows.front(), 40 - m.ascent + 2);
            }
            // The pixel just past the measured width and the pixel just before the start stay
            // clear, so the line spans the text exactly.
            EXPECT_FALSE(inked(10 + extent, solidRows.front()));
            EXPECT_FALSE(inked(9, solidRows.front()));
        }
    }
}

TEST_F(QtCanvasDrawTest, OpaqueTextFillsItsCell) {
    int extent = 0;
    TextMetrics m;
    paint([&](QtCanvas& canvas) {
        canvas.selectFont(timesNewRoman);
        extent = canvas.textExtent("ab c");
        m = canvas.textMetrics();
        canvas.drawText(10, 30, "ab c", true, clHighlight);
    });
    // The cell runs from baseline minus ascent, with the measured extent as its width and the
    // metrics height as its height; the background must fill it and nothing outside it.
    const QRect cell(10, 30 - m.ascent, extent, m.height);
    EXPECT_EQ(inkBox(image), cell);
    // clHighlight resolves to navy (0, 0, 0x80).
    EXPECT_EQ(image.pixel(cell.right(), cell.top()), qRgb(0, 0, 0x80));  // the highlight colour
}

TEST_F(QtCanvasDrawTest, ShapesCoverTheirPixels) {
    struct Pixel {
        int x, y;
        bool inked;
    };
    struct Case {
        const char* name;
        void (*draw)(QtCanvas&);
        std::vector<Pixel> pixels;
    };
    const Case cases[] = {
        {"line right",
         [](QtCanvas& c) {
             // Lines leave out their end point: (2,5) to (8,5) inks x = 2 through 7 but not 8, and
             // in reverse the start 8 is drawn while the end 2 is not.
             c.drawLine({2, 5}, {8, 5}, clBlack);
         },
         {{2, 5, true}, {7, 5, true}, {8, 5, false}, {1, 5, false}}},
        {"line left",
         [](QtCanvas& c) {
             c.drawLine({8, 5}, {2, 5}, clBlack);
         },
         {{8, 5, true}, {3, 5, true}, {2, 5, false}}},
        {"line down",
         [](QtCanvas& c) {
             c.drawLine({4, 1}, {4, 6}, clBlack);
         },
         {{4, 1, true}, {4, 5, true}, {4, 6, false}}},
        {"line up",
         [](QtCanvas& c) {
             c.drawLine({4, 6}, {4, 1}, clBlack);
         },
         {{4, 6, true}, {4, 2, true}, {4, 1, false}}},
        {"diagonal",
         [](QtCanvas& c) {
             c.drawLine({1, 1}, {6, 6}, clBlack);
         },
         {{1, 1, true}, {5, 5, true}, {6, 6, false}}},
        {"point line",
         [](QtCanvas& c) {
             // A line whose ends are the same point draws nothing.
             c.drawLine({3, 3}, {3, 3}, clBlack);
         },
         {{3, 3, false}}},
        {"fill",
         [](QtCanvas& c) {
             // Rectangles run left, top, right, bottom, with right and bottom exclusive: {2,2,6,5}
             // inks x = 2 through 5 and y = 2 through 4.
             c.fillRect({2, 2, 6, 5}, clBlack);
         },
         {{2, 2, true}, {5, 4, true}, {6, 4, false}, {5, 5, false}}},
        {"frame",
         [](QtCanvas& c) {
             // The frame outlines x = 2 through 7 and y = 2 through 6, leaving the inside (4,4)
             // and the exclusive edges at 8 and 7 untouched.
             c.frameRect({2, 2, 8, 7}, clBlack);
         },
         {{2, 2, true},
          {7, 6, true},
          {7, 2, true},
          {2, 6, true},
          {4, 4, false},
          {8, 4, false},
          {4, 7, false}}},
        {"empty frame",
         [](QtCanvas& c) {
             // A frame of zero width draws nothing at all.
             c.frameRect({5, 5, 5, 9}, clBlack);
         },
         {{5, 5, false}}},
        {"ellipse",
         [](QtCanvas& c) {
             // The ellipse fills the box 0 through 10 on both axes, touching every edge midpoint
             // but not the exclusive edge 11.
             c.drawEllipse({0, 0, 11, 11}, clBlack, clBlack, true);
         },
         {{5, 0, true},
          {0, 5, true},
          {10, 5, true},
          {5, 10, true},
          {5, 5, true},
          {11, 5, false},
          {5, 11, false}}},
        {"hollow ellipse",
         [](QtCanvas& c) {
             // Without fill only the outline is drawn, so the centre stays white.
             c.drawEllipse({0, 0, 11, 11}, clBlack, clBlack, false);
         },
         {{5, 0, true}, {5, 5, false}}},
        {"clip",
         [](QtCanvas& c) {
             c.pushClip({0, 0, 5, 5});
             c.fillRect({0, 0, 10, 10}, clBlack);
         },
         {{4, 4, true}, {5, 4, false}, {4, 5, false}}},
        {"nested clip",
         [](QtCanvas& c) {
             c.pushClip({0, 0, 5, 5});
             c.pushClip({3, 3, 10, 10});
             // The nested clip is the intersection of both, x and y 3 through 4, so (2,3) and
             // (5,5) stay white.
             c.fillRect({0, 0, 10, 10}, clBlack);
             c.restoreClip();
             // After one restore the outer clip holds again, and this fill inks (0,0) but not the
             // exclusive corner (2,2).
             c.fillRect({0, 0, 2, 2}, clBlack);
             c.restoreClip();
             // After the last restore no clip remains, so x = 8 is drawn.
             c.fillRect({8, 0, 9, 1}, clBlack);
         },
         {{3, 3, true},
          {4, 4, true},
          {2, 3, false},
          {5, 5, false},
          {0, 0, true},
          {8, 0, true},
          {2, 2, false}}},
        {"empty clip",
         [](QtCanvas& c) {
             // A clip of zero area blocks every pixel.
             c.pushClip({4, 4, 4, 4});
             c.fillRect({0, 0, 10, 10}, clBlack);
         },
         {{4, 4, false}, {0, 0, false}}},
        {"unbalanced restore",
         [](QtCanvas& c) {
             // A restore with nothing pushed is tolerated and leaves later drawing unclipped.
             c.restoreClip();
             c.fillRect({0, 0, 2, 2}, clBlack);
         },
         {{1, 1, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        paint(c.draw);
        for (const Pixel& p : c.pixels) EXPECT_EQ(inked(p.x, p.y), p.inked) << "at " << p.x << "," << p.y;
    }
}

TEST_F(QtCanvasDrawTest, ColoursAreBgrSystemColoursResolvedPaletteFlagIgnored) {
    struct Case {
        TColor colour;
        QRgb drawn;
    };
    // The colour value holds red in the low byte, so 0x00FF0000 is blue. The PaletteRelative flag
    // is ignored, and system colours resolve to fixed RGB values.
    const Case cases[] = {
        {rgb(255, 0, 0), qRgb(255, 0, 0)},
        {0x00FF0000, qRgb(0, 0, 255)},
        {PaletteRelative | rgb(0, 128, 0), qRgb(0, 128, 0)},
        {clBtnFace, qRgb(0xC0, 0xC0, 0xC0)},
        {clBtnShadow, qRgb(0x80, 0x80, 0x80)},
        {clHighlight, qRgb(0, 0, 0x80)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        paint([&](QtCanvas& canvas) { canvas.fillRect({0, 0, 4, 4}, c.colour); });
        // (1,1) lies inside the 4×4 fill.
        EXPECT_EQ(image.pixel(1, 1), c.drawn);
    }
    // Text takes the selected font's colour, also when only the colour changed since the last
    // selection.
    FontDescription font{.face = "Arial", .sizePoints = 30, .style = fsBold, .color = rgb(0, 0, 255)};
    paint([&](QtCanvas& canvas) {
        canvas.selectFont(font);
        canvas.drawText(0, 40, "I");
        // Only the colour changes, yet the second selection must still change the pen; the palette
        // flag is dropped here too.
        font.color = PaletteRelative | rgb(255, 0, 0);
        canvas.selectFont(font);
        canvas.drawText(100, 40, "I");
    });
    // Row 30 crosses both 30-point letters above the baseline at 40, and one exact pixel in the
    // wanted colour is enough despite anti-aliasing.
    auto coloursInRow = [&](int left, int right, QRgb wanted) {
        for (int x = left; x < right; ++x) {
            if (image.pixel(x, 30) == wanted) return true;
        }
        return false;
    };
    EXPECT_TRUE(coloursInRow(0, 100, qRgb(0, 0, 255)));
    EXPECT_TRUE(coloursInRow(100, 200, qRgb(255, 0, 0)));
}

TEST_F(QtCanvasDrawTest, MeasuringCanvasDrawsNothingAndSurvivesClips) {
    // A default-constructed canvas has no painter: drawing and clipping do nothing, the extra
    // restoreClip is tolerated, and measuring still works.
    QtCanvas canvas;
    EXPECT_EQ(canvas.painter(), nullptr);
    canvas.pushClip({0, 0, 5, 5});
    canvas.drawText(0, 10, "abc", true);
    canvas.fillRect({0, 0, 5, 5}, clBlack);
    canvas.restoreClip();
    canvas.restoreClip();
    EXPECT_EQ(canvas.textExtent("abc"), 22);
}

}  // namespace
}  // namespace tarnivel::testing
