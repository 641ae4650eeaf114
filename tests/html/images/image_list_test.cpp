/*
 * Checks the lookups over a section's inline image list. A helper answers for a text index with
 * the image's height, alignment and width, or gives the distance to the next image. FindImageAt
 * turns a point into the image under it with its offsets and map flags, resolving USEMAP through
 * the document's maps, and CopyImageList moves the images to another document. The fixture lays
 * out and draws once, so every painted position is known.
 */
#include "html/images/image_list.h"

#include <memory>

#include "image_fixture.h"

namespace tarnivel::testing {
namespace {

// Three images at text indexes 2, 5 and 9 with boxes of 10, 20 and 30 pixels.
class ImageListTest : public ImageTest {
   protected:
    // Each image follows its text, so the images sit at indexes 2, 5 and 9; the second is a server
    // map and the third uses the client map "#nav".
    void SetUp() override {
        source.picture = std::make_shared<FakePicture>(10, 10);
        auto section = std::make_unique<TSection>(0, AlignTextLeft, nullptr, font);
        const int sizes[] = {10, 20, 30};
        const char* aligns[] = {"top", "middle", "bottom"};
        const char* texts[] = {"ab", "cd", "efg"};
        for (int i = 0; i < 3; ++i) {
            section->AppendText(texts[i]);
            ImageAttributes a;
            a.Src = "p.png";
            a.Width = a.Height = sizes[i];
            a.Align = aligns[i];
            if (i == 1) a.IsMap = true;
            if (i == 2) a.UseMap = "#nav";
            section->InsertImage(std::make_unique<DocImage>(a, &source));
        }
        section->AppendText(" end");
        last = section.get();
        document.Add(std::move(section));
        // The map has no areas, yet the third image must still resolve to it.
        auto nav = std::make_shared<TMapItem>();
        nav->MapName = "NAV";
        document.ImageMaps.push_back(nav);
        layOut();
        draw();
    }
    // The section's own list, read after SetUp's layout and draw.
    const TImageList& images() const { return last->InlineImages(); }
    FakeSource source;
};

// Indexes without an image report height and width -1 and leave the alignment unchecked; 0 and 3
// are two bytes short of the images at 2 and 5, and past index 9 no image follows.
TEST_F(ImageListTest, AnswersByTextIndex) {
    struct Case {
        int index, height, width, distance;
        TImageAlign align;
    } cases[] = {
        {0, -1, -1, 2, AlignBottom}, {2, 10, 10, 0, AlignTop},    {3, -1, -1, 2, AlignBottom},
        {5, 20, 20, 0, AlignMiddle}, {9, 30, 30, 0, AlignBottom}, {10, -1, -1, NoImageAhead, AlignBottom},
    };
    for (const Case& c : cases) {
        const ImageHeight h = ImageHeightAt(images(), c.index);
        EXPECT_EQ(h.Height, c.height) << c.index;
        if (c.height >= 0) {
            EXPECT_EQ(h.Align, c.align) << c.index;
        }
        EXPECT_EQ(ImageWidthAt(images(), c.index), c.width) << c.index;
        EXPECT_EQ(DistanceToNextImage(images(), c.index), c.distance) << c.index;
    }
    EXPECT_EQ(DistanceToNextImage(TImageList{}, 0), NoImageAhead);
}

TEST_F(ImageListTest, FindsTheImageUnderAPoint) {
    // The top-aligned image stands after "ab", at the line's top.
    const auto first = FindImageAt(images(), 16 + 3, 2, document.ImageMaps);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->TextIndex, 2);
    EXPECT_EQ(first->OffsetX, 3);
    EXPECT_FALSE(first->ServerMap);
    EXPECT_EQ(first->ClientMap, nullptr);

    const auto& middle = static_cast<const DocImage&>(*images()[1]);
    const auto second = FindImageAt(images(), middle.PaintLeft + 19, middle.PaintTop + 19, document.ImageMaps);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->TextIndex, 5);
    EXPECT_TRUE(second->ServerMap);
    EXPECT_EQ(second->OffsetY, 19);
    // x + 19 lies inside the 20-wide image and x + 20 does not, so the right edge is exclusive.
    EXPECT_FALSE(FindImageAt(images(), middle.PaintLeft + 20, middle.PaintTop, document.ImageMaps).has_value());

    const auto& third = static_cast<const DocImage&>(*images()[2]);
    const auto mapped = FindImageAt(images(), third.PaintLeft, third.PaintTop, document.ImageMaps);
    ASSERT_TRUE(mapped.has_value());
    EXPECT_EQ(mapped->ClientMap, document.ImageMaps[0].get());
}

// The copy keeps each image's text index and belongs to the target document.
TEST_F(ImageListTest, CopiesEveryImageAtItsIndex) {
    TSectionList target;
    const TImageList copy = CopyImageList(images(), target);
    ASSERT_EQ(copy.size(), 3u);
    for (size_t i = 0; i < copy.size(); ++i) {
        EXPECT_EQ(copy[i]->TextIndex, images()[i]->TextIndex);
        EXPECT_EQ(static_cast<const DocImage&>(*copy[i]).OwnerDocument, &target);
    }
}

}  // namespace
}  // namespace tarnivel::testing
