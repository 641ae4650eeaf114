#pragma once

#include <memory>
#include <string>

#include "html/images/image_obj.h"
#include "html/images/map_item.h"

namespace tarnivel {

// An inline image placed in a document's text section. This layer cannot see the document's
// classes, so the part of the image that reads them is a template, instantiated where both
// layers are known:
//     ImageInDocument<TSectionList, TFontObj, TUrlTarget>
// It reads the document's ImagesShown, view (IsPrintCopy, ScrollTop), BackColor, ImageMaps and
// AnimatedImages, the owner cell's HasOwnBackground and OwnBackground, and the run's RunLink(),
// RunFont().color, RunHeight and Descent.
template <class Document, class Run, class Link, class Cell = TCell>
class ImageInDocument final : public TImageObj {
   public:
    // `source` gives the picture (none: the image has none); it outlives the image.
    explicit ImageInDocument(const ImageAttributes& attributes, ImageSource* source = nullptr)
        : TImageObj(attributes), source_(source) {}

    // The document the image was last laid out in.
    Document* OwnerDocument = nullptr;

    std::unique_ptr<InlineImage> CloneFor(Document& target) const override {
        auto copy = std::unique_ptr<ImageInDocument>(new ImageInDocument(*this, true));
        copy->OwnerDocument = &target;
        return copy;
    }

    void LayOut(Document& document, Canvas& canvas, const Run& run) override {
        OwnerDocument = &document;
        LayOutIn(StateOf(document, canvas), canvas, RunStateOf(run));
    }

    void Draw(Canvas& canvas, int x, int baselineY, int lineTopY, const Run& run) override {
        ImageDocumentState state;
        if (OwnerDocument) state = StateOf(*OwnerDocument, canvas);
        PaintIn(state, canvas, x, baselineY, lineTopY, RunStateOf(run));
    }

    bool ClientMapLink(int offsetX, int offsetY, Link& link) const override {
        if (!HasClientMap || !OwnerDocument) return false;
        const TMapItem* map = FindMap(OwnerDocument->ImageMaps, ClientMapName);
        if (!map) return false;
        auto area = map->MapHitTest(offsetX, offsetY);
        if (!area) return false;
        link.Url = std::move(area->Url);
        link.Target = std::move(area->Target);
        return true;
    }

   private:
    ImageInDocument(const ImageInDocument& source, bool forCopy)
        : TImageObj(source, forCopy), source_(source.source_) {}

    ImageDocumentState StateOf(Document& document, const Canvas& canvas) const {
        ImageDocumentState state;
        state.ImagesShown = document.ImagesShown;
        state.Printing = document.View().IsPrintCopy || canvas.isPrinter();
        state.ScrollTop = document.View().ScrollTop;
        state.BackColor = document.BackColor;
        state.Source = source_;
        state.AnimatedImages = &document.AnimatedImages;
        if (const auto* cell = static_cast<const Cell*>(OwnerCell); cell && cell->HasOwnBackground)
            state.CellBackground = cell->OwnBackground;
        return state;
    }

    static ImageRunState RunStateOf(const Run& run) {
        return {!run.RunLink().Url.empty(), run.RunFont().color, run.RunHeight(), run.Descent(), run.RunFont().encoding};
    }

    ImageSource* source_;
};

}  // namespace tarnivel
