/*
 * Tests how a section collects text, images and controls into its bytes and positions, and how its
 * font runs behave: where runs start, which link they carry, super- and subscript sizes and
 * offsets, replacement by document defaults, and caching of text metrics. Sections are built
 * through the LayoutTest fixture, whose canvas gives 8 pixels per character and 16 per line, as
 * the expected numbers show. Layout or drawing is done only where sizes or coordinates are
 * checked.
 */
#include <string>
#include <vector>

#include "layout_fixture.h"

namespace tarnivel::testing {
namespace {

TEST_F(LayoutTest, AppendTextDropsOneLeadingSpaceAfterASpaceOrAtTheStart) {
    struct Case {
        std::vector<std::string> pieces;
        std::string text;
    };
    // A leading space is dropped only when the section is empty or already ends in a space, and
    // only one such space goes. An empty piece adds nothing, so a trailing space survives.
    const Case cases[] = {
        {{" a"}, "a"},
        {{"  a"}, " a"},  // only one space goes
        {{"a ", " b"}, "a b"},
        {{"a", " b"}, "a b"},
        {{"a ", ""}, "a "},
    };
    for (const Case& c : cases) {
        TSection section(0, AlignTextLeft, nullptr, font);
        for (const std::string& piece : c.pieces) section.AppendText(piece);
        EXPECT_EQ(section.TextBytes, c.text);
        // Each kept byte is one position.
        EXPECT_EQ(section.PosCount, static_cast<int>(c.text.size()));
    }
}

TEST_F(LayoutTest, SpaceAfterLeadingFloatsGoesButNotAfterOtherImages) {
    struct Case {
        TImageAlign align;
        std::string text;
    };
    // Each image is stored as byte 4, and only the first image's alignment varies. After two left
    // or right floats the space still counts as leading and goes; a bottom-aligned image is
    // content, so the space stays.
    for (const Case& c : {Case{AlignLeft, "\4\4a"}, Case{AlignRight, "\4\4a"}, Case{AlignBottom, "\4\4 a"}}) {
        TSection section(0, AlignTextLeft, nullptr, font);
        section.InsertImage(std::make_unique<FakeImage>(10, 10, c.align));
        section.InsertImage(std::make_unique<FakeImage>(10, 10, AlignLeft));
        section.AppendText(" a");
        EXPECT_EQ(section.TextBytes, c.text);
    }
}

TEST_F(LayoutTest, SectionTakesAllTheTextItIsGiven) {
    TSection section(0, AlignTextLeft, nullptr, font);
    const std::string piece(20001, 'x');
    section.AppendText(piece);
    section.AppendText("tail");
    section.AppendText(piece);
    // Pieces over 20000 bytes are kept whole and in order: 20001 + 4 + 20001 = 40006 positions,
    // with "tail" at offset 20001.
    EXPECT_EQ(section.PosCount, 40006);
    EXPECT_EQ(section.TextBytes.substr(20001, 4), "tail");
}

TEST_F(LayoutTest, ObjectsTakeOnePositionEach) {
    FakeControl control(20, 20, false);
    TSection& section = text("\xD6\xD0");
    section.InsertImage(std::make_unique<FakeImage>(10, 10, AlignBottom));
    section.InsertControl(control);
    // The image adds byte 4 and the control byte 2, one position each after the two text bytes.
    // Their TextIndex values are therefore 2 and 3, and the laid-out length is 4.
    EXPECT_EQ(section.TextBytes, std::string("\xD6\xD0\4\2"));
    EXPECT_EQ(section.InlineImages()[0]->TextIndex, 2);
    EXPECT_EQ(control.TextIndex, 3);
    layOut(600);
    EXPECT_EQ(document.TextLength(), 4);
    // Cleared before the local control goes out of scope.
    document.Clear();
}

TEST_F(LayoutTest, PadEmptyGivesAnEmptyLineItsHeight) {
    TSection& empty = text("", 0, AlignTextCentre);
    TSection& full = text("ab");
    // PadEmpty gives the empty section one space so that layout gives it a 16-pixel line, and here
    // it returns AlignTextCentre for it. Text that is already there is left as it is.
    EXPECT_EQ(empty.PadEmpty(), AlignTextCentre);
    EXPECT_EQ(full.PadEmpty(), AlignTextLeft);
    EXPECT_EQ(empty.TextBytes, " ");
    EXPECT_EQ(full.TextBytes, "ab");
    layOut(600);
    EXPECT_EQ(empty.BlockHeight, 16);
}

TEST_F(LayoutTest, FontRunsStartAtTheEndAndKeepTheLink) {
    const TUrlTarget link{"a.htm", "_top"};
    TSection section(0, AlignTextLeft, &link, font, fsBold);
    EXPECT_EQ(section.FontRuns[0].RunFont().style, fsBold);
    EXPECT_EQ(section.MarkerFont().style, fsBold);
    TMyFont italic = font;
    italic.style = fsItalic;
    section.StartFontRun(document, italic);  // no text yet: the first run changes
    ASSERT_EQ(section.FontRuns.size(), 1);
    EXPECT_EQ(section.FontRuns[0].RunFont().style, fsItalic);
    section.AppendText("ab");
    section.StartFontRun(document, font, fsUnderline);
    ASSERT_EQ(section.FontRuns.size(), 2);
    // The new run starts at the current end, 2, and carries over the link given at construction.
    EXPECT_EQ(section.FontRuns[1].RunStart, 2);
    EXPECT_EQ(section.FontRuns[1].RunLink(), link);
    EXPECT_EQ(section.FontRuns[1].RunFont().style, fsUnderline);
    section.AppendText("c");
    section.StartLinkRun(false, document, font, link);
    // Ending a link starts a run whose Url is empty.
    EXPECT_TRUE(section.FontRuns[2].RunLink().Url.empty());
    section.AppendText("d");
    const TUrlTarget other{"b.htm", ""};
    section.StartLinkRun(true, document, font, other);
    EXPECT_EQ(section.FontRuns[3].RunLink(), other);

    struct Lookup {
        int index;
        int run;
        int toNext;
    };
    // Runs start at 0, 2, 3 and 4, and the text is 4 bytes long. Index 4, the end, belongs to run
    // 3 and has 0 bytes to the next run, counted against PosCount.
    for (const Lookup& l : {Lookup{0, 0, 2}, Lookup{1, 0, 1}, Lookup{2, 1, 1}, Lookup{3, 2, 1}, Lookup{4, 3, 0}}) {
        EXPECT_EQ(section.FontRuns.RunNumberAtIndex(l.index), l.run) << l.index;
        EXPECT_EQ(section.FontRuns.BytesToNextRun(l.index, section.PosCount), l.toNext) << l.index;
    }
}

TEST_F(LayoutTest, SuperscriptIsThreeQuartersAndDrawnAThirdHigher) {
    document.BaseSize = 12;
    TSection& section = text("a");
    section.StartFontRun(document, font, 0, ScriptSuperscript);
    section.AppendText("b");
    section.StartFontRun(document, font, 0, ScriptSubscript);
    section.AppendText("c");
    // Both script runs drop from the base size 12 to three quarters of it, 9.
    EXPECT_EQ(section.FontRuns[1].RunFont().RelSize, 9);
    EXPECT_EQ(section.FontRuns[1].RunFont().sizePoints, 9);
    EXPECT_EQ(section.FontRuns[2].RunFont().RelSize, 9);
    layOut(600);
    document.Draw(canvas, {0, 0, 600, 400}, 600, 0, 0);
    ASSERT_EQ(canvas.texts.size(), 3u);
    EXPECT_EQ(canvas.texts[0].baselineY, 12);
    // In integer division, the superscript baseline rises 16/3 = 5 pixels to 7 and the subscript
    // falls 4/2 + 1 = 3 to 15. "b" is drawn after the one 8-pixel "a".
    EXPECT_EQ(canvas.texts[1].baselineY, 12 - 16 / 3);
    EXPECT_EQ(canvas.texts[2].baselineY, 12 + 4 / 2 + 1);
    EXPECT_EQ(canvas.texts[1].x, 8);
}

TEST_F(LayoutTest, DefaultsReplaceFaceColourAndScaleRelativeSizes) {
    const TUrlTarget link{"a.htm", ""};
    TMyFont red = font;
    red.color = 0x0000FF | PaletteRelative;
    red.face = "Arial";
    TSection& section = text("plain");
    section.StartFontRun(document, red);
    section.AppendText(" red");
    section.StartLinkRun(true, document, font, link);
    section.AppendText(" link");
    TMyFont fixed = font;
    fixed.Monospace = true;
    fixed.SetRelSize(document, 10);
    section.StartLinkRun(false, document, fixed, link);
    section.AppendText(" code");
    // The expectations show the argument order: body face, fixed face, background, link colour,
    // text colour and size. Explicitly set faces and colours are replaced, the palette-relative
    // bit is kept, and the monospace run takes the fixed face and ends at 20 points.
    document.ApplyDefaults("Verdana", "Courier New", clWhite, 0x00FF00, 0x123456, 24);
    EXPECT_EQ(section.FontRuns[1].RunFont().color, 0x123456 | PaletteRelative);
    EXPECT_EQ(section.FontRuns[1].RunFont().face, "Verdana");
    EXPECT_EQ(section.FontRuns[1].RunFont().sizePoints, 24);
    EXPECT_EQ(section.FontRuns[2].RunFont().color, 0x00FF00 | PaletteRelative);
    EXPECT_EQ(section.FontRuns[3].RunFont().face, "Courier New");
    EXPECT_EQ(section.FontRuns[3].RunFont().sizePoints, 20);
    EXPECT_EQ(section.MarkerFont().color, 0x123456 | PaletteRelative);
    EXPECT_EQ(document.BackColor, clWhite);
}

TEST_F(LayoutTest, DefaultFaceNamesAreCutTo33Bytes) {
    const std::string longName(40, 'n');
    document.ApplyDefaults(longName, longName, clWhite, 0, 0, 12);
    // Each 40-byte name is cut to 33 bytes.
    EXPECT_EQ(document.DefaultFace.size(), 33u);
    EXPECT_EQ(document.DefaultFixedFace.size(), 33u);
}

TEST_F(LayoutTest, RunMetricsAreMeasuredOncePerFontChange) {
    struct CountingCanvas : FixedMetricsCanvas {
        int metricsRead = 0;
        TextMetrics textMetrics() override {
            ++metricsRead;
            return FixedMetricsCanvas::textMetrics();
        }
    } counting;
    TSection& section = text("aaa bbb ccc ddd");
    int maxWidth = 0, counter = 0;
    // Three layouts, one of them wrapping at 16 pixels, read metrics once while the font stays the
    // same. Setting a new font on the run forces exactly one more read.
    for (int width : {600, 16, 16}) document.LayOut(counting, 0, width, maxWidth, counter);
    EXPECT_EQ(counting.metricsRead, 1);
    TMyFont bigger = font;
    bigger.SetRelSize(document, 24);
    section.FontRuns[0].SetFont(bigger);
    document.LayOut(counting, 0, 16, maxWidth, counter);
    EXPECT_EQ(counting.metricsRead, 2);
}

}  // namespace
}  // namespace tarnivel::testing
