/*
 * Lays out the viewer's document and scrolls it. Layout yields the document height and widest
 * line, and ArrangeScrollBars turns these into the panel size and scroll limits that ScrollTo and
 * SetHorizontalOffset clamp to. A place in the document is packed into one int, as a section index
 * and an offset, so it can be kept across relayouts and in the history. Resizing, scroll-bar
 * changes and anchor jumps all end in these clamped scrolls.
 */
#include <algorithm>
#include <cstdint>

#include "html/document/model/coordinate_limits.h"
#include "html/document/text/text_section.h"
#include "html/viewer/core/viewer_core.h"
#include "html/viewer/core/viewer_scopes.h"

namespace tarnivel {
namespace {

// The low 16 bits of a packed place hold the offset within its section.
constexpr std::uint32_t OffsetMask = 0xFFFF;

// Clears the laying-out flag however the layout ends.
class LayingOutFlag {
public:
    explicit LayingOutFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~LayingOutFlag() { flag_ = false; }
    LayingOutFlag(const LayingOutFlag&) = delete;
    LayingOutFlag& operator=(const LayingOutFlag&) = delete;

private:
    bool& flag_;
};

std::string UpperAscii(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

}  // namespace

void ViewerCore::LayOutDocument() {
    {
        // layingOut_ is true only during the layout, and is cleared even if the layout throws.
        LayingOutFlag flag(layingOut_);
        widestLine_ = 0;
        int counter = 0;
        documentHeight_ = document_.LayOut(canvas_, 0, LayoutWidthFor(frame_), widestLine_, counter);
    }
    // Remembered so SetBounds lays the document out again only when the width changes.
    laidOutWidth_ = frame_.Width;
    arrangement_ = ArrangeScrollBars(frame_, documentHeight_, widestLine_);
}

// A document 1000 high in a 300 panel gives 700; a document shorter than the panel gives 0.
int ViewerCore::MaxVerticalOffset() const { return std::max(0, documentHeight_ - arrangement_.PanelHeight); }

void ViewerCore::ScrollTo(int y) {
    document_.SetScrollTop(std::clamp(y, 0, MaxVerticalOffset()));
    Repaint();
}

void ViewerCore::SetVerticalOffset(int y) {
    // Compared after clamping, so an offset that would not change causes no repaint.
    if (std::clamp(y, 0, MaxVerticalOffset()) == document_.View().ScrollTop) return;
    ScrollTo(y);
}

void ViewerCore::SetHorizontalOffset(int x) {
    const int limit = std::max(0, arrangement_.HorizontalMax - arrangement_.PanelWidth);
    const int clamped = std::clamp(x, 0, limit);
    if (clamped == horizontalOffset_) return;
    horizontalOffset_ = clamped;
    Repaint();
}

int ViewerCore::DocumentPosition() const {
    const TCell::SectionAtY found = document_.FindSectionAtY(document_.View().ScrollTop);
    if (!found.section) return 0;
    // An offset beyond what 16 bits hold keeps the furthest one they can say.
    const auto offset = static_cast<std::uint32_t>(std::clamp(document_.View().ScrollTop - found.top, 0, 0xFFFF));
    // Section 3 with top 1200 and a scroll top of 1250 packs to (3 << 16) | 50, which is 196658.
    return static_cast<int>((static_cast<std::uint32_t>(found.index) << 16) | offset);
}

void ViewerCore::SetDocumentPosition(int position) {
    const auto packed = static_cast<std::uint32_t>(position);
    const std::uint32_t index = packed >> 16;
    // A place whose section index lies past the end of this document is ignored.
    if (index >= static_cast<std::uint32_t>(document_.Count())) return;
    ScrollTo(document_.GetSectionTop(static_cast<int>(index)) + static_cast<int>(packed & OffsetMask));
}

bool ViewerCore::JumpToAnchor(const std::string& name) {
    std::string_view wanted = name;
    if (!wanted.empty() && wanted.front() == '#') wanted.remove_prefix(1);
    // The wanted name is upper-cased and then compared exactly with each anchor's name.
    const std::string key = UpperAscii(wanted);
    // The first of equal names wins, as in a sorted list that ignores duplicates.
    const auto found = std::find_if(anchorNames_.begin(), anchorNames_.end(),
                                    [&](const TAnchorName& anchor) { return anchor.Name == key; });
    // A name whose anchor has no section counts as not found.
    if (found == anchorNames_.end() || !found->Section) return false;
    ScrollTo(found->Section->DocTop);
    SetHorizontalOffset(0);
    return true;
}

void ViewerCore::SetBounds(int width, int height) {
    width = std::clamp(width, 0, MaxCoordinate);
    height = std::clamp(height, 0, MaxCoordinate);
    const bool widthChanged = width != laidOutWidth_;
    frame_.Width = width;
    frame_.Height = height;
    // Only a width change needs a new layout. While busy, no layout is started; only the scroll
    // bars are arranged again.
    if (!widthChanged || busy_) {
        arrangement_ = ArrangeScrollBars(frame_, documentHeight_, widestLine_);
    } else {
        BusyScope busy(*this);
        // The reader's place is kept across the relayout as a section index and an offset.
        const int position = DocumentPosition();
        LayOutDocument();
        SetDocumentPosition(position);
    }
    // A document shorter than the panel goes to the top; otherwise the scroll top is clamped to
    // the new range.
    ScrollTo(documentHeight_ < arrangement_.PanelHeight ? 0 : document_.View().ScrollTop);
    SetHorizontalOffset(horizontalOffset_);
}

void ViewerCore::SetScrollBars(TScrollStyle bars) {
    if (bars == frame_.ScrollBars) return;
    frame_.ScrollBars = bars;
    // While busy, only the style is stored.
    if (busy_) return;
    LayOutDocument();
    ScrollTo(document_.View().ScrollTop);
}

void ViewerCore::SetBorderStyle(THTMLBorderStyle style) {
    frame_.BorderStyle = style;
    arrangement_ = ArrangeScrollBars(frame_, documentHeight_, widestLine_);
    Repaint();
}

}  // namespace tarnivel
