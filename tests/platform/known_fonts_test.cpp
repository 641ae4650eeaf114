/*
 * Tests KnownFontsCanvas, which measures text from glyph advances stored by an earlier run rather
 * than from fonts opened now. oneKnownFont builds a KnownFonts holding one glyph set that can be
 * found by a described font key, plus a copy with no descriptions. Each case selects a
 * FontDescription, measures bytes in its encoding, and then checks measuredExactly, which stays
 * false once anything was measured without a stored advance.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/code_page.h"
#include "platform/known_fonts.h"
#include "platform/known_fonts_canvas.h"

namespace tarnivel {
namespace {

// One font as an earlier run left it: every single byte 7 wide ('i' 3), the pair B0A1 16 wide,
// U+00E9 9 wide; asked for as 12-point Times New Roman, plain or underlined.
std::shared_ptr<const KnownFonts> oneKnownFont() {
    StoredGlyphSet set;
    set.key = "set";
    set.metrics = StoredFontMetrics{.ascent = 13, .descent = 4, .leading = -2};
    // singleBytes is optional, so it has to be created before it can be filled.
    set.singleBytes.emplace();
    set.singleBytes->fill(7);
    (*set.singleBytes)['i'] = 3;
    // The pair B0A1 is stored under the index doubleByteIndex gives it, with advance 16.
    set.doubleBytes = {{static_cast<std::uint16_t>(doubleByteIndex(0xB0, 0xA1)), 16}};
    set.characters = {{0xE9, 9}};
    // The set can be found only under the key of a default FontDescription at 96; another face or
    // bold misses it, as the second test shows.
    set.descriptions = {describedFontKey(FontDescription{}, 96)};
    StoredGlyphSet unnamed = set;  // no page asked for it by name: it cannot be found
    unnamed.descriptions.clear();
    return std::make_shared<const KnownFonts>(std::vector<StoredGlyphSet>{set, unnamed});
}

FontDescription inEncoding(PageEncoding encoding, FontStyles style = 0) {
    FontDescription font;
    font.encoding = encoding;
    font.style = style;
    return font;
}

TEST(KnownFontsCanvas, MeasuresWithTheStoredAdvancesInEveryEncoding) {
    struct Case {
        const char* name;
        FontDescription font;
        std::string_view bytes;
        int width;
    };
    // Widths are sums of stored advances. "iAi" is 3 + 7 + 3 = 13, and the pair case is 3 + 16 + 3
    // = 22. A trailing lead byte counts as a single byte, 3 + 7 = 10. The UTF-8 é adds 9 for 12.
    // In Windows-1252 the same two bytes are two single bytes, 7 + 7 = 14.
    const Case cases[] = {
        {"single bytes", inEncoding(PageEncoding::CodePage936), "iAi", 13},
        {"a GBK pair between single bytes", inEncoding(PageEncoding::CodePage936), "i\xB0\xA1i", 22},
        {"a lead byte at the end stands alone", inEncoding(PageEncoding::CodePage936), "i\xB0", 10},
        {"UTF-8 character", inEncoding(PageEncoding::Utf8), "i\xC3\xA9", 12},
        {"a stray UTF-8 byte is one Windows-1252 character", inEncoding(PageEncoding::Utf8), "\xA9i", 10},
        {"Windows-1252 bytes", inEncoding(PageEncoding::Windows1252), "\xC3\xA9", 14},
        {"underline draws the same glyphs", inEncoding(PageEncoding::CodePage936, fsUnderline), "iA", 10},
    };
    for (const Case& c : cases) {
        KnownFontsCanvas canvas(oneKnownFont());
        canvas.selectFont(c.font);
        EXPECT_EQ(canvas.textExtent(c.bytes), c.width) << c.name;
        // At exactly the measured width every byte fits; one pixel less must leave at least one
        // byte out.
        const Canvas::Fit all = canvas.fitText(c.bytes, c.width);
        EXPECT_EQ(all.count, static_cast<int>(c.bytes.size())) << c.name;
        EXPECT_EQ(all.extent, c.width) << c.name;
        EXPECT_LT(canvas.fitCount(c.bytes, c.width - 1), static_cast<int>(c.bytes.size())) << c.name;
        EXPECT_TRUE(canvas.measuredExactly()) << c.name;
    }
    KnownFontsCanvas canvas(oneKnownFont());
    // The height 17 is ascent 13 plus descent 4, and the negative stored leading comes out as 0.
    EXPECT_EQ(canvas.textMetrics().height, 17);
    EXPECT_EQ(canvas.textMetrics().externalLeading, 0);
    // A pair is never split.
    canvas.selectFont(inEncoding(PageEncoding::CodePage936));
    // "i" plus the pair needs 3 + 16 = 19 pixels, more than 18, so only the "i" fits; a count of 1
    // rather than 2 shows the lead byte is not taken alone.
    EXPECT_EQ(canvas.fitCount("i\xB0\xA1", 18), 1);
}

// Anything the earlier runs never measured makes the layout a guess, and the canvas says so.
TEST(KnownFontsCanvas, WhatWasNeverMeasuredIsReported) {
    struct Case {
        const char* name;
        FontDescription font;
        std::string_view bytes;
    };
    FontDescription otherFace = inEncoding(PageEncoding::CodePage936);
    otherFace.face = "Arial";
    FontDescription bold = inEncoding(PageEncoding::CodePage936, fsBold);
    const Case cases[] = {
        {"a pair not measured", inEncoding(PageEncoding::CodePage936), "\xB0\xA2"},
        {"a character not measured", inEncoding(PageEncoding::Utf8), "\xE4\xB8\x80"},
        {"a character beyond the basic plane", inEncoding(PageEncoding::Utf8), "\xF0\x9F\x98\x80"},
        {"another face", otherFace, "i"},
        {"bold", bold, "i"},
    };
    for (const Case& c : cases) {
        KnownFontsCanvas canvas(oneKnownFont());
        canvas.selectFont(c.font);
        EXPECT_GT(canvas.textExtent(c.bytes), 0) << c.name;  // a stand-in width keeps layout going
        // Fitting runs too, so both measuring paths are covered before the flag is read.
        canvas.fitText(c.bytes, 1000);
        EXPECT_FALSE(canvas.measuredExactly()) << c.name;
        // It stays reported when known text follows.
        canvas.selectFont(inEncoding(PageEncoding::CodePage936));
        // Measuring known text afterwards does not clear the flag.
        canvas.textExtent("i");
        EXPECT_FALSE(canvas.measuredExactly()) << c.name;
    }
    // With no stored fonts at all, no measurement counts as exact.
    KnownFontsCanvas none(nullptr);
    EXPECT_FALSE(none.measuredExactly());
}

}  // namespace
}  // namespace tarnivel
