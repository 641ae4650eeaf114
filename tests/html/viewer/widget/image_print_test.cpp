// Pictures on paper, read back from the PDF through poppler's pdftoppm.
#include <filesystem>
#include <fstream>
#include <optional>

#include <QImage>
#include <QProcess>
#include <QStandardPaths>

#include "html/images/gif/gif_image.h"
#include "platform/qt/qt_image_decoder.h"
#include "print_fixture.h"
#include "support/gif_writer.h"

namespace tarnivel::testing {
namespace {

// Page `page` of the PDF rendered at 96 dots an inch, so that a pixel is a screen pixel.
std::optional<QImage> renderedPage(const std::string& pdf, const std::string& stem, int page = 1) {
    // Without pdftoppm on the path, the helper returns nullopt and the test skips rather than
    // fails.
    const QString tool = QStandardPaths::findExecutable("pdftoppm");
    if (tool.isEmpty()) return std::nullopt;
    QProcess process;
    // -f and -l both select one page, and -singlefile writes stem.png with no page-number suffix,
    // which is the file read below.
    process.start(tool, {"-r", "96", "-f", QString::number(page), "-l", QString::number(page), "-png",
                         "-singlefile", QString::fromStdString(pdf), QString::fromStdString(stem)});
    // Waits up to 20 seconds; a timeout or a nonzero exit code also gives nullopt.
    if (!process.waitForFinished(20000) || process.exitCode() != 0) return std::nullopt;
    QImage image(QString::fromStdString(stem + ".png"));
    if (image.isNull()) return std::nullopt;
    return image.convertToFormat(QImage::Format_RGB32);
}

// The bounding box of the pixels near `rgb`.
QRect boxOf(const QImage& image, QRgb rgb) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // A pixel counts when each channel is within 39 of the target, which allows for
            // rendering that is not exact. Each match is united into box, and an empty QRect is
            // returned when nothing matches.
            if (std::abs(qRed(p) - qRed(rgb)) < 40 && std::abs(qGreen(p) - qGreen(rgb)) < 40 &&
                std::abs(qBlue(p) - qBlue(rgb)) < 40)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

void writeGif(const std::filesystem::path& dir, const std::string& name, const GifBlueprint& blueprint) {
    const std::vector<std::uint8_t> bytes = EncodeGif(blueprint);
    std::ofstream(dir / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                      static_cast<std::streamsize>(bytes.size()));
}

bool near(QRgb p, QRgb rgb) {
    // This check is tighter than the one in boxOf: each channel must be within 15.
    return std::abs(qRed(p) - qRed(rgb)) < 16 && std::abs(qGreen(p) - qGreen(rgb)) < 16 &&
           std::abs(qBlue(p) - qBlue(rgb)) < 16;
}

TEST_F(PrintTest, PicturesPrintAtTheirDrawnSizeWhiteWhereTransparentAndAGifAsItsFirstFrame) {
    // 6 x 4 red with a 2 x 2 clear middle, printed at 60 x 40 in a yellow cell.
    GifFrameBlueprint holed = SolidFrame(6, 4, 0);
    // Rows 1 and 2, columns 2 and 3 (index y*6+x) take colour 1, which transparentIndex then makes
    // clear.
    for (int y = 1; y < 3; ++y)
        for (int x = 2; x < 4; ++x) holed.indices[static_cast<std::size_t>(y * 6 + x)] = 1;
    holed.transparentIndex = 1;
    writeGif(dir, "holed.gif", {6, 4, {0xFF0000, 0xFFFFFF}, std::nullopt, {holed}});
    // Two frames: blue, then green.
    writeGif(dir, "anim.gif", {20, 10, {0x0000FF, 0x00C000}, 0, {SolidFrame(20, 10, 0), SolidFrame(20, 10, 1)}});
    core.SetImageDecoder(&QtImageDecoder::Instance());
    core.SetViewImages(true);
    const std::string folder = dir.string() + "/";
    load("<body><table><tr><td bgcolor=\"#FFFF00\"><img src=\"" + folder + "holed.gif\" width=60 height=40></td>"
         "<td><img src=\"" + folder + "anim.gif\"></td></tr></table></body>");
    ASSERT_EQ(core.Document().AnimatedImages.size(), 1u);
    // The screen is moved off the first frame, so the green check below shows that printing does
    // not use the frame currently on screen.
    core.Document().AnimatedImages[0]->ShowFrame(2);  // the screen shows the green frame

    print(1, 1);
    const std::optional<QImage> page = renderedPage(pdfPath(), (dir / "page").string());
    // The PDF is printed first; only reading it back needs the tool.
    if (!page) GTEST_SKIP() << "pdftoppm is not installed";

    const QRect red = boxOf(*page, 0xFF0000);
    // 60 x 40 comes from the width and height attributes, with one pixel of slack for rounding at
    // the page's edges.
    EXPECT_NEAR(red.width(), 60, 1);
    EXPECT_NEAR(red.height(), 40, 1);
    // The 6 x 4 GIF is scaled by 10 both ways, so its clear middle covers x 20 to 39 and y 10 to
    // 29 of the box, and (30,20) falls inside it. That pixel must print white, not the yellow of
    // the cell.
    const QPoint hole = red.topLeft() + QPoint(30, 20);
    EXPECT_TRUE(near(page->pixel(hole), 0xFFFFFF)) << std::hex << page->pixel(hole);
    EXPECT_TRUE(near(page->pixel(red.topLeft() + QPoint(5, 5)), 0xFF0000));

    const QRect blue = boxOf(*page, 0x0000FF);
    EXPECT_NEAR(blue.width(), 20, 1);
    EXPECT_NEAR(blue.height(), 10, 1);
    // An empty box means no green pixel was found anywhere on the page.
    EXPECT_TRUE(boxOf(*page, 0x00C000).isEmpty()) << "paper shows the first frame only";
}

}  // namespace
}  // namespace tarnivel::testing
