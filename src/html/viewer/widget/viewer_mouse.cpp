// The mouse on the viewer: selection by dragging, auto-scroll, word selection and hot spots.
#include <algorithm>
#include <exception>

#include <QMouseEvent>

#include "html/document/forms/form_input_controls.h"
#include "html/viewer/core/word_selection.h"
#include "html/viewer/widget/hand_cursor.h"
#include "html/viewer/widget/html_viewer.h"
#include "html/viewer/widget/paint_panel.h"

namespace tarnivel {

// Adds the core's vertical offset to y so the point is tested in document coordinates. A negative
// result means there is no position there, and every caller tests for it. The caret's top is
// written to caretY only when a pointer is given.
int THTMLViewer::PositionAtPanelPoint(QPoint point, int* caretY) {
    int caretX = 0, y = 0, caretHeight = 0;
    TCell* cell = nullptr;
    TSectionList& document = core_->Document();
    const int position = document.PositionAtPoint(measuringCanvas_, point.x(), point.y() + core_->VerticalOffset(),
                                                  caretX, y, caretHeight, cell);
    if (caretY) *caretY = y;
    return position;
}

// Tests the same document coordinates as PositionAtPanelPoint, so scrolled content is hit where it
// is drawn.
bool THTMLViewer::HotSpotAt(QPoint point, TUrlTarget& link, InlineControl*& control) {
    TSectionList& document = core_->Document();
    return document.LinkAtPoint(measuringCanvas_, point.x(), point.y() + core_->VerticalOffset(), link, control);
}

void THTMLViewer::PanelMousePress(QMouseEvent& event) {
    // Whether the viewer had the focus before this press decides whether the drag may select. The
    // value is kept until the release.
    pressHadFocus_ = hasFocus();
    setFocus(Qt::MouseFocusReason);
    // Cleared on every press. A release that follows a link sets it, and PanelDoubleClick then
    // ignores the double click that comes after.
    linkClick_ = false;
    if (event.button() != Qt::LeftButton) return;
    buttonDown_ = true;
    lastMousePoint_ = event.position().toPoint();
    // The first press on a viewer without the focus only gives it the focus.
    if (!pressHadFocus_) return;
    const int anchor = PositionAtPanelPoint(lastMousePoint_);
    // The anchor is stored even when it is negative, and ExtendSelectionTo then ignores the whole
    // drag.
    core_->SetSelectionAnchor(anchor);
    if (anchor < 0) return;
    // An old selection is repainted away before it collapses to the caret.
    if (!core_->SelectionEmpty()) RepaintPanel();
    core_->SelectRange(anchor, anchor);
    core_->SetCaretPosition(anchor);
}

void THTMLViewer::PanelMouseMove(QMouseEvent& event) {
    const QPoint point = event.position().toPoint();
    lastMousePoint_ = point;
    UpdateHotSpot(point);
    if (!(event.buttons() & Qt::LeftButton)) return;
    // Dragging above the panel's top or below its bottom starts auto-scroll only once. The start
    // is queued, so it runs after this event returns.
    if (!autoScrolling_ && (point.y() <= 0 || point.y() > height())) {
        autoScrolling_ = true;
        QMetaObject::invokeMethod(this, [this] { StartAutoScroll(); }, Qt::QueuedConnection);
    }
    if (!core_->NoSelect()) ExtendSelectionTo(point);
}

void THTMLViewer::UpdateHotSpot(QPoint point) {
    TUrlTarget link;
    InlineControl* control = nullptr;
    const bool hot = HotSpotAt(point, link, control);
    // The cursor is set only when the hot state differs from the hand shape now shown, not on
    // every move.
    if (hot != IsHandCursor(panel_->cursor())) panel_->setCursor(hot ? HandCursor() : viewerCursor_);
    // Runs on every move, so the hover link follows whatever HotSpotAt left in link.
    core_->SetHoverLink(link.Url, link.Target);
}

void THTMLViewer::ExtendSelectionTo(QPoint point) {
    // Only a drag that began with the focus and on a position extends the selection.
    if (!pressHadFocus_ || core_->SelectionAnchor() < 0) return;
    // Clamping y to the panel makes a pointer above or below the panel select up to the first or
    // last visible line; for example, y of -40 is taken as 0.
    point.setY(std::clamp(point.y(), 0, height()));
    const int position = PositionAtPanelPoint(point);
    if (position < 0) return;
    if (position != core_->CaretPosition() && !core_->NoSelect()) {
        core_->SelectRange(core_->SelectionAnchor(), position);
        RepaintPanel();
    }
    core_->SetCaretPosition(position);
}

void THTMLViewer::StartAutoScroll() {
    // A release may have cleared the flag between queuing and running.
    if (!autoScrolling_) return;
    AutoScrollStep();
    // AutoScrollStep may have stopped auto-scroll, so the timer is restarted only if it is still
    // running.
    if (autoScrolling_) autoScrollTimer_.start();
}

void THTMLViewer::AutoScrollStep() {
    const int y = lastMousePoint_.y();
    // Stops once the pointer is back inside the panel (y from 1 to height). A y of 0 counts as
    // outside, matching the y <= 0 test in PanelMouseMove.
    if (!autoScrolling_ || (y >= 1 && y <= height())) {
        StopAutoScroll();
        return;
    }
    // A load started by a handler meanwhile is left to finish.
    if (core_->Busy()) return;
    int lines = 1;
    // Past AutoScrollFarDistance above or below the panel, each step scrolls AutoScrollFarLines
    // lines instead of one.
    if (y < -AutoScrollFarDistance || y > height() + AutoScrollFarDistance) lines = AutoScrollFarLines;
    const int step = lines * ViewerLineStep;
    ScrollVerticallyTo(VerticalOffset() + (y <= 0 ? -step : step));
    // The selection follows the content newly scrolled under the pointer.
    ExtendSelectionTo(lastMousePoint_);
}

void THTMLViewer::StopAutoScroll() {
    autoScrolling_ = false;
    autoScrollTimer_.stop();
}

void THTMLViewer::PanelMouseRelease(QMouseEvent& event) {
    if (event.button() != Qt::LeftButton) return;
    const QPoint point = event.position().toPoint();
    lastMousePoint_ = point;
    ExtendSelectionTo(point);
    // The drag ends here, so a further drag needs a new press made with the focus.
    pressHadFocus_ = false;
    StopAutoScroll();
    const bool clicked = buttonDown_;
    buttonDown_ = false;
    // Only a press and release that leave no selection can follow a link. A drag that selected
    // text does not.
    if (!clicked || !core_->SelectionEmpty()) return;
    TUrlTarget link;
    InlineControl* control = nullptr;
    if (!HotSpotAt(point, link, control)) return;
    if (auto* image = dynamic_cast<TImageFormControlObj*>(control)) {
        // The hit test left the point inside the picture with the control.
        image->ImageClick();
        return;
    }
    if (link.Url.empty()) return;
    // The link under the release is set as the hover link before FollowHotSpot runs.
    core_->SetHoverLink(link.Url, link.Target);
    linkClick_ = true;
    // A link to a page that is gone must not take the program down from inside a mouse event.
    try {
        core_->FollowHotSpot();
    } catch (const std::exception& error) {
        ShowError(error.what());
    }
}

void THTMLViewer::PanelDoubleClick(QMouseEvent& event) {
    if (event.button() != Qt::LeftButton) return;
    // Ignored while the core is busy, or when the first click of the pair followed a link.
    if (core_->NoSelect() || core_->Busy() || linkClick_) return;
    int caretY = 0;
    const int position = PositionAtPanelPoint(event.position().toPoint(), &caretY);
    if (position < 0) return;
    core_->SetCaretPosition(position);
    // caretY lets WordAt check that the position lies on the line that was clicked.
    const WordRange word = WordAt(core_->Document(), measuringCanvas_, position, caretY);
    if (word.Empty()) return;
    core_->SelectRange(word.From, word.To);
    RepaintPanel();
}

}  // namespace tarnivel
