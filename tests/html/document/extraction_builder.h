/*
 * Builds small documents for the extraction tests and copies their selection to a clipboard held
 * in memory. ExtractionDocument owns a section list whose fake host uses its MemoryClipboard, and
 * adds sections through add, text, item and ordered, each of which appends the section and hands
 * back a reference to it. The tests add sections, call layOut with a flow width, set a range with
 * select or selectAll, then call copy, which runs the document's CollectSelection and reads back
 * whatever the clipboard holds. StubImage and StubControl give inline objects fixed sizes, so line
 * layout depends only on the fixed-metrics canvas.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "html/document/model/list_item.h"
#include "html/document/model/section_list.h"
#include "html/document/text/text_section.h"
#include "support/fake_document_host.h"
#include "support/fixed_metrics_canvas.h"
#include "support/memory_clipboard.h"

namespace tarnivel::testing {

// A picture of a fixed size standing in the text; paints nothing.
class StubImage : public InlineImage {
public:
    // The alignment defaults to AlignBottom and is stored in the base's ImageAlign, which is what
    // CloneFor passes on.
    StubImage(int width, int height, TImageAlign align = AlignBottom) : width_(width), height_(height) {
        ImageAlign = align;
    }
    std::unique_ptr<InlineImage> CloneFor(TSectionList&) const override {
        return std::make_unique<StubImage>(width_, height_, ImageAlign);
    }
    // Box size comes only from the constructor, whatever the canvas and font, so the lines around
    // it get exactly these pixel sizes.
    void LayOut(TSectionList&, Canvas&, const TFontObj&) override {
        BoxWidth = width_;
        BoxHeight = height_;
    }
    void Draw(Canvas&, int, int, int, const TFontObj&) override {}
    // Never claims a point, so hit tests always fall through to the text around the image.
    bool HitTest(int, int, int&, int&) const override { return false; }

private:
    int width_;
    int height_;
};

// A form control without a window, of a fixed size.
class StubControl : public InlineControl {
public:
    // With no window control there is nothing to place, show or hide, and the size stays 40 by 20
    // on every layout.
    bool HasWindowControl() const override { return false; }
    int Width() const override { return 40; }
    int Height() const override { return 20; }
    bool SitsOnBaseline() const override { return false; }
    void PlaceWindow(int, int) override {}
    void HideWindow() override {}
    void DrawForPrint(Canvas&, int, int) override {}
};

// A document built section by section, laid out on the fixed-metrics canvas and copied to a
// memory clipboard.
class ExtractionDocument {
public:
    // The host's clipboard must point at this object's clipboard before any copy, or
    // CollectSelection has nowhere to write.
    ExtractionDocument() {
        host.clipboard = &clipboard;
        document.SetHost(&host);
    }

    template <class Section, class... Args>
    Section& add(Args&&... args) {
        return place(std::make_unique<Section>(std::forward<Args>(args)...));
    }

    // A plain section with no link that uses the shared font member; its bytes are appended before
    // the section joins the document.
    TSection& text(std::string_view bytes, int level = 0, int align = AlignTextLeft) {
        return fill(std::make_unique<TSection>(level, align, nullptr, font), bytes);
    }
    // List items and preformatted lines: (level, link, font) constructors.
    template <class Kind>
    Kind& item(std::string_view bytes, int level) {
        return fill(std::make_unique<Kind>(level, nullptr, font), bytes);
    }
    TOListItem& ordered(std::string_view bytes, int level, char style, int number) {
        return fill(std::make_unique<TOListItem>(level, nullptr, font, style, number), bytes);
    }

    // maxWidth and counter start at zero on every call; the widest line found by layout is kept in
    // laidOutWidth.
    void layOut(int width) {
        int maxWidth = 0;
        int counter = 0;
        document.LayOut(canvas, 0, width, maxWidth, counter);
        laidOutWidth = maxWidth;
    }

    // The bounds are written as given, with no clamping or ordering, so tests can pass reversed or
    // out-of-range selections.
    void select(int from, int to) {
        document.View().SelFrom = from;
        document.View().SelTo = to;
    }
    void selectAll() { select(0, document.TextLength()); }

    // If collecting writes nothing, this returns the clipboard's earlier text unchanged.
    std::string copy() {
        document.CollectSelection();
        return clipboard.text();
    }

    // Controls live as long as the document, as their forms would keep them.
    StubControl control;
    // Members are destroyed in reverse order, so document goes before host and clipboard, and
    // control, declared first, goes last.
    MemoryClipboard clipboard;
    FakeDocumentHost host;
    TSectionList document;
    FixedMetricsCanvas canvas;
    TMyFont font;
    int laidOutWidth = 0;

private:
    // The reference is taken before ownership moves into the document, because the unique_ptr is
    // empty after the move.
    template <class Section>
    Section& place(std::unique_ptr<Section> section) {
        Section& added = *section;
        document.Add(std::move(section));
        return added;
    }
    template <class Section>
    Section& fill(std::unique_ptr<Section> section, std::string_view bytes) {
        section->AppendText(bytes);
        return place(std::move(section));
    }
};

}  // namespace tarnivel::testing
