/*
 * Checks what the viewer paints by grabbing it as an image and reading single pixels. The cases
 * cover the page background, the frame each border style draws with and without focus, a
 * background picture tiled in document coordinates, and selected text painted inverted. A showcase
 * page is also loaded; when an environment variable names a folder, it is saved as pictures for a
 * person to look at.
 */
#include <cstdlib>

#include <QImage>

#include "viewer_widget_fixture.h"

namespace tarnivel::testing {
namespace {

// Alpha is masked off so that pixels compare with plain 0xRRGGBB values.
QRgb at(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

TEST_F(ViewerWidgetTest, BackgroundColourAndTheThreeBorderStyles) {
    load("green.htm", "<body bgcolor=\"#00FF00\"><p>x</p></body>");
    const QRgb green = 0x00FF00;
    EXPECT_EQ(at(viewer->grab().toImage(), 200, 150), green);

    struct Case {
        THTMLBorderStyle style;
        bool focused;
        QRgb corner;  // the viewer's top-left pixel
    };
    // htFocused draws the black frame only while the viewer has focus, htSingle draws it always,
    // and htNone draws none, so its corner shows the green page.
    const Case cases[] = {
        {THTMLBorderStyle::htFocused, false, green},
        {THTMLBorderStyle::htFocused, true, 0x000000},
        {THTMLBorderStyle::htSingle, false, 0x000000},
        {THTMLBorderStyle::htNone, true, green},
    };
    for (const Case& c : cases) {
        viewer->core().SetBorderStyle(c.style);
        if (c.focused)
            viewer->setFocus();
        else
            edit->setFocus();
        QApplication::processEvents();
        const QImage shot = viewer->grab().toImage();
        EXPECT_EQ(at(shot, 0, 0), c.corner) << static_cast<int>(c.style) << " focused " << c.focused;
        // The panel sits 1 pixel in for every style except htNone, even when htFocused draws
        // nothing.
        EXPECT_EQ(panel()->x(), c.style == THTMLBorderStyle::htNone ? 0 : 1);
    }
}

TEST_F(ViewerWidgetTest, BackgroundPictureTilesInDocumentCoordinates) {
    PixelImage tile(2, 2);
    tile.setPixel(0, 0, 0xFFFF0000);
    tile.setPixel(1, 0, 0xFF0000FF);
    tile.setPixel(0, 1, 0xFF00FF00);
    tile.setPixel(1, 1, 0xFFFFFF00);
    // The fixture asks this callback for the background, so the 2 x 2 tile of red, blue, green and
    // yellow replaces any page picture.
    viewer->BackgroundPicture = [&](TSectionList&) -> const PixelImage* { return &tile; };
    viewer->core().SetViewImages(true);
    load("long.htm", "<body>" + paragraphs(80) + "</body>");
    viewer->core().SetBorderStyle(THTMLBorderStyle::htNone);
    // At offset 17, panel row 0 is document row 17, and 17 mod 2 = 1 is the tile's second row.
    // Panel row 1 is tile row 0, and column 3 is tile column 1, which is blue.
    viewer->SetVerticalOffset(17);
    QApplication::processEvents();
    const QImage shot = panel()->grab().toImage();
    // Panel row 0 is document row 17: the tile's second row.
    EXPECT_EQ(at(shot, 0, 0), 0x00FF00u);
    EXPECT_EQ(at(shot, 1, 0), 0xFFFF00u);
    EXPECT_EQ(at(shot, 0, 1), 0xFF0000u);
    EXPECT_EQ(at(shot, 3, 1), 0x0000FFu);

    viewer->core().SetViewImages(false);
    QApplication::processEvents();
    EXPECT_EQ(at(panel()->grab().toImage(), 0, 0), 0xC0C0C0u) << "without pictures the colour shows";
}

TEST_F(ViewerWidgetTest, SelectedTextIsPaintedInverted) {
    load("p.htm", "<body bgcolor=white text=black><p>selected words</p></body>");
    const QImage before = panel()->grab().toImage();
    viewer->core().SelectAllText();
    QApplication::processEvents();
    const QImage after = panel()->grab().toImage();
    // The selection's background takes the text colour: far more dark pixels than before.
    auto darkPixels = [](const QImage& image) {
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 64;
        return dark;
    };
    // Inverted selection makes at least three times as many dark pixels as before.
    EXPECT_GT(darkPixels(after), darkPixels(before) * 3);
}

// The showcase page, for a person to look at: set TARNIVEL_SCREENSHOTS to a folder to get the
// pictures.
TEST_F(ViewerWidgetTest, ShowcasePageRenders) {
    // Only the load and the height check run unless TARNIVEL_SCREENSHOTS names a folder; in that
    // case, three pictures are saved there.
    viewer->setFixedSize(640, 900);
    viewer->core().LoadHtmlFile(TARNIVEL_FIXTURES "/viewer_showcase.htm");
    QApplication::processEvents();
    const QImage shot = viewer->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(viewer->core().DocumentHeight(), 300);
    if (const char* folder = std::getenv("TARNIVEL_SCREENSHOTS")) {
        shot.save(QString::fromUtf8(folder) + "/viewer_showcase.png");
        viewer->core().SelectAllText();
        // PageDown while everything is selected, so the saved picture shows selected text further
        // down the page.
        QTest::keyClick(viewer, Qt::Key_PageDown);
        QApplication::processEvents();
        viewer->grab().save(QString::fromUtf8(folder) + "/viewer_showcase_selected.png");
        // Narrow and focused: both bars, the frame drawn, scrolled a little each way.
        viewer->setFixedSize(300, 240);
        viewer->setFocus();
        QApplication::processEvents();
        viewer->SetVerticalOffset(130);
        viewer->SetHorizontalOffset(40);
        QApplication::processEvents();
        viewer->grab().save(QString::fromUtf8(folder) + "/viewer_showcase_narrow.png");
    }
}

}  // namespace
}  // namespace tarnivel::testing
