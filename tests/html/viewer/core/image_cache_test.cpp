// The viewer's pictures: fetched through the shared cache, which every load ages.
#include <optional>

#include "html/images/image_obj.h"
#include "viewer_fixture.h"

namespace tarnivel::testing {
namespace {

class ViewerImageTest : public ViewerTest {
   protected:
    ViewerImageTest() {
        cache().ClearImageCache();
        viewer.SetViewImages(true);
        viewer.OnBitmapRequest = [this](ViewerCore&, const std::string& src, std::optional<PixelImage>& bitmap,
                                        TColor&) {
            requested.push_back(src);
            bitmap = PixelImage(7, 5, OpaqueAlpha);
        };
    }
    ~ViewerImageTest() override { cache().ClearImageCache(); }
    static TStringBitmapList& cache() { return *ProcessImageCache(); }
    void show(const std::string& name, const std::string& body) { viewer.LoadHtmlFile(write(name, body)); }

    std::vector<std::string> requested;
};

// A picture no page shows any more lives for ImageCacheCount loads; 0 frees it at the very
// next load, counts above 20 act as 20 and negative ones as 0.
TEST_F(ViewerImageTest, ImageCacheCountSetsHowLongUnusedPicturesLive) {
    struct Case {
        int count;
        int survivingLoads;
    };
    for (const Case& c : {Case{0, 0}, Case{2, 2}, Case{-3, 0}, Case{25, 20}}) {
        SCOPED_TRACE(c.count);
        cache().ClearImageCache();
        viewer.SetImageCacheCount(c.count);
        EXPECT_EQ(cache().CacheCapacity(), c.survivingLoads);
        show("a.htm", "<img src=\"pic.bmp\">");
        ASSERT_TRUE(cache().Inspect("pic.bmp"));
        EXPECT_EQ(cache().Inspect("pic.bmp")->Users, 1);
        for (int load = 1; load <= c.survivingLoads; ++load) {
            show("b.htm", "<p>no picture</p>");
            ASSERT_TRUE(cache().Inspect("pic.bmp")) << load;
            EXPECT_EQ(cache().Inspect("pic.bmp")->Users, 0);
        }
        show("b.htm", "<p>no picture</p>");
        EXPECT_FALSE(cache().Inspect("pic.bmp"));
    }
}

TEST_F(ViewerImageTest, APageAndItsReloadDecodeEachPictureOnce) {
    show("p.htm", "<img src=\"pic.bmp\"><img src=\"PIC.BMP\"><img src=\" pic.bmp\"><img src=\"other.bmp\">");
    viewer.ReloadFile();
    EXPECT_EQ(requested, (std::vector<std::string>{"pic.bmp", "other.bmp"}));
    EXPECT_EQ(cache().Inspect("pic.bmp")->Users, 3);
    // The images have the picture's size.
    const TSection* text = firstText();
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->InlineImages().size(), 4u);
    const auto& image = dynamic_cast<const TImageObj&>(*text->InlineImages()[1]);
    EXPECT_EQ(image.HeldPicture(), TImageObj::Held::Picture);
    EXPECT_EQ(image.DrawnWidth, 7);
    EXPECT_EQ(image.DrawnHeight, 5);
}

// Without a request event pictures come from files next to the page; a picture that cannot
// be had (no decoder here for a PNG) shows the error glyph and is not cached.
TEST_F(ViewerImageTest, WithoutRequestsPicturesAreFilesBesideThePage) {
    viewer.OnBitmapRequest = nullptr;
    write("pic.png", "\x89PNG not really");
    show("f.htm", "<img src=\"pic.png\">");
    const TSection* text = firstText();
    ASSERT_NE(text, nullptr);
    const auto& image = dynamic_cast<const TImageObj&>(*text->InlineImages()[0]);
    EXPECT_EQ(image.HeldPicture(), TImageObj::Held::ErrorGlyph);
    EXPECT_EQ(*image.SourceName, (dir / "pic.png").string());
    EXPECT_EQ(cache().Count(), 0u);
}

}  // namespace
}  // namespace tarnivel::testing

namespace tarnivel::testing {
namespace {

// The background picture is fetched once through the same cache and given back at the next
// load, like the images' pictures.
TEST_F(ViewerImageTest, TheBackgroundPictureIsCachedAndReleasedWithItsDocument) {
    show("bg.htm", "<body background=\"tile.bmp\"><img src=\"TILE.bmp\"></body>");
    ASSERT_NE(viewer.Document().BackPicture, nullptr);
    EXPECT_EQ(viewer.Document().BackPicture->Width(), 7);
    EXPECT_EQ(requested, std::vector<std::string>{"tile.bmp"});
    EXPECT_EQ(cache().Inspect("tile.bmp")->Users, 2);
    show("plain.htm", "<p>none</p>");
    EXPECT_EQ(viewer.Document().BackPicture, nullptr);
    EXPECT_EQ(cache().Inspect("tile.bmp")->Users, 0);
}

}  // namespace
}  // namespace tarnivel::testing
