#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "html/document/model/section_list.h"
#include "html/document/model/url_target.h"
#include "html/document/text/font_run.h"
#include "html/document/text/text_section.h"
#include "html/images/image_in_document.h"
#include "support/fixed_metrics_canvas.h"

namespace tarnivel::testing {

using DocImage = ImageInDocument<TSectionList, TFontObj, TUrlTarget>;

// A picture of a given natural size that records where it was drawn.
class FakePicture : public ImagePicture {
   public:
    FakePicture(int width, int height) : width_(width), height_(height) {}
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Draw(Canvas&, const Rect& target) const override { drawnAt = target; }
    mutable Rect drawnAt{};

   private:
    int width_, height_;
};

// Hands out one picture for every name, or none.
class FakeSource : public ImageSource {
   public:
    std::shared_ptr<const ImagePicture> FetchImage(std::string& name, int&) override {
        ++requests;
        lastName = name;
        return picture;
    }
    std::shared_ptr<FakePicture> picture;
    int requests = 0;
    std::string lastName;
};

// Images laid out and painted in a document on the fixed-metrics canvas (8 px a byte, fonts 16
// high with descent 4), through the document's own text sections.
class ImageTest : public ::testing::Test {
   protected:
    // A section holding one image made from `attributes`, in a link when `link` is given.
    DocImage& addImage(const ImageAttributes& attributes, const TUrlTarget* link = nullptr,
                       ImageSource* source = nullptr) {
        auto section = std::make_unique<TSection>(0, AlignTextLeft, link, font);
        auto* image = static_cast<DocImage*>(section->InsertImage(std::make_unique<DocImage>(attributes, source)));
        last = section.get();
        document.Add(std::move(section));
        return *image;
    }
    int layOut(int width = 600) {
        int maxWidth = 0, counter = 0;
        return document.LayOut(canvas, 0, width, maxWidth, counter);
    }
    void draw() { document.Draw(canvas, {0, 0, 600, 2000}, 600, 0, 0); }

    TSectionList document;
    FixedMetricsCanvas canvas;
    TMyFont font;
    TSection* last = nullptr;
};

}  // namespace tarnivel::testing
