/*
 * Builds tables straight into a document that is wired to a fake host and an in-memory clipboard
 * and laid out on the fixed-metrics canvas. The helpers make tables, rows, cells and contents, and
 * return references to what they added. Each reference is taken before the owning pointer moves
 * into its flow; the object itself does not move, so the reference stays usable. FixedBox is
 * content whose sizes a test fixes and whose layouts it can count.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "html/document/model/indent_manager.h"
#include "html/document/model/layout_scratch.h"
#include "html/document/model/section_list.h"
#include "html/document/tables/table.h"
#include "html/document/text/text_section.h"
#include "support/fake_document_host.h"
#include "support/fixed_metrics_canvas.h"
#include "support/memory_clipboard.h"

namespace tarnivel::testing {

// A block with a given minimum and maximum width and height that records the room it was laid
// out in, so that column widths and cell placement can be stated exactly.
class FixedBox : public TSectionBase {
public:
    FixedBox(int minWidth, int maxWidth, int height) : min_(minWidth), max_(maxWidth), height_(height) {}
    // The clone is a fresh box with the same sizes, so its laidWidth and layouts start over.
    std::unique_ptr<TSectionBase> CloneInto(TSectionList&) const override {
        return std::make_unique<FixedBox>(min_, max_, height_);
    }
    int LayOut(Canvas&, LayoutScratch&, int y, IndentManager& indents, int& maxWidth, int& counter) override {
        // The counter is left unchanged: a box takes no text positions, so whatever follows it
        // starts at the box's own FirstPos.
        FirstPos = counter;
        DocTop = y;
        // The room between the indent limits at the box's top; the table tests compare it with
        // column widths.
        laidWidth = indents.RightLimitAt(y) - indents.LeftLimitAt(y);
        ++layouts;
        BlockHeight = PaintHeight = height_;
        // Reports the box's maximum through the out-parameter, replacing what was there.
        maxWidth = max_;
        return height_;
    }
    void MeasureWidths(Canvas&, int& minWidth, int& maxWidth) override {
        minWidth = min_;
        maxWidth = max_;
    }

    int laidWidth = -1;
    // Counts LayOut calls, so a test can check that a pass did not redo nested layouts.
    int layouts = 0;

private:
    int min_, max_, height_;
};

// Tables built directly, in a document on the fixed-metrics canvas (8 px a byte, lines 16
// high). Errors shown by the flow are collected.
class TableTest : public ::testing::Test {
protected:
    TableTest() {
        host.clipboard = &clipboard;
        // copyAll reads the copied text back from this clipboard through the host.
        document.SetHost(&host);
    }

    // Spacing 1 and padding 0: a cell's content has the cell's whole width.
    static TableAttributes tight() {
        TableAttributes a;
        a.CellSpacing = 0;
        a.CellPadding = 0;
        return a;
    }

    std::unique_ptr<ThtmlTable> table(const TableAttributes& attributes = tight(), TCell* parent = nullptr,
                                      int align = TableAlignLeft) {
        // Without a parent, the document is the table's flow; nested tables pass the cell flow
        // they stand in.
        return std::make_unique<ThtmlTable>(&document, 0, parent ? parent : &document, align, attributes);
    }
    static TCellList& row(ThtmlTable& t, const TableRowAttributes& attributes = {}) {
        t.AddRow(std::make_unique<TCellList>(attributes));
        return *t.Rows.back();
    }
    TCellObj& cell(TCellList& r, const TableCellAttributes& attributes = {}, std::uint8_t vAlign = VAlignTop) {
        r.Add(std::make_unique<TCellObj>(&document, attributes, vAlign));
        return *r.Cells.back();
    }
    TSection& text(TCell& flow, std::string_view bytes) {
        auto section = std::make_unique<TSection>(0, AlignTextLeft, nullptr, font);
        section->AppendText(bytes);
        TSection& added = *section;
        flow.Add(std::move(section));
        return added;
    }
    FixedBox& box(TCell& flow, int minWidth, int maxWidth, int height) {
        auto section = std::make_unique<FixedBox>(minWidth, maxWidth, height);
        FixedBox& added = *section;
        flow.Add(std::move(section));
        return added;
    }
    template <class Section>
    Section& add(TCell& flow, std::unique_ptr<Section> section) {
        Section& added = *section;
        flow.Add(std::move(section));
        return added;
    }
    int layOut(int width) {
        int maxWidth = 0;
        int counter = 0;
        // Each pass starts at y 0 with a counter of 0, so text positions are numbered from 0; the
        // tests read the return as the laid-out height.
        return document.LayOut(canvas, 0, width, maxWidth, counter);
    }
    std::string copyAll() {
        document.View().SelFrom = 0;
        document.View().SelTo = document.TextLength();
        document.CollectSelection();
        return clipboard.text();
    }
    static std::vector<int> columnWidths(const ThtmlTable& t) {
        // Only the first ColumnCount entries of ColWidths are taken.
        return {t.ColWidths.begin(), t.ColWidths.begin() + t.ColumnCount};
    }

    MemoryClipboard clipboard;
    FakeDocumentHost host;
    // Binds to host's list, so host must be declared first; members are built in declaration
    // order.
    std::vector<std::string>& errors = host.errors;
    // Declared after host and clipboard, so the document is destroyed before them.
    TSectionList document;
    FixedMetricsCanvas canvas;
    TMyFont font;
};

}  // namespace tarnivel::testing
