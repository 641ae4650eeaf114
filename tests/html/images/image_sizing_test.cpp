/*
 * Checks how an inline image settles its drawn size and its box size during layout, from its
 * requested WIDTH and HEIGHT, the picture its source yields, whether images are shown, its alt
 * text and whether it sits in a link. The ImageTest fixture supplies the document, canvas and
 * layOut, and addImage places a DocImage fed by a FakeSource whose request count shows how often a
 * picture was asked for. Further tests follow a placeholder that gets its picture on a later
 * layout, the error glyph for a missing picture, what CloneFor carries into another document, and
 * how the constructor reads ALIGN, HSPACE, BORDER and USEMAP.
 */
#include <climits>
#include <string>

#include "html/document/model/inline_control.h"
#include "image_fixture.h"

namespace tarnivel::testing {
namespace {

// One layout scenario and the sizes it must end at: drawnWidth and drawnHeight are the image's own
// size, boxWidth and boxHeight the space it takes, where zero means equal to the drawn size.
struct SizeCase {
    const char* name;
    ImageAttributes attributes;
    int pictureWidth = 0;  // 0: no picture can be had
    int pictureHeight = 0;
    bool shown = true;
    bool inLink = false;
    int drawnWidth = 0, drawnHeight = 0;
    // Expected SizeFixed: true in the cases below where requested sizes or a picture settle both
    // dimensions, false where the placeholder minimum or the alt text does.
    bool fixed = false;
    int boxWidth = 0, boxHeight = 0;
};

// Attributes for an image with SRC pic.gif; a nullopt leaves that attribute out, which differs
// from a given zero or negative value.
ImageAttributes sized(std::optional<int> width, std::optional<int> height, std::optional<std::string> alt = {}) {
    ImageAttributes a;
    a.Src = "pic.gif";
    a.Width = width;
    a.Height = height;
    a.Alt = std::move(alt);
    return a;
}

// Marks WIDTH as a percentage, which the cases show is ignored for sizing while HEIGHT still
// counts.
ImageAttributes percentWidth(int width, std::optional<int> height) {
    ImageAttributes a = sized(width, height);
    a.WidthPercent = true;
    return a;
}

ImageAttributes unbordered() {
    ImageAttributes a = sized({}, {});
    a.Border = 0;
    return a;
}

class ImageSizeTest : public ImageTest, public ::testing::WithParamInterface<SizeCase> {};

// The source gets a picture only when the case names a width, so a zero pictureWidth stands for a
// fetch that yields nothing, and the link target is passed only for inLink cases. Example:
// PictureWidthScalesHeight asks width 50 of a 200x100 picture, so height is 100*50/200 = 25;
// PictureScalingRoundsToNearest asks height 7 of 10x4, giving 10*7/4 = 17.5, rounded to 18.
TEST_P(ImageSizeTest, SettlesDrawnAndBoxSizes) {
    const SizeCase& c = GetParam();
    FakeSource source;
    if (c.pictureWidth) source.picture = std::make_shared<FakePicture>(c.pictureWidth, c.pictureHeight);
    const TUrlTarget link{"next.html", ""};
    document.ImagesShown = c.shown;
    DocImage& image = addImage(c.attributes, c.inLink ? &link : nullptr, &source);
    layOut();
    // A placeholder is the alt text width plus 2 plus the 24 pixel minimum wide, so alt abc gives
    // 3*8+2+24 = 50, and 24 high; without a picture requested sizes count only when both are
    // given, so WIDTH=100 alone still gives 24x24.
    EXPECT_EQ(image.DrawnWidth, c.drawnWidth);
    EXPECT_EQ(image.DrawnHeight, c.drawnHeight);
    EXPECT_EQ(image.SizeFixed, c.fixed);
    // In a link the box grows by 2 in each dimension, so a 24 square placeholder takes 26x26,
    // while BORDER=0 keeps it at 24.
    EXPECT_EQ(image.BoxWidth, c.boxWidth ? c.boxWidth : c.drawnWidth);
    EXPECT_EQ(image.BoxHeight, c.boxHeight ? c.boxHeight : c.drawnHeight);
    if (!c.shown) {
        EXPECT_EQ(source.requests, 0);
    }
}

// Alt text is "Arial" 8 points: 8 px a byte and 16 high on this canvas.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageSizeTest,
    ::testing::Values(
        SizeCase{"NoPictureIsAtLeast24Square", sized({}, {}), 0, 0, true, false, 24, 24, false},
        SizeCase{"NoPictureGrowsToItsAltText", sized({}, {}, "abc"), 0, 0, true, false, 3 * 8 + 2 + 24, 24, false},
        SizeCase{"NoPictureKeepsBothRequestedSizes", sized(40, 30, "a long alt text"), 0, 0, true, false, 40, 30, true},
        SizeCase{"NoPictureSmallRequestedSizes", sized(10, 10), 0, 0, true, false, 10, 10, true},
        SizeCase{"NoPictureOneRequestedSizeIsIgnored", sized(100, {}), 0, 0, true, false, 24, 24, false},
        SizeCase{"NotShownKeepsBothRequestedSizes", sized(30, 40), 200, 100, false, false, 30, 40, true},
        SizeCase{"NotShownGrowsToItsAltText", sized({}, {}, "hello world"), 200, 100, false, false, 11 * 8 + 2 + 24, 24,
                 false},
        SizeCase{"PictureAtNaturalSize", sized({}, {}), 200, 100, true, false, 200, 100, true},
        SizeCase{"PictureWidthScalesHeight", sized(50, {}), 200, 100, true, false, 50, 25, true},
        SizeCase{"PictureHeightScalesWidth", sized({}, 50), 200, 100, true, false, 100, 50, true},
        SizeCase{"PictureScalingRoundsToNearest", sized({}, 7), 10, 4, true, false, 18, 7, true},
        SizeCase{"PictureBothRequestedSizes", sized(30, 40), 200, 100, true, false, 30, 40, true},
        SizeCase{"PercentWidthIgnoredHeightKept", percentWidth(50, 50), 200, 100, true, false, 100, 50, true},
        SizeCase{"PercentWidthAloneGivesNaturalSize", percentWidth(50, {}), 200, 100, true, false, 200, 100, true},
        SizeCase{"PictureIgnoresAltText", sized({}, {}, "a long alt text"), 10, 10, true, false, 10, 10, true},
        SizeCase{"NegativeSizesAreNoSizes", sized(-5, -5), 200, 100, true, false, 200, 100, true},
        SizeCase{"HugeSizesStayBounded", sized(INT_MAX, INT_MAX), 200, 100, true, true, TImageObj::MaxRequestedSize,
                 TImageObj::MaxRequestedSize, true, TImageObj::MaxRequestedSize + 2, TImageObj::MaxRequestedSize + 2},
        SizeCase{"InLinkBoxGrowsByTheBorder", sized({}, {}), 0, 0, true, true, 24, 24, false, 26, 26},
        SizeCase{"BorderZeroInLinkHasNoBorder", unbordered(), 0, 0, true, true, 24, 24, false, 24, 24}),
    [](const auto& info) { return std::string(info.param.name); });

// Follows one image across several layouts of the same document, first with images off and then
// on.
TEST_F(ImageTest, PlaceholderIsResizedOnceItsPictureArrives) {
    FakeSource source;
    source.picture = std::make_shared<FakePicture>(200, 100);
    document.ImagesShown = false;
    DocImage& image = addImage(sized({}, {}), nullptr, &source);
    layOut();
    EXPECT_EQ(image.BoxWidth, 24);
    EXPECT_EQ(image.HeldPicture(), TImageObj::Held::None);

    document.ImagesShown = true;
    layOut();
    layOut();
    // Two layouts with images on make a single request: once the picture is held, later layouts
    // reuse it.
    EXPECT_EQ(source.requests, 1);
    EXPECT_EQ(source.lastName, "pic.gif");
    EXPECT_EQ(image.BoxWidth, 200);
    EXPECT_EQ(image.BoxHeight, 100);

    // Switched off again, the sized picture keeps its size but shows the default glyph.
    document.ImagesShown = false;
    // The held picture is kept when images are switched off again, so the box stays 200 wide.
    layOut();
    EXPECT_EQ(image.BoxWidth, 200);
    EXPECT_EQ(image.HeldPicture(), TImageObj::Held::Picture);
}

// A source without a picture is asked only once over two layouts; the failed fetch leaves the
// error glyph with corner transparency.
TEST_F(ImageTest, NoPictureIsAskedForOnceAndGivesTheErrorGlyph) {
    FakeSource source;  // has no picture
    DocImage& image = addImage(sized({}, {}), nullptr, &source);
    layOut();
    layOut();
    EXPECT_EQ(source.requests, 1);
    EXPECT_EQ(image.HeldPicture(), TImageObj::Held::ErrorGlyph);
    EXPECT_EQ(image.ImageTransparency, CornerTransparency);

    // Without a source, and without SRC, nothing is asked for at all.
    DocImage& bare = addImage(ImageAttributes{});
    layOut();
    EXPECT_EQ(bare.HeldPicture(), TImageObj::Held::ErrorGlyph);
}

// An image submit control; only its identity matters here.
class StubControl : public InlineControl {
   public:
    // Every override reports no window and zero size and does nothing, since only the pointer is
    // compared.
    bool HasWindowControl() const override { return false; }
    int Width() const override { return 0; }
    int Height() const override { return 0; }
    bool SitsOnBaseline() const override { return false; }
    void PlaceWindow(int, int) override {}
    void HideWindow() override {}
    void DrawForPrint(Canvas&, int, int) override {}
};

TEST_F(ImageTest, CopyKeepsPictureAndAttributesButNotMapOrControl) {
    StubControl control;
    FakeSource source;
    source.picture = std::make_shared<FakePicture>(200, 100);
    ImageAttributes a = sized(50, {}, "alt");
    a.UseMap = "#nav";
    a.IsMap = true;
    a.Align = "left";
    a.HSpace = 9;
    DocImage& image = addImage(a, nullptr, &source);
    image.SetImageControl(&control);
    layOut();

    TSectionList target;
    // CloneFor returns a new object bound to the target list; the cast relies on it being a
    // DocImage.
    auto copy = image.CloneFor(target);
    auto& copied = static_cast<DocImage&>(*copy);
    EXPECT_EQ(copied.OwnerDocument, &target);
    EXPECT_EQ(copied.BoxWidth, 50);
    // The copy keeps the 50 pixel box from the first layout but not SizeFixed, so its own layout
    // settles the size again.
    EXPECT_FALSE(copied.SizeFixed);
    EXPECT_EQ(copied.HeldPicture(), TImageObj::Held::Picture);
    EXPECT_TRUE(copied.ServerMap());
    EXPECT_EQ(copied.ImageAlign, AlignLeft);
    EXPECT_EQ(copied.SideSpace, 9);
    EXPECT_EQ(copied.AltText, "alt");
    // USEMAP and the submit control stay behind, while ISMAP still shows through ServerMap.
    EXPECT_EQ(copied.UsedMapName(), nullptr);
    EXPECT_EQ(copied.ImageControl(), nullptr);

    TFontObj run(0, font);
    // Laying out the copy reuses the held picture: width 50 of 200x100 gives 25 high, and the
    // source count stays at one.
    copied.LayOut(target, canvas, run);
    EXPECT_EQ(copied.DrawnWidth, 50);
    EXPECT_EQ(copied.DrawnHeight, 25);
    EXPECT_EQ(source.requests, 1);
}

struct AttributeCase {
    const char* name;
    ImageAttributes attributes;
    TImageAlign align;
    int sideSpace;
    const char* mapName;  // nullptr: no client map
    bool borderSuppressed;
};

ImageAttributes aligned(const char* align) {
    ImageAttributes a;
    a.Align = align;
    return a;
}
ImageAttributes withMap(const char* useMap) {
    ImageAttributes a;
    a.UseMap = useMap;
    return a;
}
ImageAttributes withSpace(int hspace, std::optional<int> border = {}) {
    ImageAttributes a;
    a.HSpace = hspace;
    a.Border = border;
    return a;
}

class ImageAttributeTest : public ::testing::TestWithParam<AttributeCase> {};

// Constructs the image directly, without a document or layout, so only attribute reading is
// checked.
TEST_P(ImageAttributeTest, ReadsItsAttributes) {
    const AttributeCase& c = GetParam();
    DocImage image(c.attributes);
    EXPECT_EQ(image.ImageAlign, c.align);
    EXPECT_EQ(image.SideSpace, c.sideSpace);
    if (c.mapName) {
        ASSERT_NE(image.UsedMapName(), nullptr);
        EXPECT_EQ(*image.UsedMapName(), c.mapName);
    } else {
        EXPECT_EQ(image.UsedMapName(), nullptr);
    }
    EXPECT_EQ(image.BorderSuppressed, c.borderSuppressed);
}

// The alt text of a missing picture is the page's text: 上一页 is three wide characters in a
// UTF-8 page as in a code page 936 page, never nine or six bytes read as other characters.
TEST_F(ImageTest, AltTextIsMeasuredAsCharactersOfThePageEncoding) {
    struct Case {
        PageEncoding encoding;
        const char* alt;
        int width;
    };
    const Case cases[] = {
        {PageEncoding::Utf8, "\xE4\xB8\x8A\xE4\xB8\x80\xE9\xA1\xB5", 3 * FixedMetricsCanvas::DoubleByteWidth},
        {PageEncoding::CodePage936, "\xC9\xCF\xD2\xBB\xD2\xB3", 3 * FixedMetricsCanvas::DoubleByteWidth},
        {PageEncoding::Windows1252, "caf\xE9", 4 * FixedMetricsCanvas::SingleByteWidth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alt);
        // Each pass sets the fixture font's encoding and adds a fresh image without a picture to
        // the same document.
        font.encoding = c.encoding;
        FakeSource nothing;
        DocImage& image = addImage(sized({}, {}, c.alt), nullptr, &nothing);
        layOut();
        // Width is the alt text width plus 2 plus PlaceholderMinimum; the UTF-8 and code page 936
        // strings both give three double-byte widths although their byte counts differ.
        EXPECT_EQ(image.DrawnWidth, c.width + 2 + TImageObj::PlaceholderMinimum);
    }
}

// Without attributes an image aligns to the bottom with side space 5; HSPACE is taken as its
// absolute value capped at 20, so 300 and INT_MIN both give 20, and the map name is trimmed,
// upper-cased and loses one leading hash unless the hash is all there is.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageAttributeTest,
    ::testing::Values(AttributeCase{"NoAttributes", {}, AlignBottom, 5, nullptr, false},
                      AttributeCase{"AlignTop", aligned("top"), AlignTop, 5, nullptr, false},
                      AttributeCase{"AlignMiddle", aligned("Middle"), AlignMiddle, 5, nullptr, false},
                      AttributeCase{"AlignAbsMiddleAnyCase", aligned("aBsMiDdLe"), AlignMiddle, 5, nullptr, false},
                      AttributeCase{"AlignLeft", aligned("LEFT"), AlignLeft, 5, nullptr, false},
                      AttributeCase{"AlignRight", aligned("right"), AlignRight, 5, nullptr, false},
                      AttributeCase{"AlignBaselineIsBottom", aligned("baseline"), AlignBottom, 5, nullptr, false},
                      AttributeCase{"AlignPaddedIsNotRecognised", aligned(" left"), AlignBottom, 5, nullptr, false},
                      AttributeCase{"MapNameUpperCasedWithoutHash", withMap(" #nav1 "), AlignBottom, 5, "NAV1", false},
                      AttributeCase{"MapNameOnlyOneHashRemoved", withMap("##x"), AlignBottom, 5, "#X", false},
                      AttributeCase{"MapNameLoneHashKept", withMap("#"), AlignBottom, 5, "#", false},
                      AttributeCase{"HSpaceTaken", withSpace(7), AlignBottom, 7, nullptr, false},
                      AttributeCase{"HSpaceNegativeTakenAbsolute", withSpace(-12), AlignBottom, 12, nullptr, false},
                      AttributeCase{"HSpaceAtMost20", withSpace(300), AlignBottom, 20, nullptr, false},
                      AttributeCase{"HSpaceMostNegative", withSpace(INT_MIN), AlignBottom, 20, nullptr, false},
                      AttributeCase{"BorderZeroSuppresses", withSpace(5, 0), AlignBottom, 5, nullptr, true},
                      AttributeCase{"BorderTwoKeeps", withSpace(5, 2), AlignBottom, 5, nullptr, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarnivel::testing
