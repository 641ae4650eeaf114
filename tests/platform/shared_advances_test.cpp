/*
 * Checks that SharedAdvances::forFont hands fonts that differ only in underline or strike-out the
 * same advance and metrics store, and gives other fonts their own. It then checks that widths read
 * from that shared store equal what QFontMetrics reports for the decorated font itself, for every
 * GB2312 pair and every single byte. A last test has several threads fill the same double-byte
 * slots at once and compares their results with each other and with Qt.
 */
#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <QFontMetrics>

#include "platform/code_page.h"
#include "platform/qt/code_page_936.h"
#include "platform/qt/font_mapping.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/shared_advances.h"
#include "qt_test.h"

namespace tarnivel::testing {
namespace {

class SharedAdvancesTest : public QtTest {
protected:
    static QFont fontOf(FontStyles style, int sizePoints = 12) {
        // 96 pixels per inch, so these fonts match the ones the canvases in these tests measure
        // with, which are compared against them below.
        return qtFontFor({.face = "Times New Roman", .sizePoints = sizePoints, .style = style}, 96);
    }
};

TEST_F(SharedAdvancesTest, OnlyUnderlineAndStrikeOutShareAGlyphSet) {
    // forFont results are compared as handles: equal means one shared store, not just equal
    // contents.
    const auto plain = SharedAdvances::forFont(fontOf(0));
    EXPECT_EQ(SharedAdvances::forFont(fontOf(fsUnderline)), plain);
    EXPECT_EQ(SharedAdvances::forFont(fontOf(fsStrikeOut)), plain);
    EXPECT_EQ(SharedAdvances::forFont(fontOf(fsUnderline | fsStrikeOut)), plain);
    // So the decorated fonts take the plain font's metrics and decoration lines too.
    const StoredFontMetrics& shared = plain->fontMetrics(QFontMetrics(fontOf(0)));
    const QFontMetrics decorated(fontOf(fsUnderline | fsStrikeOut));
    // Fields in order: ascent, descent, leading, underline position, strike-out position, line
    // width. Matching the decorated font's own Qt values shows sharing the plain font's store
    // loses nothing.
    EXPECT_EQ(shared, (StoredFontMetrics{decorated.ascent(), decorated.descent(), decorated.leading(),
                                         decorated.underlinePos(), decorated.strikeOutPos(), decorated.lineWidth()}));
    // Weight, slant, size and face each change the glyphs, so each must get a store of its own.
    const QFont others[] = {fontOf(fsBold), fontOf(fsItalic), fontOf(0, 13),
                            qtFontFor({.face = "Courier New", .sizePoints = 12}, 96)};
    for (const QFont& other : others) {
        SCOPED_TRACE(other.toString().toStdString());
        EXPECT_NE(SharedAdvances::forFont(other), plain);
    }
    // Hinting and kerning change advances without changing face, size or style, so they must also
    // separate stores.
    QFont hinted = fontOf(0);
    hinted.setHintingPreference(QFont::PreferNoHinting);
    EXPECT_NE(SharedAdvances::forFont(hinted), plain);
    QFont kerned = fontOf(0);
    kerned.setKerning(true);
    EXPECT_NE(SharedAdvances::forFont(kerned), plain);
}

// A decorated font measures with the advances of its undecorated twin: they must be what Qt
// gives the decorated font itself, for every GB2312 character and every single byte.
TEST_F(SharedAdvancesTest, DecoratedFontsMeasureAsQtMeasuresThem) {
    // Run over a plain and a bold base, so decorations are shared on top of another style too.
    for (const FontStyles base : {FontStyles{0}, fsBold}) {
        QtCanvas plainCanvas;
        plainCanvas.selectFont({.face = "Times New Roman", .sizePoints = 12, .style = base});
        const FontDescription decorated{.face = "Times New Roman", .sizePoints = 12,
                                        .style = static_cast<FontStyles>(base | fsUnderline | fsStrikeOut)};
        QtCanvas canvas;
        canvas.selectFont(decorated);
        const QFontMetrics metrics(qtFontFor(decorated, 96));
        // 87 lead bytes times 94 trail bytes is 8178 pairs; ASSERT stops at the first mismatch
        // instead of reporting thousands.
        for (int lead = 0xA1; lead <= 0xF7; ++lead) {
            for (int trail = 0xA1; trail <= 0xFE; ++trail) {
                const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
                const std::string_view bytes(pair, 2);
                // The undecorated font measures first, so the decorated one reads its slots.
                const int shared = plainCanvas.textExtent(bytes);
                ASSERT_EQ(canvas.textExtent(bytes), shared);
                ASSERT_EQ(shared, metrics.horizontalAdvance(QChar(gbkPairChar(static_cast<unsigned char>(lead),
                                                                             static_cast<unsigned char>(trail)))))
                    << "style " << int(base) << " " << std::hex << lead << " " << trail;
            }
        }
        // All 256 bytes alone, lead bytes included, are measured as single Windows-1252
        // characters.
        for (int b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            ASSERT_EQ(canvas.textExtent(std::string_view(&byte, 1)),
                      metrics.horizontalAdvance(QChar(windows1252Char(static_cast<unsigned char>(b)))))
                << b;
        }
    }
}

// Threads measure with fonts of their own into the same slots: what one thread measured the
// others read, and every thread gets what it would get alone.
TEST_F(SharedAdvancesTest, ThreadsShareWhatEachMeasured) {
    const FontDescription font{.face = "Times New Roman", .sizePoints = 15, .style = fsItalic};
    std::string text;
    // 8 lead bytes times 94 trail bytes: 752 pairs, 1504 bytes.
    for (int lead = 0xB0; lead <= 0xB7; ++lead)
        for (int trail = 0xA1; trail <= 0xFE; ++trail) text += {static_cast<char>(lead), static_cast<char>(trail)};

    constexpr int Threads = 4;
    // Each thread writes only its own vector, so no lock is needed.
    std::vector<std::vector<int>> widths(Threads);
    {
        std::vector<std::jthread> threads;
        for (int t = 0; t < Threads; ++t) {
            threads.emplace_back([&, t] {
                QtCanvas canvas;
                canvas.selectFont(font);
                // Each thread starts at another place, so that they meet new pairs together.
                for (std::size_t i = 0; i < text.size(); i += 2) {
                    // Thread t starts 200 bytes, that is 100 pairs, further on and wraps; entry k
                    // of thread 2 is pair (k + 200) mod 752.
                    const std::size_t at = (i + static_cast<std::size_t>(t) * 200) % text.size();
                    widths[t].push_back(canvas.textExtent(std::string_view(text).substr(at, 2)));
                }
            });
        }
    }
    for (int t = 1; t < Threads; ++t) {
        std::vector<int> rotated = widths[t];
        // Rotating right by t*100 moves each thread's width for pair p back to index p, lining it
        // up with thread 0's order.
        std::rotate(rotated.begin(), rotated.end() - static_cast<std::ptrdiff_t>(t * 100), rotated.end());
        EXPECT_EQ(rotated, widths[0]) << "thread " << t;
    }
    // Reads the slots directly after all threads joined: each measured pair's slot must hold Qt's
    // advance, not a half-written or missing value.
    std::atomic<int>* table = SharedAdvances::forFont(qtFontFor(font, 96))->doubleByteSlots();
    const QFontMetrics metrics(qtFontFor(font, 96));
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const auto trail = static_cast<unsigned char>(text[i + 1]);
        EXPECT_EQ(table[doubleByteIndex(lead, trail)].load(), metrics.horizontalAdvance(QChar(gbkPairChar(lead, trail))));
    }
}

}  // namespace
}  // namespace tarnivel::testing
