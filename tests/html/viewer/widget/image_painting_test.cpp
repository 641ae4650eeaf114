// Pictures as the viewer shows them: stretched, masked, framed in links, the error glyph, and
// the hand cursor over image links and map areas.
#include <cstdlib>

#include <QImage>

#include "html/document/text/text_section.h"
#include "html/images/image_obj.h"
#include "print_fixture.h"
#include "support/gif_writer.h"
#include "viewer_widget_fixture.h"

namespace tarnivel::testing {
namespace {

QRgb at(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

constexpr QRgb PageGreen = 0x00FF00, Red = 0xFF0000, LinkBlue = 0x0000FF, Shadow = 0x808080;

class ViewerImageTest : public ViewerWidgetTest {
   protected:
    ViewerImageTest() {
        viewer->core().SetViewImages(true);
        viewer->core().SetBorderStyle(THTMLBorderStyle::htNone);
    }
    // The document's images in text order.
    std::vector<const TImageObj*> images() {
        std::vector<const TImageObj*> found;
        for (const auto& section : viewer->core().Document().Sections)
            if (const auto* text = dynamic_cast<const TSection*>(section.get()))
                for (const auto& image : text->InlineImages()) found.push_back(static_cast<const TImageObj*>(image.get()));
        return found;
    }
    // The panel point `dx`, `dy` into an image's picture.
    QPoint into(const TImageObj& image, int dx, int dy) {
        return QPoint(image.PaintLeft + dx, image.PaintTop - viewer->core().VerticalOffset() + dy);
    }
    // A one-frame GIF of `width` x `height` in `rgb`; the pixels listed are of a second colour
    // that is the GIF's transparent one.
    void writeGif(const std::string& name, int width, int height, std::uint32_t rgb,
                  const std::vector<std::pair<int, int>>& clear = {}) {
        GifFrameBlueprint frame = SolidFrame(width, height, 0);
        for (const auto& [x, y] : clear) frame.indices[static_cast<std::size_t>(y * width + x)] = 1;
        if (!clear.empty()) frame.transparentIndex = 1;
        const std::vector<std::uint8_t> gif = EncodeGif({width, height, {rgb, 0xFFFFFF}, std::nullopt, {frame}});
        write(name, std::string(gif.begin(), gif.end()));
    }
};

TEST_F(ViewerImageTest, PicturesAreStretchedMaskedAndFramedInLinks) {
    // 4 x 2 red with its second pixel clear, shown at 40 x 20: the clear block shows the page.
    writeGif("holed.gif", 4, 2, Red, {{1, 0}});
    writeGif("red.gif", 10, 10, Red);
    load("pictures.htm",
         "<body bgcolor=\"#00FF00\" link=\"#0000FF\"><p>"
         "<img src=\"holed.gif\" width=40 height=20> "
         "<a href=\"x.htm\"><img src=\"red.gif\"></a> "
         "<a href=\"x.htm\"><img src=\"red.gif\" border=0></a> "
         "<img src=\"gone.png\" alt=\"Missing picture\"></p>"
         "<form><input type=image name=go src=\"red.gif\"></form></body>");
    const auto shown = images();
    ASSERT_EQ(shown.size(), 5u);
    const QImage shot = panel()->grab().toImage();

    const TImageObj& holed = *shown[0];
    EXPECT_EQ(holed.BoxWidth, 40);
    EXPECT_EQ(at(shot, into(holed, 5, 5).x(), into(holed, 5, 5).y()), Red);
    EXPECT_EQ(at(shot, into(holed, 15, 5).x(), into(holed, 15, 5).y()), PageGreen);
    EXPECT_EQ(at(shot, into(holed, 15, 15).x(), into(holed, 15, 15).y()), Red);
    EXPECT_EQ(at(shot, into(holed, 39, 19).x(), into(holed, 39, 19).y()), Red);

    struct Edge {
        const TImageObj* image;
        QRgb frame;  // the pixel just left of and above the picture
    };
    for (const Edge& e : {Edge{shown[1], LinkBlue}, Edge{shown[2], PageGreen}}) {
        const QPoint corner = into(*e.image, -1, -1);
        EXPECT_EQ(at(shot, corner.x(), corner.y()), e.frame);
        const QPoint bottomRight = into(*e.image, 10, 10);
        EXPECT_EQ(at(shot, bottomRight.x(), bottomRight.y()), e.frame);
        EXPECT_EQ(at(shot, into(*e.image, 5, 5).x(), into(*e.image, 5, 5).y()), Red);
    }

    // The error glyph 4 pixels into its sunken frame; its rounded corner shows the page.
    const TImageObj& gone = *shown[3];
    EXPECT_EQ(gone.HeldPicture(), TImageObj::Held::ErrorGlyph);
    auto pixel = [&](int dx, int dy) { return at(shot, into(gone, dx, dy).x(), into(gone, dx, dy).y()); };
    EXPECT_EQ(pixel(0, 0), PageGreen);
    EXPECT_EQ(pixel(3, 0), Shadow);
    EXPECT_EQ(pixel(7, 5), 0x000000u);
    EXPECT_EQ(pixel(4, 8), 0xFFFF00u);
    EXPECT_EQ(pixel(-4, 10), Shadow) << "the sunken frame's left edge";
    // The alt text, in "Arial" 8 points, is drawn beside the glyph and within the box.
    int dark = 0;
    for (int y = 0; y < gone.DrawnHeight - 4; ++y)
        for (int x = 20; x < gone.DrawnWidth - 6; ++x) dark += qGray(pixel(x, y)) < 100;
    EXPECT_GT(dark, 20);
    EXPECT_GT(gone.DrawnWidth, 24 + 60);

    // An image submit control shows its picture.
    const TImageObj& button = *shown[4];
    EXPECT_NE(button.ImageControl(), nullptr);
    EXPECT_EQ(at(shot, into(button, 5, 5).x(), into(button, 5, 5).y()), Red);
}

TEST_F(ViewerImageTest, HandShowsOverImageLinksAndMapAreasButNotWhereNoHrefHides) {
    writeGif("map.gif", 60, 40, Red);
    load("map.htm",
         "<map name=\"m\"><area nohref coords=\"0,0,19,19\"><area href=\"a.htm\" coords=\"0,0,59,39\"></map>"
         "<p><img src=\"map.gif\" usemap=\"#m\"></p>");
    const auto shown = images();
    ASSERT_EQ(shown.size(), 1u);
    struct Case {
        int dx, dy;
        bool hand;
        const char* url;
    };
    for (const Case& c : {Case{5, 5, false, ""}, Case{30, 30, true, "a.htm"}, Case{19, 19, false, ""},
                          Case{20, 5, true, "a.htm"}, Case{70, 5, false, ""}}) {
        hover(into(*shown[0], c.dx, c.dy));
        EXPECT_EQ(IsHandCursor(panel()->cursor()), c.hand) << c.dx << "," << c.dy;
        EXPECT_EQ(viewer->core().HoverUrl(), c.url) << c.dx << "," << c.dy;
    }
}

// The pictures page, for a person to look at: set TARNIVEL_SCREENSHOTS to a folder to get it.
TEST_F(ViewerWidgetTest, PicturesShowcaseRenders) {
    viewer->core().SetViewImages(true);
    viewer->setFixedSize(640, 620);
    viewer->core().LoadHtmlFile(TARNIVEL_FIXTURES "/images_showcase.htm");
    QApplication::processEvents();
    EXPECT_EQ(viewer->core().Document().AnimatedImages.size(), 3u);
    EXPECT_NE(viewer->core().Document().BackPicture, nullptr);
    const char* folder = std::getenv("TARNIVEL_SCREENSHOTS");
    if (!folder) return;
    viewer->grab().save(QString::fromUtf8(folder) + "/images_showcase.png");
    // A moment later the GIFs have stepped on.
    QTest::qWait(700);
    viewer->grab().save(QString::fromUtf8(folder) + "/images_showcase_later.png");
    viewer->core().SetViewImages(false);
    QApplication::processEvents();
    viewer->grab().save(QString::fromUtf8(folder) + "/images_showcase_hidden.png");
    HandCursor().pixmap().scaled(256, 256).save(QString::fromUtf8(folder) + "/hand_cursor.png");
    // On paper: render it with pdftoppm to look at it.
    viewer->core().SetViewImages(true);
    const auto printer = pdfPrinterAt(std::string(folder) + "/images_showcase.pdf", 300, 0.25);
    viewer->SetPrinter(printer.get());
    viewer->PrintDocument(1, 9999);
}

}  // namespace
}  // namespace tarnivel::testing
