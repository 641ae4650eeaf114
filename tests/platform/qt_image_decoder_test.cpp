// Pictures decoded by Qt's readers from bytes and files, and hostile pictures refused.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <QBuffer>
#include <QImage>

#include "platform/qt/qt_image_decoder.h"
#include "qt_test.h"
#include "support/gif_writer.h"
#include "support/scratch_folder.h"

namespace tarnivel::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A 5 x 3 picture: red left half, blue elsewhere, green lower-right pixel.
QImage TestPicture() {
    QImage image(5, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) image.setPixel(x, y, x < 2 ? 0xFFFF0000u : 0xFF0000FFu);
    image.setPixel(4, 2, 0xFF00FF00u);
    return image;
}

Bytes Encoded(const QImage& image, const char* format) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format));
    return Bytes(data.begin(), data.end());
}

// Near enough for JPEG's loss.
bool Near(std::uint32_t a, std::uint32_t b) {
    for (int shift : {0, 8, 16, 24})
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 40) return false;
    return true;
}

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

void PutChunk(Bytes& out, const char* type, const Bytes& data) {
    auto put32 = [&](std::uint32_t v) {
        for (int shift : {24, 16, 8, 0}) out.push_back(static_cast<std::uint8_t>(v >> shift));
    };
    put32(static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(Crc32(out.data() + start, out.size() - start));
}

// A PNG of about a hundred bytes whose header claims width x height pixels of 8-bit RGB; its
// one IDAT holds 52 zero bytes: all the rows of a 4 x 4 picture, a sliver of any larger one.
Bytes PngClaiming(std::uint32_t width, std::uint32_t height) {
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    for (std::uint32_t v : {width, height})
        for (int shift : {24, 16, 8, 0}) header.push_back(static_cast<std::uint8_t>(v >> shift));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB
    PutChunk(png, "IHDR", header);
    // A zlib stream of one stored block and its Adler-32 sum.
    Bytes idat = {0x78, 0x01, 0x01, 52, 0, static_cast<std::uint8_t>(~52), 0xFF};
    idat.resize(idat.size() + 52, 0);
    idat.insert(idat.end(), {0x00, 52, 0x00, 0x01});
    PutChunk(png, "IDAT", idat);
    PutChunk(png, "IEND", {});
    return png;
}

class QtImageDecoderTest : public QtTest {
   protected:
    std::string write(const std::string& name, const Bytes& bytes) {
        const auto path = dir / name;
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }
    ScratchFolder scratch{"decode"};
    std::filesystem::path dir = scratch.path();
    const QtImageDecoder& decoder = QtImageDecoder::Instance();
};

TEST_F(QtImageDecoderTest, EveryFormatFromBytesAndFromFiles) {
    GifFrameBlueprint frame;
    frame.width = 5;
    frame.height = 3;
    frame.indices = {0, 0, 1, 1, 1, 0, 0, 1, 1, 1, 0, 0, 1, 1, 2};
    frame.transparentIndex = 2;
    struct Case {
        const char* name;
        PictureFormat format;
        Bytes bytes;
        std::optional<std::uint32_t> lowerRight;  // 0: transparent; none: blurred by the format
    };
    const Case cases[] = {
        {"bmp", PictureFormat::Bmp, Encoded(TestPicture(), "BMP"), 0xFF00FF00u},
        {"png", PictureFormat::Png, Encoded(TestPicture(), "PNG"), 0xFF00FF00u},
        {"jpeg", PictureFormat::Jpeg, Encoded(TestPicture(), "JPEG"), std::nullopt},
        {"gif", PictureFormat::Gif, EncodeGif({5, 3, {0xFF0000, 0x0000FF, 0x00FF00, 0}, std::nullopt, {frame}}), 0u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = write(std::string("picture.") + c.name, c.bytes);
        for (const auto& decoded : {decoder.Decode(c.bytes, c.format, nullptr), decoder.DecodeFile(file, c.format, nullptr)}) {
            ASSERT_TRUE(decoded);
            EXPECT_EQ(decoded->width, 5);
            EXPECT_EQ(decoded->height, 3);
            EXPECT_TRUE(Near(decoded->pixel(0, 0), 0xFFFF0000u));
            EXPECT_TRUE(Near(decoded->pixel(3, 0), 0xFF0000FFu));
            if (c.lowerRight == 0u) {
                EXPECT_EQ(decoded->pixel(4, 2), 0u);
            } else if (c.lowerRight) {
                EXPECT_TRUE(Near(decoded->pixel(4, 2), *c.lowerRight));
            }
        }
    }
}

TEST_F(QtImageDecoderTest, ColoursAreReducedToAGivenPalette) {
    QImage image(1, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, 0xFF123456u);
    const SharedPalette palette;
    const auto decoded = decoder.Decode(Encoded(image, "PNG"), PictureFormat::Png, &palette);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->pixel(0, 0), palette.NearestArgb(0xFF123456u));
}

TEST_F(QtImageDecoderTest, DamagedAndWrongPicturesFailCleanly) {
    const Bytes png = Encoded(TestPicture(), "PNG");
    const Bytes jpeg = Encoded(TestPicture(), "JPEG");
    struct Case {
        const char* name;
        Bytes bytes;
        PictureFormat format;
    };
    const Case cases[] = {
        {"png cut in half", Bytes(png.begin(), png.begin() + png.size() / 2), PictureFormat::Png},
        {"png header only", Bytes(png.begin(), png.begin() + 16), PictureFormat::Png},
        {"jpeg cut short", Bytes(jpeg.begin(), jpeg.begin() + 30), PictureFormat::Jpeg},
        {"noise as bmp", Bytes(300, 0x5A), PictureFormat::Bmp},
        {"png read as gif", png, PictureFormat::Gif},
        {"empty", Bytes{}, PictureFormat::Png},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(decoder.Decode(c.bytes, c.format, nullptr));
        EXPECT_FALSE(decoder.DecodeFile(write("damaged", c.bytes), c.format, nullptr));
    }
    EXPECT_FALSE(decoder.DecodeFile((dir / "missing.png").string(), PictureFormat::Png, nullptr));
    EXPECT_FALSE(decoder.DecodeFile(dir.string(), PictureFormat::Png, nullptr));
}

// A small file claiming a picture far past the limit is refused from its header: decoding it
// would need gigabytes, which the sanitizer build would report as an allocation failure.
TEST_F(QtImageDecoderTest, PngBombsAreRefusedBeforeDecoding) {
    for (auto [width, height] : {std::array<std::uint32_t, 2>{100000, 100000}, {1u << 30, 1}, {6000, 6000}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        const Bytes bomb = PngClaiming(width, height);
        EXPECT_LT(bomb.size(), 200u);
        EXPECT_FALSE(decoder.Decode(bomb, PictureFormat::Png, nullptr));
        EXPECT_FALSE(decoder.DecodeFile(write("bomb.png", bomb), PictureFormat::Png, nullptr));
    }
    // Within the limit the same kind of file is read (its missing rows as Qt fills them).
    EXPECT_TRUE(decoder.Decode(PngClaiming(4, 4), PictureFormat::Png, nullptr));
}

}  // namespace
}  // namespace tarnivel::testing
