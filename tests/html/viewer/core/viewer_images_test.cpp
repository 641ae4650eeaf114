#include <memory>
#include <string>
#include <vector>

#include "html/images/image_obj.h"
#include "viewer_fixture.h"

namespace tarnivel::testing {
namespace {

// The images of the document's top-level text sections, in order.
std::vector<const TImageObj*> imagesOf(const TSectionList& document) {
    std::vector<const TImageObj*> images;
    for (const auto& section : document.Sections)
        if (const auto* text = dynamic_cast<const TSection*>(section.get()))
            for (const auto& image : text->InlineImages()) images.push_back(static_cast<const TImageObj*>(image.get()));
    return images;
}

// The program gives every picture as a 60 x 40 bitmap of its own; the names asked for are kept.
class ViewerImagesTest : public ViewerTest {
   protected:
    ViewerImagesTest() {
        viewer.OnBitmapRequest = [this](ViewerCore&, const std::string& src, std::optional<PixelImage>& bitmap,
                                        TColor&) {
            names.push_back(src);
            bitmap = PixelImage(60, 40, OpaqueAlpha | 0xFF0000);
        };
    }
    std::vector<std::string> names;
};

TEST_F(ViewerImagesTest, PicturesAreFetchedOnceShownAndKeptWhileHidden) {
    viewer.LoadHtmlFile(write("p.htm", "<p>a<img src=\"one.png\">b<img src=\"two.png\" width=30></p>"));
    // Not shown: nothing is fetched, the default glyph's placeholder stands in.
    EXPECT_TRUE(names.empty());
    auto images = imagesOf(viewer.Document());
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0]->BoxWidth, 24);

    viewer.SetViewImages(true);
    EXPECT_EQ(names, (std::vector<std::string>{"one.png", "two.png"}));
    EXPECT_EQ(images[0]->BoxWidth, 60);
    EXPECT_EQ(images[1]->BoxWidth, 30);
    EXPECT_EQ(images[1]->BoxHeight, 20);

    // Hidden again the pictures keep their sizes; shown again they are not fetched anew.
    viewer.SetViewImages(false);
    EXPECT_EQ(images[0]->BoxWidth, 60);
    EXPECT_EQ(images[0]->HeldPicture(), TImageObj::Held::Picture);
    viewer.SetViewImages(true);
    EXPECT_EQ(names.size(), 2u);
}

TEST_F(ViewerImagesTest, PictureFileIsShownAsItsPicture) {
    viewer.SetViewImages(true);
    const std::string file = write("photo.png", "not decoded here");
    viewer.LoadPictureFile(file);
    EXPECT_EQ(names, std::vector<std::string>{file});
    const auto images = imagesOf(viewer.Document());
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0]->HeldPicture(), TImageObj::Held::Picture);
    EXPECT_EQ(images[0]->BoxWidth, 60);
    EXPECT_EQ(images[0]->BoxHeight, 40);
    EXPECT_EQ(viewer.LoadedFileType(), ImgType);
}

}  // namespace
}  // namespace tarnivel::testing
