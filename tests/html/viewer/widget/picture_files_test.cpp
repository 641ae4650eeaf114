// Pictures read from files beside the page reach the screen.
#include <QBuffer>
#include <QImage>

#include "support/gif_writer.h"
#include "viewer_widget_fixture.h"

namespace tarnivel::testing {
namespace {

// Counts the pixels whose RGB part, with alpha masked off, equals colour, so colour must be given
// as 0xRRGGBB with no alpha byte or nothing can match.
int CountPixels(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += (image.pixel(x, y) & 0xFFFFFF) == colour;
    return count;
}

// Encodes the image as PNG bytes in memory, so the test can write it as a file beside the page.
std::string PngOf(const QImage& image) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data.toStdString();
}

TEST_F(ViewerWidgetTest, PicturesFromFilesAreDrawnAtTheirSizes) {
    QImage red(20, 10, QImage::Format_RGB32);
    red.fill(0xFFFF0000u);
    write("red.png", PngOf(red));
    // A GIF of 8 x 8 blue pixels with a transparent 4 x 4 hole of index 1.
    GifFrameBlueprint frame = SolidFrame(8, 8, 0);
    for (int y = 2; y < 6; ++y)
        for (int x = 2; x < 6; ++x) frame.indices[static_cast<std::size_t>(y * 8 + x)] = 1;
    frame.transparentIndex = 1;
    const std::vector<std::uint8_t> gif = EncodeGif({8, 8, {0x0000FF, 0xFF00FF}, std::nullopt, {frame}});
    write("hole.gif", std::string(gif.begin(), gif.end()));

    // Pictures are drawn only once image viewing is on, so this is set before the page loads.
    viewer->core().SetViewImages(true);
    load("pictures.htm",
         "<body bgcolor=white><img src=\"red.png\"> <img src=\"RED.PNG\" width=40 height=20> "
         "<img src=\"hole.gif\"> <img src=\"missing.png\" width=30 height=30></body>");
    const QImage shot = panel()->grab().toImage();
    shot.save(QString::fromStdString((dir.parent_path() / "tarnivel-picture-files.png").string()));
    // red.png at its own 20 x 10 plus the same picture stretched to 40 x 20 gives 200 + 800 red
    // pixels, so the test expects the upper-case name to draw too, and expects missing.png to add
    // no red.
    EXPECT_EQ(CountPixels(shot, 0xFF0000), 20 * 10 + 40 * 20);
    // The 8 x 8 GIF less its 4 x 4 transparent hole leaves 64 - 16 = 48 blue pixels, and the
    // hole's magenta palette entry must never show.
    EXPECT_EQ(CountPixels(shot, 0x0000FF), 8 * 8 - 4 * 4);
    EXPECT_EQ(CountPixels(shot, 0xFF00FF), 0);
}

}  // namespace
}  // namespace tarnivel::testing
