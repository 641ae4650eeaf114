/*
 * Tests the viewer's settings: the defaults at creation, clamping of font size and image cache
 * count, font and colour changes reaching the laid-out document, the view-images toggle, the
 * packed document position, vertical offset limits, and how width and bar style set the layout
 * width. Each test uses the ViewerTest fixture and reads results through the viewer, its document
 * and the fixture's processing and canvas values.
 */
#include <climits>

#include "viewer_fixture.h"

namespace tarnivel::testing {
namespace {

TEST_F(ViewerTest, DefaultsAtCreation) {
    EXPECT_FALSE(viewer.ViewImages());
    EXPECT_EQ(viewer.DefBackground(), clBtnFace);
    EXPECT_EQ(viewer.DefFontColor(), clBtnText);
    EXPECT_EQ(viewer.DefHotSpotColor(), rgb(0, 0, 255));
    EXPECT_EQ(viewer.DefFontSize(), 12);
    EXPECT_EQ(viewer.DefFontName(), "Times New Roman");
    EXPECT_EQ(viewer.DefPreFontName(), "Courier New");
    EXPECT_EQ(viewer.CharSet(), DEFAULT_CHARSET);
    EXPECT_EQ(viewer.HistoryMaxCount(), 0);
    EXPECT_EQ(viewer.ImageCacheCount(), 5);
    EXPECT_FALSE(viewer.NoSelect());
    EXPECT_EQ(viewer.ScrollBars(), TScrollStyle::ssBoth);
    EXPECT_EQ(viewer.BorderStyle(), THTMLBorderStyle::htFocused);
    EXPECT_EQ(viewer.Width(), 150);
    EXPECT_EQ(viewer.Height(), 150);
    EXPECT_EQ(viewer.Document().BackColor, clBtnFace);
}

TEST_F(ViewerTest, SizesAreHeldToTheirLimits) {
    struct Case {
        int given, fontSize, cacheCount;
    };
    // The font size has a floor of 6; the cache count is held to 0 through 20. So -5 gives font 6
    // and cache 0, and 50 gives font 50 and cache 20.
    const Case cases[] = {{3, 6, 3}, {-5, 6, 0}, {6, 6, 6}, {50, 50, 20}, {14, 14, 14}};
    std::vector<int> capacities;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        viewer.SetDefFontSize(c.given);
        viewer.SetImageCacheCount(c.given);
        EXPECT_EQ(viewer.DefFontSize(), c.fontSize);
        EXPECT_EQ(viewer.Document().BaseSize, c.fontSize);
        EXPECT_EQ(viewer.ImageCacheCount(), c.cacheCount);
        // The image cache's own capacity follows each count set.
        capacities.push_back(viewer.Images().Cache().CacheCapacity());
    }
    EXPECT_EQ(capacities, (std::vector<int>{3, 0, 6, 20, 14}));
}

TEST_F(ViewerTest, FontSettingsReachTheLaidOutDocument) {
    viewer.LoadHtmlFile(write("f.htm", longPage(40)));
    viewer.SetVerticalOffset(160);
    const int position = viewer.DocumentPosition();
    processing.clear();

    viewer.SetDefFontName("times new roman");  // the same name in another case changes nothing
    EXPECT_TRUE(processing.empty());

    const std::string longName(40, 'F');
    viewer.SetDefFontName(longName);
    EXPECT_EQ(viewer.DefFontName(), longName);
    // DefFontName returns the whole name, but the document's face keeps only its first 33 bytes.
    EXPECT_EQ(viewer.Document().DefaultFace, longName.substr(0, 33));
    EXPECT_EQ(processing, (std::vector<bool>{true, false}));
    // The relayout runs one processing pass and keeps the document position.
    EXPECT_EQ(viewer.DocumentPosition(), position);

    canvas.texts.clear();
    viewer.SetDefFontColor(rgb(1, 2, 3));
    const TSection* text = firstText();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->FontRuns[0].RunFont().face, longName.substr(0, 33));
    // Only the low 24 bits, the RGB part of the colour, are compared.
    EXPECT_EQ(text->FontRuns[0].RunFont().color & 0xFFFFFF, rgb(1, 2, 3));
}

TEST_F(ViewerTest, ViewImagesToggleIsIgnoredWhenUnchangedOrBusy) {
    // The background is looked for once pictures are shown.
    viewer.LoadHtmlFile(write("i.htm", "<BODY BACKGROUND=\"none.gif\">" + longPage(10)));
    // Images are off by default, so no background picture is tried on load.
    EXPECT_FALSE(viewer.Document().BackPictureTried);
    processing.clear();
    viewer.SetViewImages(false);
    EXPECT_TRUE(processing.empty());
    // Only a real change relayouts, and that is when the background is tried.
    viewer.SetViewImages(true);
    EXPECT_TRUE(viewer.Document().ImagesShown);
    EXPECT_EQ(processing, (std::vector<bool>{true, false}));
    EXPECT_TRUE(viewer.Document().BackPictureTried);

    viewer.OnProcessing = [&](ViewerCore& sender, bool on) {
        if (on) sender.SetViewImages(false);
    };
    viewer.ReloadFile();
    // A change asked for from inside OnProcessing while busy is dropped, so images stay on.
    EXPECT_TRUE(viewer.ViewImages());
}

TEST_F(ViewerTest, DocumentPositionRoundTrips) {
    viewer.LoadHtmlFile(write("d.htm", longPage(60)));
    // The position packs the section index into the high 16 bits and the pixel offset within that
    // section into the low 16.
    EXPECT_EQ(viewer.DocumentPosition(), viewer.Document().FindSectionAtY(0).index << 16);
    viewer.SetVerticalOffset(333);
    const int position = viewer.DocumentPosition();
    const auto found = viewer.Document().FindSectionAtY(333);
    EXPECT_EQ(position >> 16, found.index);
    EXPECT_EQ(position & 0xFFFF, 333 - found.top);

    viewer.SetVerticalOffset(0);
    viewer.SetDocumentPosition(position);
    EXPECT_EQ(viewer.VerticalOffset(), 333);
    // An index past the last section leaves the offset unchanged.
    viewer.SetDocumentPosition(viewer.Document().Count() << 16);  // no such section
    EXPECT_EQ(viewer.VerticalOffset(), 333);
}

TEST_F(ViewerTest, DocumentPositionDeepInATallSectionStaysInIt) {
    // One word a line at the conversion width: a paragraph far taller than 16 bits of pixels.
    std::string words;
    for (int i = 0; i < 5000; ++i) words += "w ";
    // At 57 wide each word takes its own line, so 5000 words make a paragraph far taller than
    // 0xFFFF.
    viewer.SetBounds(57, 49);
    viewer.LoadHtmlFile(write("tall.htm", "<p>" + words + "</p><p>after</p>"));
    const auto tall = viewer.Document().FindSectionAtY(70000);
    ASSERT_GT(tall.section->BlockHeight, 0xFFFF + 5000);
    viewer.SetVerticalOffset(tall.top + 0xFFFF + 4000);
    const int position = viewer.DocumentPosition();
    EXPECT_EQ(position >> 16, tall.index);
    viewer.SetVerticalOffset(0);
    viewer.SetDocumentPosition(position);
    // The low 16 bits cap at 0xFFFF, so the 4000 pixels beyond are lost and the offset comes back
    // at the section's top plus 0xFFFF.
    EXPECT_EQ(viewer.VerticalOffset(), tall.top + 0xFFFF) << "the nearest place 16 bits can say";
}

TEST_F(ViewerTest, VerticalPositionStaysWithinTheDocument) {
    viewer.LoadHtmlFile(write("v.htm", longPage(60)));
    const int bottom = viewer.DocumentHeight() - viewer.Arrangement().PanelHeight;
    ASSERT_GT(bottom, 0);
    // Negative offsets clamp to 0 and offsets past bottom clamp to bottom; the document view's
    // ScrollTop follows.
    for (auto [given, expected] : {std::pair{-50, 0}, {bottom + 999, bottom}, {40, 40}}) {
        viewer.SetVerticalOffset(given);
        EXPECT_EQ(viewer.VerticalOffset(), expected);
        EXPECT_EQ(viewer.Document().View().ScrollTop, expected);
    }
}

TEST_F(ViewerTest, WidthDecidesTheLayoutWidth) {
    viewer.LoadHtmlFile(write("w.htm", "<p>aaa bbb ccc ddd</p>"));
    struct Case {
        TScrollStyle bars;
        int width;
        int lines;  // lines of the paragraph at width - margins (- bar)
    };
    // 8 px a byte: "aaa bbb" is 56 px, "aaa bbb ccc ddd" 120 px; the bar takes 16 and the
    // margins 20.
    const Case cases[] = {
        {TScrollStyle::ssBoth, 57, 4},        {TScrollStyle::ssBoth, 90, 4},  {TScrollStyle::ssNone, 90, 2},
        {TScrollStyle::ssBoth, 150, 2},       {TScrollStyle::ssNone, 150, 1}, {TScrollStyle::ssVertical, 150, 2},
        {TScrollStyle::ssHorizontal, 150, 1},
    };
    // At width 90 with a bar, 90 - 20 - 16 = 54 is under the 56 of "aaa bbb", so each word takes a
    // line: 4. Without the bar, 70 fits two words: 2. A horizontal bar does not narrow the layout.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        viewer.SetScrollBars(c.bars);
        viewer.SetBounds(c.width, 150);
        ASSERT_NE(firstText(), nullptr);
        EXPECT_EQ(static_cast<int>(firstText()->LineList.size()), c.lines);
    }
}

TEST_F(ViewerTest, AnySizeLaysOutWithoutFault) {
    viewer.LoadHtmlFile(write("any.htm", "<p>some words here</p>" + longPage(5)));
    for (auto [width, height] :
         {std::pair{0, 0}, {-100, -100}, {INT_MIN, INT_MIN}, {1, 1}, {INT_MAX, INT_MAX}, {57, 49}}) {
        SCOPED_TRACE(width);
        // Zero, negative, extreme and tiny sizes with offsets set to INT_MAX must still keep both
        // offsets non-negative.
        viewer.SetBounds(width, height);
        viewer.SetVerticalOffset(INT_MAX);
        viewer.SetHorizontalOffset(INT_MAX);
        EXPECT_GE(viewer.VerticalOffset(), 0);
        EXPECT_GE(viewer.HorizontalOffset(), 0);
    }
    viewer.SelectAllText();
    // After all those sizes, the text must still be selectable.
    EXPECT_GT(viewer.SelectionLength(), 0);
}

}  // namespace
}  // namespace tarnivel::testing
