#include <algorithm>
#include <string_view>

#include "html/document/extraction/selection_text.h"
#include "html/viewer/core/load_name.h"
#include "html/viewer/core/viewer_core.h"

namespace tarnivel {
namespace {

// A match this close to the view's bottom, or below, is brought to the middle of the view.
constexpr int BottomSlack = 20;

}  // namespace

void ViewerCore::SelectAllText() {
    if (document_.Count() == 0 || noSelect_) return;
    document_.View().SelFrom = 0;
    document_.View().SelTo = document_.TextLength();
    Repaint();
}

void ViewerCore::SelectRange(int from, int to) {
    document_.View().SelFrom = std::min(from, to);
    document_.View().SelTo = std::max(from, to);
}

bool ViewerCore::SelectionEmpty() const { return document_.View().SelFrom >= document_.View().SelTo; }

void ViewerCore::CopySelection() {
    // The whole selection, however long: the clipboard collector would cut it at 32499 bytes
    // and a long page copied would lose its end.
    if (document_.View().SelFrom >= document_.View().SelTo) return;
    clipboard_.setPageText(SelectedText(document_), document_.Encoding);
}

int ViewerCore::SelectionLength() { return document_.SelectionSize(); }

bool ViewerCore::SearchText(const std::string& text, bool matchCase) {
    if (text.empty()) return false;
    const std::string_view pattern = std::string_view(text).substr(0, MaxShortText);
    const int found = document_.SearchFrom(caretPosition_, pattern, matchCase);
    if (found < 0) return false;
    const int end = found + static_cast<int>(pattern.size());
    document_.View().SelFrom = found;
    document_.View().SelTo = end;
    caretPosition_ = end;
    int x = 0;
    int lineTop = 0;
    if (document_.PointOfPosition(canvas_, found, x, lineTop)) {
        const int top = document_.View().ScrollTop;
        const int panelHeight = arrangement_.PanelHeight;
        if (lineTop < top || lineTop > top + panelHeight - BottomSlack) ScrollTo(lineTop - panelHeight / 2);
    }
    Repaint();
    return true;
}

}  // namespace tarnivel
