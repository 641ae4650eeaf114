/*
 * Decodes BMP, GIF, PNG or JPEG, given as bytes or as a file, into a PixelImage through
 * QImageReader. The format comes from the caller and is never sniffed from the content. Size is
 * checked three times: the input length, the dimensions in the header, and the dimensions of the
 * decoded image. Decoded pixels become ARGB32, their alpha is thresholded, and they are optionally
 * reduced to a shared palette. Every failure, including running out of memory while converting,
 * returns nullopt.
 */
#include "platform/qt/qt_image_decoder.h"

#include <mutex>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace tarnivel {
namespace {

// An enum value outside these cases gives an empty format name.
QByteArray formatName(PictureFormat format) {
    switch (format) {
        case PictureFormat::Bmp:
            return "bmp";
        case PictureFormat::Gif:
            return "gif";
        case PictureFormat::Png:
            return "png";
        case PictureFormat::Jpeg:
            return "jpeg";
    }
    return {};
}

// isValid rejects the -1×-1 of an unknown size and isEmpty rejects zero sides. The product is
// taken in 64 bits, so 50000×50000 = 2.5e9 cannot overflow int before the comparison.
bool withinLimits(const QSize& size) {
    return size.isValid() && !size.isEmpty() &&
           static_cast<std::int64_t>(size.width()) * size.height() <= PictureLimits::MaxPixels;
}

// Alpha becomes all or nothing: drawing knows only pixels that show and pixels that do not.
PixelImage toPixels(const QImage& image, const SharedPalette* palette) {
    PixelImage pixels(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        std::uint32_t* target = pixels.row(y);
        // Alpha 0x80 or more becomes opaque by OR-ing in OpaqueAlpha, and alpha 0x7F becomes 0.
        // Transparent pixels are therefore stored as 0, which the palette pass below skips.
        for (int x = 0; x < image.width(); ++x)
            target[x] = qAlpha(source[x]) >= 0x80 ? (source[x] | OpaqueAlpha) : 0u;
    }
    if (palette) {
        PaletteReducer reducer(*palette);
        for (std::uint32_t& pixel : pixels.pixels)
            if (pixel) pixel = reducer.Reduce(pixel);
    }
    return pixels;
}

std::optional<PixelImage> readPicture(QImageReader& reader, const SharedPalette* palette) {
    // The reader uses only the caller's format, so bytes of another format fail instead of being
    // decoded as what they are.
    reader.setDecideFormatFromContent(false);
    reader.setAutoTransform(false);
    // The header's size is checked before any pixel is decoded.
    if (!withinLimits(reader.size())) return std::nullopt;
    QImage image;
    // The decoded size is checked again, since it need not match the header's.
    if (!reader.read(&image) || !withinLimits(image.size())) return std::nullopt;
    // ARGB32 lets toPixels read each scan line as QRgb values. A failed conversion leaves a null
    // image.
    image.convertTo(QImage::Format_ARGB32);
    if (image.isNull()) return std::nullopt;
    try {
        return toPixels(image, palette);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

}  // namespace

QtImageDecoder::QtImageDecoder() {
    // Qt's own ceiling on what a reader may allocate, in megabytes, as a second guard.
    static std::once_flag once;
    std::call_once(once, [] {
        // The limit is a process-wide static, set once: MaxPixels times 4 bytes per ARGB pixel,
        // expressed in mebibytes.
        QImageReader::setAllocationLimit(static_cast<int>(PictureLimits::MaxPixels * 4 / (1024 * 1024)));
    });
}

const QtImageDecoder& QtImageDecoder::Instance() {
    static const QtImageDecoder decoder;
    return decoder;
}

std::optional<PixelImage> QtImageDecoder::Decode(std::span<const std::uint8_t> bytes, PictureFormat format,
                                                 const SharedPalette* palette) const {
    // Empty input, or input longer than MaxFileBytes, never reaches Qt.
    if (bytes.empty() || bytes.size() > PictureLimits::MaxFileBytes) return std::nullopt;
    // fromRawData wraps the caller's bytes without copying, so they must stay alive while the
    // reader reads; within this call they do.
    const QByteArray data =
        QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer;
    buffer.setData(data);
    if (!buffer.open(QIODevice::ReadOnly)) return std::nullopt;
    QImageReader reader(&buffer, formatName(format));
    return readPicture(reader, palette);
}

std::optional<PixelImage> QtImageDecoder::DecodeFile(const std::string& path, PictureFormat format,
                                                     const SharedPalette* palette) const {
    const QString name = QFile::decodeName(QByteArray::fromStdString(path));
    const QFileInfo info(name);
    // Missing files, directories, empty files and files over MaxFileBytes are rejected by their
    // size on disk, before they are opened.
    if (!info.isFile() || info.size() <= 0 || static_cast<std::uint64_t>(info.size()) > PictureLimits::MaxFileBytes)
        return std::nullopt;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QImageReader reader(&file, formatName(format));
    return readPicture(reader, palette);
}

}  // namespace tarnivel
