/*
 * Lays out and paints inline images inside a document's text sections on the fixed-metrics canvas,
 * then checks positions, drawn rectangles and link lookups. Floats are checked through the indent
 * and width they leave to the lines beside them, and inline pictures through their top for each
 * vertical alignment. Placeholders for pictures that cannot be fetched are checked by what reaches
 * the canvas: glyph, alt text, sunken frame and link border. Clicks are resolved through the
 * image, a server-side map or a client-side map held in the document's ImageMaps list, and each
 * test lays out before it draws.
 */
#include <string>
#include <vector>

#include "html/images/image_list.h"
#include "image_fixture.h"

namespace tarnivel::testing {
namespace {

// Slices each laid-out line out of the section's TextBytes by its FirstChar and LineLen, so a test
// can compare how the text wrapped.
std::vector<std::string> lineTexts(const TSection& section) {
    std::vector<std::string> lines;
    for (const LineRec& line : section.LineList)
        lines.push_back(
            section.TextBytes.substr(static_cast<size_t>(line.FirstChar), static_cast<size_t>(line.LineLen)));
    return lines;
}

// Attributes for a missing picture of a requested size and alignment; with no source given, only
// the placeholder is drawn.
ImageAttributes floated(const char* align, int width, int height) {
    ImageAttributes a;
    a.Src = "photo.png";
    a.Align = align;
    a.Width = width;
    a.Height = height;
    return a;
}

TEST_F(ImageTest, LeftFloatMovesTheLinesBesideItRight) {
    // WIDTH=100 plus the default side space 5; 40 high, so lines at 0, 16 and 32 stand beside it.
    DocImage& image = addImage(floated("left", 100, 40));
    last->AppendText("aaaa bbbb cccc dddd eeee ffff gggg hhhh");
    // Lines beside the float get 200 - 105 = 95 pixels: "aaaa bbbb " is 10 bytes, 80 pixels, and
    // adding "cccc" would need 14 bytes, 112 pixels.
    layOut(200);
    EXPECT_EQ(image.BoxWidth, 100);
    EXPECT_EQ(lineTexts(*last), (std::vector<std::string>{"\x04"
                                                          "aaaa bbbb ",
                                                          "cccc dddd ", "eeee ffff ", "gggg hhhh"}));
    std::vector<int> indents;
    for (const LineRec& line : last->LineList) indents.push_back(line.LineIndent);
    // The fourth line starts at y 48, below the float's 40, so it gets the full width again.
    EXPECT_EQ(indents, (std::vector<int>{105, 105, 105, 0}));

    draw();
    EXPECT_EQ(image.PaintLeft, 4);  // the error glyph's inset inside the float
    EXPECT_EQ(image.PaintTop, 4);
}

TEST_F(ImageTest, RightFloatNarrowsTheLinesBesideIt) {
    // Only the lines at y 0 and 16 start inside the float's 20 pixels of height.
    DocImage& image = addImage(floated("RIGHT", 100, 20));
    last->AppendText("aaaa bbbb cccc dddd");
    layOut(200);
    // 200 - 105 leaves 95 pixels: two words a line while the float lasts.
    EXPECT_EQ(lineTexts(*last), (std::vector<std::string>{"\x04"
                                                          "aaaa bbbb ",
                                                          "cccc dddd"}));
    // Flush with the right side; its side space lies on its left.
    EXPECT_EQ(image.FloatOffset, 100);
}

// Attributes naming only a source, so the size comes from the fetched picture.
ImageAttributes pictured() {
    ImageAttributes a;
    a.Src = "picture.png";
    return a;
}

// One vertical alignment and where it must put the 20-high picture.
struct AlignCase {
    const char* align;
    int top;  // document y of the picture's top
};

class ImageAlignTest : public ImageTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(ImageAlignTest, PicturesStandByTheirAlignment) {
    // A line of text, a 60-high picture on the baseline and the 20-high picture under test:
    // the text's line is 16 high with descent 4, and its baseline is pushed down to y 60.
    FakeSource tall, small;
    tall.picture = std::make_shared<FakePicture>(30, 60);
    small.picture = std::make_shared<FakePicture>(20, 20);
    auto section = std::make_unique<TSection>(0, AlignTextLeft, nullptr, font);
    section->AppendText("x");
    section->InsertImage(std::make_unique<DocImage>(pictured(), &tall));
    ImageAttributes a = pictured();
    a.Align = GetParam().align;
    auto* image = static_cast<DocImage*>(section->InsertImage(std::make_unique<DocImage>(a, &small)));
    document.Add(std::move(section));
    layOut();

    // With ScrollTop 10, PaintTop stays in document coordinates while the picture is drawn 10
    // pixels higher, as the drawnAt check shows.
    document.View().ScrollTop = 10;
    document.Draw(canvas, {0, -100, 600, 2000}, 600, 0, 0);
    // "x" takes 8 pixels and the tall picture 30, so the small one starts at x 38.
    EXPECT_EQ(image->PaintLeft, 8 + 30);
    EXPECT_EQ(image->PaintTop, GetParam().top);
    EXPECT_EQ(small.picture->drawnAt, (Rect{38, GetParam().top - 10, 58, GetParam().top + 10}));
}

// Bottom and baseline give 60 - 20 = 40 and top gives 0; the case names reach the parameter as
// typed, so alignment words are matched in any case.
INSTANTIATE_TEST_SUITE_P(Cases, ImageAlignTest,
                         ::testing::Values(AlignCase{"bottom", 40}, AlignCase{"top", 0},
                                           // baseline 60 + descent 4 - 16 / 2 - 20 / 2
                                           AlignCase{"middle", 46}, AlignCase{"AbsMiddle", 46},
                                           AlignCase{"baseline", 40}),
                         [](const auto& info) { return std::string(info.param.align); });

// One placeholder layout: what is expected of the glyph, the alt text and its lines and x, the
// sunken frame and the link border.
struct PlaceholderCase {
    const char* name;
    ImageAttributes attributes;
    bool shown;
    bool inLink;
    Rect glyphArea;  // where the glyph is drawn; empty: no glyph
    std::vector<std::string> altLines;
    int altX;
    bool sunkenFrame;
    Rect border;  // empty: no border
};

// A placeholder for a picture that is never fetched; unset sizes leave the box to the glyph and
// alt text.
ImageAttributes placeholder(std::optional<int> width, std::optional<int> height, const char* alt = nullptr) {
    ImageAttributes a;
    a.Src = "gone.gif";
    a.Width = width;
    a.Height = height;
    if (alt) a.Alt = alt;
    return a;
}

class PlaceholderPaintTest : public ImageTest, public ::testing::WithParamInterface<PlaceholderCase> {};

TEST_P(PlaceholderPaintTest, DrawsGlyphAltTextAndFrame) {
    const PlaceholderCase& c = GetParam();
    const TUrlTarget link{"next.html", ""};
    // ImagesShown chooses between the error glyph and the default glyph, as the
    // DefaultGlyphWhenNotShown case shows.
    document.ImagesShown = c.shown;
    addImage(c.attributes, c.inLink ? &link : nullptr);
    layOut();
    draw();

    // The glyph is drawn once, at its natural 16 x 16.
    if (c.glyphArea.isEmpty())
        EXPECT_TRUE(canvas.images.empty());
    else
        EXPECT_EQ(canvas.images, std::vector<Rect>{c.glyphArea});
    // A placeholder never fills its background.
    EXPECT_TRUE(canvas.filled.empty());
    std::vector<std::string> alt;
    for (const auto& text : canvas.texts) {
        alt.push_back(text.bytes);
        EXPECT_EQ(text.x, c.altX);
        EXPECT_EQ(text.font.face, "Arial");
        EXPECT_EQ(text.font.sizePoints, 8);
    }
    EXPECT_EQ(alt, c.altLines);
    // The sunken frame's left edge runs up the drawn area's left side.
    bool sunken = false;
    // The sunken frame is recognised by a line that ends at the origin from a point with x 0.
    for (const auto& [from, to] : canvas.lines) sunken = sunken || (from.x == 0 && to == Point{0, 0});
    EXPECT_EQ(sunken, c.sunkenFrame);
    if (c.border.isEmpty())
        EXPECT_TRUE(canvas.framed.empty());
    else
        EXPECT_EQ(canvas.framed, std::vector<Rect>{c.border});
}

// With width 66 the alt text has 66 - 24 = 42 pixels, five bytes, so "aa bb cc" wraps after "aa
// bb"; lines at y 4 and 20 end at 20 and 36, so a 30-high box drops the second line.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceholderPaintTest,
    ::testing::Values(
        // The glyph sits 4 pixels in; the alt text starts 24 pixels in, first line at y 4.
        PlaceholderCase{
            "ErrorGlyphAndAltText", placeholder({}, {}, "ab"), true, false, {4, 4, 20, 20}, {"ab"}, 24, true, {}},
        PlaceholderCase{"RequestedSizeWrapsAltText",
                        placeholder(66, 40, "aa bb cc"),
                        true,
                        false,
                        {4, 4, 20, 20},
                        {"aa bb", "cc"},
                        24,
                        true,
                        {}},
        PlaceholderCase{"AltLineBelowTheBoxIsNotDrawn",
                        placeholder(66, 30, "aa bb cc"),
                        true,
                        false,
                        {4, 4, 20, 20},
                        {"aa bb"},
                        24,
                        true,
                        {}},
        PlaceholderCase{"TooSmallForTheGlyph", placeholder(20, 30), true, false, {}, {}, 0, true, {}},
        PlaceholderCase{"DefaultGlyphWhenNotShown", placeholder({}, {}), false, false, {4, 4, 20, 20}, {}, 0, true, {}},
        // In a link: the glyph one further in, a frame in the link colour round the whole box.
        PlaceholderCase{"InLinkFramedNotSunken",
                        placeholder({}, {}, "ab"),
                        true,
                        true,
                        {5, 5, 21, 21},
                        {"ab"},
                        24,
                        false,
                        {0, 0, 44, 26}}),
    [](const auto& info) { return std::string(info.param.name); });

// Records the colours lines are drawn in.
class LineColourCanvas : public FixedMetricsCanvas {
   public:
    // Keeps the base canvas's own records and adds each line's colour, in drawing order.
    void drawLine(Point from, Point to, TColor colour, int width) override {
        FixedMetricsCanvas::drawLine(from, to, colour, width);
        colours.push_back(colour);
    }
    std::vector<TColor> colours;
};

// One background and print setting, and the colour expected on the light edges of the sunken
// frame.
struct FrameCase {
    const char* name;
    TColor background;
    bool printCopy;
    TColor light;  // the right and bottom edges; left and top are always the button shadow
};

class SunkenFrameTest : public ImageTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(SunkenFrameTest, LightEdgesAreSilverOnWhiteAndOnPaper) {
    const FrameCase& c = GetParam();
    document.BackColor = c.background;
    document.View().IsPrintCopy = c.printCopy;
    // With ImagesShown false the only lines recorded are the frame's four edges.
    document.ImagesShown = false;  // the default glyph draws no lines of its own
    addImage(placeholder({}, {}));
    layOut();
    LineColourCanvas paint;
    document.Draw(paint, {0, 0, 600, 2000}, 600, 0, 0);
    EXPECT_EQ(paint.colours, (std::vector<TColor>{clBtnShadow, clBtnShadow, c.light, c.light}));
}

// Window colour and page white give silver, button face and grey give the button highlight, and a
// print copy gives silver even on grey.
INSTANTIATE_TEST_SUITE_P(Cases, SunkenFrameTest,
                         ::testing::Values(FrameCase{"WindowColour", clWindow, false, clSilver},
                                           FrameCase{"PageWhite", clWhite | PaletteRelative, false, clSilver},
                                           FrameCase{"ButtonFace", clBtnFace, false, clBtnHighlight},
                                           FrameCase{"Grey", 0x808080, false, clBtnHighlight},
                                           FrameCase{"GreyOnPaper", 0x808080, true, clSilver}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImageTest, PictureInALinkIsFramedAndMovedIn) {
    FakeSource source;
    source.picture = std::make_shared<FakePicture>(40, 30);
    const TUrlTarget link{"next.html", ""};
    addImage(pictured(), &link, &source);
    layOut();
    draw();
    // A one-pixel link border moves the 40 x 30 picture in by one on each side, and the frame
    // spans 42 x 32.
    EXPECT_EQ(source.picture->drawnAt, (Rect{1, 1, 41, 31}));
    EXPECT_EQ(canvas.framed, std::vector<Rect>{(Rect{0, 0, 42, 32})});
    EXPECT_TRUE(canvas.texts.empty());
}

// One click: whether the image is in a link, its ISMAP and USEMAP values, the point, and the link
// expected there.
struct LinkCase {
    const char* name;
    bool inLink;
    bool isMap;
    const char* useMap;  // nullptr: none
    Point at;
    bool found;
    std::string url;
    std::string target;
};

class ImageLinkTest : public ImageTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(ImageLinkTest, ClicksReportTheImagesLink) {
    const LinkCase& c = GetParam();
    // The map's first area has no link and covers 0..4; the second links to area.html and covers
    // 0..19.
    auto nav = std::make_shared<TMapItem>();
    nav->MapName = "NAV";
    AreaAttributes hidden;
    hidden.NoHref = true;
    hidden.Coords = "0,0,4,4";
    nav->AddArea(hidden);
    AreaAttributes area;
    area.Href = "area.html";
    area.Target = "_top";
    area.Coords = "0,0,19,19";
    nav->AddArea(area);
    document.ImageMaps.push_back(nav);

    FakeSource source;
    source.picture = std::make_shared<FakePicture>(40, 30);
    ImageAttributes a = pictured();
    a.IsMap = c.isMap;
    if (c.useMap) a.UseMap = c.useMap;
    const TUrlTarget link{"page.html", "frame"};
    addImage(a, c.inLink ? &link : nullptr, &source);
    layOut();
    draw();

    TUrlTarget found;
    InlineControl* control = nullptr;
    EXPECT_EQ(document.LinkAtPoint(canvas, c.at.x, c.at.y, found, control), c.found);
    if (c.found) {
        EXPECT_EQ(found.Url, c.url);
        EXPECT_EQ(found.Target, c.target);
    }
}

// (10, 12) lies 9 right and 11 down from the picture's top left, which gives the query ?9,11;
// USEMAP with or without the leading hash finds "NAV" regardless of case; an area without a link
// stops the lookup there, even though the second area covers the point too; a surrounding link is
// reported before the client map is consulted.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageLinkTest,
    ::testing::Values(LinkCase{"ImageInLink", true, false, nullptr, {10, 10}, true, "page.html", "frame"},
                      // The picture starts at (1, 1) inside its border.
                      LinkCase{"ServerMapAddsThePoint", true, true, nullptr, {10, 12}, true, "page.html?9,11", "frame"},
                      LinkCase{"ServerMapWithoutLinkIsNoLink", false, true, nullptr, {10, 12}, false, "", ""},
                      LinkCase{"BesideTheImage", true, false, nullptr, {50, 10}, false, "", ""},
                      LinkCase{"ClientMapArea", false, false, "#nav", {10, 10}, true, "area.html", "_top"},
                      LinkCase{"ClientMapNameAnyCase", false, false, "Nav", {19, 19}, true, "area.html", "_top"},
                      LinkCase{"ClientMapOutsideItsAreas", false, false, "#nav", {30, 10}, false, "", ""},
                      LinkCase{"ClientMapAreaWithoutLinkHidesTheNext", false, false, "#nav", {2, 2}, false, "", ""},
                      LinkCase{"UnknownClientMap", false, false, "#menu", {10, 10}, false, "", ""},
                      LinkCase{"LinkWinsOverClientMap", true, false, "#nav", {10, 10}, true, "page.html", "frame"}),
    [](const auto& info) { return std::string(info.param.name); });

// The placeholder stands after seven bytes of text, 7 x 8 = 56 pixels in.
TEST_F(ImageTest, SmallPlaceholderIsFoundWhereItStands) {
    // 10 x 10 has no room for a glyph, yet a click on it must find it, not the page's top left.
    const TUrlTarget link{"small.html", ""};
    auto section = std::make_unique<TSection>(0, AlignTextLeft, &link, font);
    section->AppendText("abcdef ");
    const InlineImage& image = *section->InsertImage(std::make_unique<DocImage>(placeholder(10, 10)));
    document.Add(std::move(section));
    layOut();
    draw();
    // 10 pixels plus one pixel of link border on each side.
    EXPECT_EQ(image.BoxWidth, 12);
    // After 7 bytes of text, 4 in for a placeholder and 1 more for the border.
    int ox = 0, oy = 0;
    // (1, 1) is over the text, so the image does not claim it.
    EXPECT_FALSE(image.HitTest(1, 1, ox, oy));
    // 56 + 5 is the box's inner top left corner, so a click 3 right and 2 down is reported as
    // offset (3, 2).
    ASSERT_TRUE(image.HitTest(56 + 5 + 3, 5 + 2, ox, oy));
    EXPECT_EQ(ox, 3);
    EXPECT_EQ(oy, 2);
    TUrlTarget found;
    InlineControl* control = nullptr;
    EXPECT_TRUE(document.LinkAtPoint(canvas, 64, 7, found, control));
    EXPECT_EQ(found.Url, "small.html");
}

}  // namespace
}  // namespace tarnivel::testing
