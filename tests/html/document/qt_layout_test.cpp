/*
 * Lays out one left-aligned paragraph 180 pixels wide on a real Qt canvas and checks the result
 * against Qt itself. The lines must tile the text with no gap. Each line's measured width must
 * equal Qt's advance of its visible bytes, and the next word must not have fitted. The document is
 * then painted into an image, and each line's band of non-white pixels is compared with where
 * layout says that line is painted.
 */
#include <optional>
#include <string>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "layout_fixture.h"
#include "platform/qt/gui_application.h"
#include "platform/qt/qt_canvas.h"

namespace tarnivel::testing {
namespace {

// Layout measured with the real fonts must agree with what Qt draws: lines fit the width by
// Qt's own advances, and the painted ink lies where layout put the line.
class QtLayoutTest : public ::testing::Test {
protected:
    // Qt font metrics need a GUI application object, so one is ensured once, before any test in
    // the suite makes a canvas.
    static void SetUpTestSuite() { ensureGuiApplication(); }

    // The font is selected first so that qtFont() reflects it; the bytes are read as Latin-1, one
    // character per byte.
    int qtWidth(QtCanvas& canvas, const FontDescription& font, std::string_view bytes) {
        canvas.selectFont(font);
        return QFontMetrics(canvas.qtFont()).horizontalAdvance(QString::fromLatin1(bytes.data(), static_cast<int>(bytes.size())));
    }

    TSectionList document;
    TMyFont font;
};

// Keeps at least one character, so a line made of a single space stays as it is.
std::string withoutTrailingSpaces(std::string s) {
    while (s.size() > 1 && s.back() == ' ') s.pop_back();
    return s;
}

TEST_F(QtLayoutTest, LinesFitByQtsOwnAdvancesAndInkLiesWhereLaidOut) {
    const std::string text =
        "The quick brown fox jumps over the lazy dog while a WAVY Tiger watches; "
        "pack my box with five dozen liquor jugs, and Wolf goes home.";
    auto owner = std::make_unique<TSection>(0, AlignTextLeft, nullptr, font);
    TSection& section = *owner;
    section.AppendText(text);
    document.Add(std::move(owner));

    QtCanvas measuring;
    const int width = 180;
    int maxWidth = 0, counter = 0;
    document.LayOut(measuring, 0, width, maxWidth, counter);
    ASSERT_GT(section.LineList.size(), 3u);

    size_t next = 0;
    for (const LineRec& line : section.LineList) {
        const std::string bytes = text.substr(static_cast<size_t>(line.FirstChar), static_cast<size_t>(line.LineLen));
        SCOPED_TRACE(bytes);
        // Each line must start where the previous one ended, so no byte is skipped or repeated.
        ASSERT_EQ(static_cast<size_t>(line.FirstChar), next);
        next += bytes.size();
        const std::string shown = withoutTrailingSpaces(bytes);
        // The stretch width leaves out trailing spaces, so it is compared with Qt's advance of the
        // trimmed line, while the whole line, spaces included, must still fit below.
        EXPECT_EQ(section.StretchWidth(measuring, line.FirstChar, line.LineLen, true), qtWidth(measuring, font, shown));
        EXPECT_LE(qtWidth(measuring, font, bytes), width);
        if (next < text.size()) {
            // The next word would not have fitted.
            const size_t wordEnd = text.find(' ', next);
            // The next word runs to the following space, or to the end of the text when there is
            // none.
            const std::string longer = bytes + text.substr(next, wordEnd == std::string::npos ? std::string::npos : wordEnd - next);
            EXPECT_GT(qtWidth(measuring, font, longer), width);
        }
    }
    EXPECT_EQ(next, text.size());

    QImage image(width + 40, document.Sections[0]->BlockHeight + 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter lives only in this block, so it is destroyed and its painting ended before
        // any pixel is read.
        QPainter painter(&image);
        QtCanvas drawing(painter);
        document.Draw(drawing, {0, 0, image.width(), image.height()}, width, 10, 0);
    }
    int top = 0;
    // Bands are stacked from the image top, each one line's full height; top is where the current
    // band starts.
    for (size_t k = 0; k < section.LineList.size(); ++k) {
        const LineRec& line = section.LineList[k];
        const int measured = section.StretchWidth(measuring, line.FirstChar, line.LineLen, true);
        std::optional<int> left, right;
        for (int y = top; y < top + section.ShapeOfLine(k).FullHeight(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != 0xFFFFFFFF) {
                    left = left ? std::min(*left, x) : x;
                    right = right ? std::max(*right, x) : x;
                }
        ASSERT_TRUE(left && right) << line.FirstChar;
        // Side bearings let ink stray a pixel or two past the advances, never further.
        EXPECT_GE(*left, section.PaintedX(k) - 2) << line.FirstChar;
        EXPECT_LE(*right, section.PaintedX(k) + measured + 2) << line.FirstChar;
        // The last glyph's ink need not reach its advance, so the rightmost ink may fall up to 8
        // pixels short.
        EXPECT_GE(*right, section.PaintedX(k) + measured - 8) << line.FirstChar;
        top += section.ShapeOfLine(k).FullHeight();
    }
}

}  // namespace
}  // namespace tarnivel::testing
