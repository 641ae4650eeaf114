// What inline images put on the screen and on paper: pictures, animated GIFs and the glyphs.
#include <memory>
#include <vector>

#include "html/images/gif/gif_test_support.h"
#include "html/images/image_glyphs.h"
#include "image_fixture.h"
#include "support/fake_pictures.h"

namespace tarnivel::testing {
namespace {

// Hands out one picture for every name.
class PictureSource : public ImageSource {
   public:
    explicit PictureSource(std::shared_ptr<const ImagePicture> picture) : picture_(std::move(picture)) {}
    std::shared_ptr<const ImagePicture> FetchImage(std::string&, int&) override { return picture_; }

   private:
    std::shared_ptr<const ImagePicture> picture_;
};

// A 4 x 2 GIF of two frames: red, its second pixel transparent when asked; then green.
std::shared_ptr<TGIFImage> TwoFrameGif(bool transparent) {
    GifFrameBlueprint first = SolidFrame(4, 2, 0), second = SolidFrame(4, 2, 1);
    if (transparent) {
        first.transparentIndex = 3;
        first.indices[1] = 3;
    }
    auto gif = std::make_shared<TGIFImage>();
    EXPECT_TRUE(Load(*gif, EncodeGif(Screen(4, 2, {first, second}, 0))));
    return gif;
}

ImageAttributes source(std::optional<int> width = {}, std::optional<int> height = {}) {
    ImageAttributes a;
    a.Src = "picture.gif";
    a.Width = width;
    a.Height = height;
    return a;
}

class ImagePaintTest : public ImageTest {
   protected:
    std::vector<RecordingCanvas::Step> paint(TSectionList& on) {
        RecordingCanvas recorder;
        on.Draw(recorder, {0, 0, 600, 2000}, 600, 0, 0);
        return recorder.steps;
    }
    // The document as printing copies it, laid out and drawn; what was drawn.
    std::vector<RecordingCanvas::Step> paintPrinted() {
        TSectionList copy;
        copy.CloneInto(document);
        copy.View().IsPrintCopy = true;
        int widest = 0, counter = 0;
        copy.LayOut(canvas, 0, 600, widest, counter);
        return paint(copy);
    }
};

TEST_F(ImagePaintTest, EachUseOfAnAnimatedGifStepsACopyOfItsOwn) {
    auto gif = TwoFrameGif(false);
    PictureSource pictures(gif);
    DocImage& first = addImage(source(), nullptr, &pictures);
    addImage(source(8, 4), nullptr, &pictures);
    layOut();
    layOut();  // laying out again lists nothing twice
    ASSERT_EQ(document.AnimatedImages.size(), 2u);
    TGIFImage* one = document.AnimatedImages[0];
    TGIFImage* two = document.AnimatedImages[1];
    EXPECT_NE(one, two);
    EXPECT_NE(one, gif.get());
    EXPECT_EQ(first.BoxWidth, 4);
    EXPECT_FALSE(one->PaintedOnce());

    const auto steps = paint(document);
    EXPECT_TRUE(one->PaintedOnce() && one->Visible());
    EXPECT_TRUE(two->PaintedOnce() && two->Visible());
    // Each at its drawn size: the second image is stretched to 8 x 4 on the next line.
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].target, (Rect{0, 0, 4, 2}));
    EXPECT_EQ(steps[1].target.width(), 8);
    EXPECT_EQ(steps[1].target.height(), 4);

    one->ShowFrame(2);
    EXPECT_EQ(two->ShownFrame(), 1);
    EXPECT_EQ(gif->ShownFrame(), 1);
    EXPECT_EQ(two->Composite().pixel(0, 0), Opaque(Red));
}

TEST_F(ImagePaintTest, PaperShowsWhiteUnderPicturesAndAGifsFirstFrame) {
    PictureSource still(SolidPicture(4, 2, Blue, 1, 0, 2, 1));
    auto gif = TwoFrameGif(true);
    PictureSource animated(gif);
    addImage(source(), nullptr, &still);
    addImage(source(), nullptr, &animated);
    layOut();
    document.AnimatedImages[0]->ShowFrame(2);

    // On screen the pictures lie over what is there; the GIF shows its second frame.
    const auto screen = paint(document);
    ASSERT_EQ(screen.size(), 2u);
    EXPECT_TRUE(screen[0].picture && screen[1].picture);
    EXPECT_EQ(screen[1].image.pixel(0, 0), Opaque(Green));

    // On paper each is laid on white first; the GIF prints frame 1, its hole transparent.
    const auto paper = paintPrinted();
    ASSERT_EQ(paper.size(), 4u);
    for (int i : {0, 2}) {
        EXPECT_FALSE(paper[i].picture);
        EXPECT_EQ(paper[i].colour, clWhite);
        EXPECT_EQ(paper[i].target, paper[i + 1].target);
        EXPECT_TRUE(paper[i + 1].picture);
    }
    EXPECT_EQ(paper[1].image.pixel(1, 0), 0u);
    EXPECT_EQ(paper[3].image.pixel(0, 0), Opaque(Red));
    EXPECT_EQ(paper[3].image.pixel(1, 0) >> 24, 0u);
}

TEST_F(ImagePaintTest, ErrorGlyphKeepsItsSizeOnPaper) {
    addImage(source(100, 60));  // no picture to be had
    layOut();
    const auto paper = paintPrinted();
    ASSERT_EQ(paper.size(), 2u);
    EXPECT_EQ(paper[0].colour, clWhite);
    EXPECT_EQ(paper[0].target, (Rect{4, 4, 20, 20}));
    EXPECT_EQ(paper[1].target, (Rect{4, 4, 20, 20}));
    EXPECT_EQ(paper[1].image.pixels, ErrorImage().pixels);
}

struct BackdropCase {
    const char* name;
    bool cellColour;  // the image stands in a cell with a colour of its own
    bool transparent;
};

class GifBackdropTest : public ImagePaintTest, public ::testing::WithParamInterface<BackdropCase> {};

TEST_P(GifBackdropTest, CellColourShowsThroughATransparentGif) {
    const BackdropCase& c = GetParam();
    PictureSource animated(TwoFrameGif(c.transparent));
    DocImage& image = addImage(source(), nullptr, &animated);
    TCell cell(&document);
    cell.HasOwnBackground = c.cellColour;
    cell.OwnBackground = rgb(255, 255, 0);
    image.OwnerCell = &cell;
    layOut();
    const auto steps = paint(document);
    const bool filled = c.cellColour && c.transparent;
    ASSERT_EQ(steps.size(), filled ? 2u : 1u);
    if (filled) {
        EXPECT_EQ(steps[0].colour, rgb(255, 255, 0));
        EXPECT_EQ(steps[0].target, steps[1].target);
    }
    EXPECT_TRUE(steps.back().picture);
}

INSTANTIATE_TEST_SUITE_P(Cases, GifBackdropTest,
                         ::testing::Values(BackdropCase{"TransparentInColouredCell", true, true},
                                           BackdropCase{"TransparentOnThePage", false, true},
                                           BackdropCase{"OpaqueInColouredCell", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ImageGlyphs, ErrorImageCornersAreTransparentAsItsMaskSays) {
    const PixelImage& picture = ErrorImage();
    const PixelImage& mask = ErrorImageMask();
    ASSERT_EQ(picture.width, 16);
    ASSERT_EQ(picture.height, 16);
    ASSERT_EQ(DefaultImage().width, 16);
    int clear = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool transparent = (picture.pixel(x, y) >> 24) == 0;
            clear += transparent;
            EXPECT_EQ(mask.pixel(x, y), transparent ? 0xFFFFFFFFu : OpaqueAlpha) << x << "," << y;
        }
    // Three-pixel rounded corners: 3 + 2 + 1 pixels in each.
    EXPECT_EQ(clear, 24);
    for (const Point p : {Point{0, 0}, Point{2, 0}, Point{0, 2}, Point{15, 15}, Point{13, 15}, Point{15, 0}})
        EXPECT_EQ(picture.pixel(p.x, p.y) >> 24, 0u) << p.x << "," << p.y;
    for (const Point p : {Point{3, 0}, Point{2, 1}, Point{0, 3}, Point{8, 8}})
        EXPECT_NE(picture.pixel(p.x, p.y) >> 24, 0u) << p.x << "," << p.y;
    // The exclamation mark.
    EXPECT_EQ(picture.pixel(7, 5), Opaque(0x000000));
    EXPECT_EQ(picture.pixel(7, 10), Opaque(0xFFFF00));
}

}  // namespace
}  // namespace tarnivel::testing
