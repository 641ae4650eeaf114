/*
 * Tests where CachedImageSource.FetchImage gets a picture: a bitmap request first, then an image
 * request, then a file. It also covers the format being read from the bytes, failures left out of
 * the cache, and one entry shared by names that differ in case and surrounding blanks, with its
 * user count. The three transparency kinds are tested too, as are animated GIFs, which are handled
 * without the fake decoder. FetchTest gives the source a FakeDecoder, whose decode count shows
 * when a cached picture is reused, and a fresh shared cache it can inspect; files go to a scratch
 * folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "fake_decoder.h"
#include "html/images/cached_image_source.h"
#include "html/images/gif/gif_image.h"
#include "support/gif_writer.h"
#include "support/scratch_folder.h"

namespace tarnivel::testing {
namespace {


// Shorthand for the fake decoder's grey pixel.
constexpr std::uint32_t Pixel(std::uint8_t v) { return FakeDecoder::Pixel(v); }

// Read row by row into the 4 x 3 picture: 1-4, then 5-8, then 9 across the whole bottom row.
const std::vector<std::uint8_t> Values = {1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 9};  // lower-left is 9
// Only the magic bytes differ. The fake decoder ignores them, so they only decide how FetchImage
// classifies the bytes.
const std::vector<std::uint8_t> PngBytes = FakePictureBytes("\x89PNG", Values);
const std::vector<std::uint8_t> BmpBytes = FakePictureBytes("BM", Values);

class FetchTest : public ::testing::Test {
   protected:
    // Every decode then goes through the fake, so tests can count decodes and see the format asked
    // for.
    FetchTest() {
        source.Decoder = &decoder;
    }
    std::string write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const auto path = dir / name;
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }
    // kind goes in by reference through lastKind, so a test can read afterwards the transparency
    // kind FetchImage settled on.
    std::shared_ptr<const ImagePicture> fetch(std::string name, int kind = NoTransparency) {
        lastKind = kind;
        return source.FetchImage(name, lastKind);
    }
    // Throws std::bad_cast if the picture is not a BitmapPicture.
    static const PixelImage& pixels(const std::shared_ptr<const ImagePicture>& picture) {
        return dynamic_cast<const BitmapPicture&>(*picture).Pixels();
    }

    ScratchFolder scratch{"fetch"};
    std::filesystem::path dir = scratch.path();
    FakeDecoder decoder;
    // The source and the test hold the cache together, so tests can count and inspect its entries.
    std::shared_ptr<TStringBitmapList> cache = std::make_shared<TStringBitmapList>();
    CachedImageSource source{cache};
    int lastKind = 0;
};

// Which of the three ways a picture is had, by which requests are set.
TEST_F(FetchTest, BitmapRequestThenImageRequestThenFile) {
    // The file and the image-request stream have the same name but different pixels (1 against all
    // 7), so the first pixel shows which source won. The bitmap request's 2 x 2 colour skips the
    // decoder entirely.
    const std::string file = write("pic.png", PngBytes);
    struct Case {
        const char* name;
        bool bitmapRequest, imageRequest;
        std::uint32_t firstPixel;
        int decodes;
    };
    const Case cases[] = {
        {"file", false, false, Pixel(1), 1},
        {"image request", false, true, Pixel(7), 1},
        {"bitmap request wins", true, true, 0xFF123456u, 0},
    };
    const MemoryStream stream = FakePictureBytes("BM", {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared each case so that a picture cached by the previous case is not returned.
        cache->ClearImageCache();
        decoder.decodes = 0;
        std::vector<std::string> asked;
        // Requests is called to get the handlers. Each handler captures the case and asked by
        // reference and records the name it was given.
        source.Requests = [&] {
            ImageRequests r;
            if (c.bitmapRequest)
                r.BitmapRequest = [&](const std::string& src, std::optional<PixelImage>& bitmap, TColor& colour) {
                    asked.push_back(src);
                    // The key colour comes in as NoKeyColour and the stream pointer as null, and
                    // the handlers fill them in.
                    EXPECT_EQ(colour, NoKeyColour);
                    bitmap = PixelImage(2, 2, 0xFF123456u);
                };
            if (c.imageRequest)
                r.ImageRequest = [&](const std::string& src, const MemoryStream*& s) {
                    asked.push_back(src);
                    EXPECT_EQ(s, nullptr);
                    s = &stream;
                };
            return r;
        };
        source.ResolveFileName = [&](const std::string& name) { return (dir / name).string(); };
        std::string name = "pic.png";
        int kind = NoTransparency;
        auto picture = source.FetchImage(name, kind);
        ASSERT_TRUE(picture);
        EXPECT_EQ(pixels(picture).pixel(0, 0), c.firstPixel);
        EXPECT_EQ(decoder.decodes, c.decodes);
        // Requests get the name as written; only files have it resolved.
        if (c.bitmapRequest || c.imageRequest) {
            EXPECT_EQ(asked, std::vector<std::string>{"pic.png"});
            EXPECT_EQ(name, "pic.png");
        } else {
            // A picture from a file leaves the resolved path in name.
            EXPECT_EQ(name, file);
        }
    }
}

TEST_F(FetchTest, TypeComesFromContentNotFromTheName) {
    struct Case {
        const char* file;
        std::vector<std::uint8_t> bytes;
        std::optional<PictureFormat> decodedAs;  // none: not even tried
    };
    // The magic bytes set the format passed to the decoder, whatever the extension says. Bytes
    // starting with "<html>" are not decoded at all, and the fetch fails.
    const Case cases[] = {
        {"png-named.gif", PngBytes, PictureFormat::Png},
        {"bmp-named.png", BmpBytes, PictureFormat::Bmp},
        {"jpeg-named.bmp", FakePictureBytes("\xFF\xD8", Values), PictureFormat::Jpeg},
        {"text-named.png", FakePictureBytes("<html>", Values), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        decoder.lastFormat.reset();
        auto picture = fetch(write(c.file, c.bytes));
        EXPECT_EQ(decoder.lastFormat, c.decodedAs);
        EXPECT_EQ(picture != nullptr, c.decodedAs.has_value());
    }
}

TEST_F(FetchTest, DamagedMissingAndEmptyPicturesFailAndAreNotCached) {
    // 20 bytes is under MinimumBytes (28), so the fake decode fails as it would for a damaged
    // file.
    const std::vector<std::uint8_t> truncated(PngBytes.begin(), PngBytes.begin() + 20);
    const std::string names[] = {write("short.png", truncated), write("empty.png", {}),
                                 write("noise.jpg", std::vector<std::uint8_t>(5000, 0xA5)),
                                 (dir / "missing.png").string(), ""};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(fetch(name), nullptr);
    }
    // None of the failures left an entry behind.
    EXPECT_EQ(cache->Count(), 0u);

    // An animated GIF whose frame claims 65535 x 65535 pixels fails in our decoder, which
    // then frees the pictures no image holds.
    fetch(write("unused.png", PngBytes));
    ASSERT_EQ(cache->Count(), 1u);
    GifFrameBlueprint huge = SolidFrame(1, 1, 0);
    huge.width = huge.height = 65535;
    huge.rawData = {2, 2, 0x4C, 0x01, 0};
    const std::vector<std::uint8_t> gif = EncodeGif({4, 4, {0x000000, 0xFFFFFF}, 0, {SolidFrame(4, 4, 1), huge}});
    decoder.decodes = 0;
    EXPECT_EQ(fetch(write("huge.gif", gif)), nullptr);
    // No decodes: the GIF never reaches the fake decoder.
    EXPECT_EQ(decoder.decodes, 0);
    EXPECT_EQ(cache->Count(), 0u);

    // Frames of no pixels on a logical screen of none: nothing to show.
    GifFrameBlueprint empty = SolidFrame(1, 1, 0);
    empty.width = empty.height = 0;
    empty.rawData = {2, 1, 0x44, 0};
    EXPECT_EQ(fetch(write("empty.gif", EncodeGif({0, 0, {0, 0}, std::nullopt, {empty, empty}}))), nullptr);
}

TEST_F(FetchTest, NamesDifferingOnlyInCaseAndBlanksShareOneEntry) {
    source.ResolveFileName = [&](const std::string& name) { return name; };
    const std::string file = write("Pic.PNG", PngBytes);
    auto first = fetch(file);
    std::string upper = file;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // With names resolved as they are, the upper-cased name padded with blanks matches no file, so
    // only the cache entry can answer.
    auto second = fetch(" " + upper + "\t");  // no such file: the cache answers
    ASSERT_TRUE(first && second);
    EXPECT_EQ(&pixels(first), &pixels(second));
    EXPECT_EQ(decoder.decodes, 1);
    EXPECT_EQ(cache->Count(), 1u);
    // Users counts the live shared pointers to the entry's picture and falls as each one is reset.
    // The entry can still be inspected at 0.
    EXPECT_EQ(cache->Inspect(file)->Users, 2);
    first.reset();
    EXPECT_EQ(cache->Inspect(file)->Users, 1);
    second.reset();
    EXPECT_EQ(cache->Inspect(file)->Users, 0);
}

// TRANSP masks the colour of the lower-left pixel; a GIF's own transparent colour masks that
// colour; a bitmap request's colour masks that one.
TEST_F(FetchTest, TransparencyMasks) {
    // Pixels 9 (the lower-left colour) are transparent with TRANSP.
    auto corner = fetch(write("corner.bmp", BmpBytes), CornerTransparency);
    ASSERT_TRUE(corner);
    // FetchImage keeps the kind asked for. The lower-left value 9 fills the bottom row, whose
    // pixels become 0, while the other pixels keep their grey.
    EXPECT_EQ(lastKind, CornerTransparency);
    EXPECT_EQ(pixels(corner).pixel(0, 0), Pixel(1));
    EXPECT_EQ(pixels(corner).pixel(0, 2), 0u);
    EXPECT_EQ(pixels(corner).pixel(3, 2), 0u);
    EXPECT_EQ(pixels(corner).pixel(1, 1), Pixel(6));

    // The same entry without TRANSP shows every pixel, with TRANSP again the cached mask.
    auto plain = fetch(write("corner.bmp", BmpBytes));
    EXPECT_EQ(lastKind, NoTransparency);
    EXPECT_EQ(pixels(plain).pixel(0, 2), Pixel(9));
    EXPECT_EQ(pixels(fetch((dir / "corner.bmp").string(), CornerTransparency)).pixel(0, 2), 0u);
    // One decode serves all three fetches: both the masked and the unmasked forms come from the
    // one cached entry.
    EXPECT_EQ(decoder.decodes, 1);

    // A GIF89 whose transparent index 4 is grey 5. The fake decoder reads its pixels from
    // offsets 16 to 27, the colour table's entries 1 to 4 here: 1, then 5 everywhere.
    GifFrameBlueprint keyFrame = SolidFrame(1, 1, 0);
    keyFrame.transparentIndex = 4;
    const std::vector<std::uint8_t> gif =
        EncodeGif({1, 1, {0x000000, 0x010505, 0x050505, 0x050505, 0x050505, 0, 0, 0}, std::nullopt, {keyFrame}});
    // The reader finds table entry 4, grey 5.
    ASSERT_EQ(ReadGifTransparentColour(gif), rgb(5, 5, 5));
    auto own = fetch(write("key.gif", gif));
    ASSERT_TRUE(own);
    // For a GIF with its own key, FetchImage switches the kind to OwnTransparency, and every pixel
    // of grey 5 is masked.
    EXPECT_EQ(lastKind, OwnTransparency);
    EXPECT_EQ(pixels(own).pixel(0, 0), Pixel(1));
    EXPECT_EQ(pixels(own).pixel(1, 0), 0u);
    EXPECT_EQ(pixels(own).pixel(3, 2), 0u);

    source.Requests = [] {
        ImageRequests r;
        r.BitmapRequest = [](const std::string&, std::optional<PixelImage>& bitmap, TColor& colour) {
            bitmap = PixelImage(2, 1, 0xFF00FF00u);
            bitmap->setPixel(1, 0, 0xFF0000FFu);
            colour = rgb(0, 0, 255);  // 0x00BBGGRR: blue
        };
        return r;
    };
    // A bitmap request's key colour also yields OwnTransparency: the blue pixel becomes 0 and the
    // green one stays.
    auto requested = fetch("requested");
    EXPECT_EQ(lastKind, OwnTransparency);
    EXPECT_EQ(pixels(requested).pixel(0, 0), 0xFF00FF00u);
    EXPECT_EQ(pixels(requested).pixel(1, 0), 0u);
}

TEST_F(FetchTest, GifTransparentColourNeedsTheBlockRightAfterTheTable) {
    auto withTransparency = [](int index) {
        GifFrameBlueprint f = SolidFrame(1, 1, 0);
        f.transparentIndex = index;
        return f;
    };
    std::vector<std::uint8_t> noFlag = EncodeGif({1, 1, {0x102030, 0x405060}, std::nullopt, {withTransparency(1)}});
    std::vector<std::uint8_t> gif87 = noFlag;
    // Byte 4 of the signature turns GIF89a into GIF87a. The copy is taken before the flag is
    // cleared, so only its version differs.
    gif87[4] = '7';
    // After the 13 bytes of header and screen descriptor and the 6-byte table of two colours,
    // offset 3 into the graphic control block is its packed field. Clearing bit 0 drops the
    // transparency flag.
    noFlag[13 + 6 + 3] &= 0xFE;
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::optional<TColor> key;
    };
    // Only a GIF89 whose block right after the colour table is a graphic control block with the
    // transparency flag set gives a key. A loop count puts another block first, and the truncated
    // 8 bytes end before any table.
    const Case cases[] = {
        {"index 1", EncodeGif({1, 1, {0x102030, 0x405060}, std::nullopt, {withTransparency(1)}}), rgb(0x40, 0x50, 0x60)},
        {"index 0", EncodeGif({1, 1, {0x102030, 0x405060}, std::nullopt, {withTransparency(0)}}), rgb(0x10, 0x20, 0x30)},
        {"no transparency", EncodeGif({1, 1, {0x102030, 0x405060}, std::nullopt, {SolidFrame(1, 1, 0)}}), std::nullopt},
        {"flag cleared", noFlag, std::nullopt},
        {"GIF87", gif87, std::nullopt},
        {"loop block first", EncodeGif({1, 1, {0x102030, 0x405060}, 0, {withTransparency(1)}}), std::nullopt},
        {"truncated", std::vector<std::uint8_t>(gif87.begin(), gif87.begin() + 8), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadGifTransparentColour(c.bytes), c.key);
    }
}

TEST_F(FetchTest, AnimatedGifsGoToOurDecoderOnce) {
    // An image request gives the same animated GIF for both names. The names differ only in case,
    // so the second fetch is served from the first entry.
    const std::vector<std::uint8_t> gif =
        EncodeGif({3, 2, {0xFF0000, 0x00FF00}, 0, {SolidFrame(3, 2, 0), SolidFrame(3, 2, 1)}});
    const MemoryStream stream(gif.begin(), gif.end());
    source.Requests = [&] {
        ImageRequests r;
        r.ImageRequest = [&](const std::string&, const MemoryStream*& s) { s = &stream; };
        return r;
    };
    auto first = fetch("anim");
    auto second = fetch("ANIM");
    const auto* a = dynamic_cast<const TGIFImage*>(first.get());
    const auto* b = dynamic_cast<const TGIFImage*>(second.get());
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->FrameCount(), 2);
    EXPECT_EQ(a->Width(), 3);
    // Fetching does not start the animation.
    EXPECT_FALSE(a->Animating());
    // GIFs are decoded by the GIF image, never by the fake decoder.
    EXPECT_EQ(decoder.decodes, 0);
    EXPECT_EQ(cache->Inspect("anim")->Users, 2);
}

TEST(DetectImageType, ByFirstBytes) {
    struct Case {
        std::string bytes;
        TImageType type;
    };
    // Only the leading bytes matter. "GIF8" alone counts as GIF87, while "B", "GIF9", an empty
    // span and a PNG signature with a wrong fourth byte are all unknown.
    const Case cases[] = {
        {"BM", TImageType::Bmp},          {"GIF89a", TImageType::Gif89}, {"GIF87a", TImageType::Gif87},
        {"GIF8", TImageType::Gif87},      {"\x89PNG\r\n", TImageType::Png}, {"\xFF\xD8\xFF", TImageType::Jpeg},
        {"B", TImageType::Unknown},       {"GIF9", TImageType::Unknown}, {"", TImageType::Unknown},
        {"\x89PNX", TImageType::Unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(DetectImageType({reinterpret_cast<const std::uint8_t*>(c.bytes.data()), c.bytes.size()}), c.type);
    }
}

}  // namespace
}  // namespace tarnivel::testing
