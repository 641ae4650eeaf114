// Scrolling the viewer: keys, the two bars and the wheel.
#include <algorithm>
#include <cstdlib>

#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include "html/viewer/widget/html_viewer.h"
#include "html/viewer/widget/paint_panel.h"
#include "html/viewer/widget/t32_scroll_bar.h"

namespace tarnivel {

int THTMLViewer::VerticalOffset() const { return core_->VerticalOffset(); }
void THTMLViewer::SetVerticalOffset(int y) { core_->SetVerticalOffset(y); }
int THTMLViewer::HorizontalOffset() const { return core_->HorizontalOffset(); }
void THTMLViewer::SetHorizontalOffset(int x) { core_->SetHorizontalOffset(x); }

// The document scrolls until its bottom meets the panel's bottom. For example, a 3000-pixel
// document in a 700-pixel panel gives 2300, and a shorter document gives 0.
int THTMLViewer::MaxVerticalOffset() const {
    return std::max(0, core_->DocumentHeight() - core_->Arrangement().PanelHeight);
}

void THTMLViewer::ScrollVerticallyTo(int y) {
    const int before = VerticalOffset();
    // Every scroll is clamped to 0 through MaxVerticalOffset. A scroll that lands where it started
    // does nothing, not even a repaint.
    const int after = std::clamp(y, 0, MaxVerticalOffset());
    if (after == before) return;
    {
        QuietRepaint quiet(*this);
        core_->SetVerticalOffset(after);
    }
    // The bars are moved to the new offset before the panel is updated.
    SyncBarPositions();
    // Form controls are placed by painting: with any on the page, all of it is painted again so
    // that none is left where the moved pixels no longer are.
    const bool movePixels = std::abs(after - before) == ViewerLineStep && core_->Document().AllControls.empty();
    // Only a move of exactly ViewerLineStep shifts the existing pixels; a page or larger jump
    // repaints the whole panel. Scrolling down moves the pixels up, hence before minus after.
    if (movePixels)
        panel_->scroll(0, before - after);
    else
        RepaintPanel();
}

void THTMLViewer::VerticalBarAction(int action) {
    // Using a bar gives the viewer the focus.
    setFocus(Qt::OtherFocusReason);
    const int current = VerticalOffset();
    int wanted = current;
    switch (action) {
        case QAbstractSlider::SliderSingleStepAdd: wanted = current + ViewerLineStep; break;
        case QAbstractSlider::SliderSingleStepSub: wanted = current - ViewerLineStep; break;
        case QAbstractSlider::SliderPageStepAdd: wanted = current + core_->Arrangement().VerticalPage; break;
        case QAbstractSlider::SliderPageStepSub: wanted = current - core_->Arrangement().VerticalPage; break;
        case QAbstractSlider::SliderToMinimum: wanted = 0; break;
        case QAbstractSlider::SliderToMaximum: wanted = MaxVerticalOffset(); break;
        // A thumb drag takes the thumb's own position as the wanted offset, which
        // ScrollVerticallyTo then clamps.
        case QAbstractSlider::SliderMove: wanted = verticalBar_->sliderPosition(); break;
        default: break;
    }
    ScrollVerticallyTo(wanted);
    // The bar's own step is replaced by ours.
    verticalBar_->setSliderPosition(VerticalOffset());
}

void THTMLViewer::HorizontalBarMoved(int value) {
    setFocus(Qt::OtherFocusReason);
    SetHorizontalOffset(value);
    SyncBarPositions();
}

void THTMLViewer::keyPressEvent(QKeyEvent* event) {
    const int page = core_->Arrangement().VerticalPage;
    // Keys use the same steps as the bar: a page is the arrangement's VerticalPage and a line is
    // ViewerLineStep. Left and right go straight to the core's horizontal offset.
    switch (event->key()) {
        case Qt::Key_PageUp: ScrollVerticallyTo(VerticalOffset() - page); break;
        case Qt::Key_PageDown: ScrollVerticallyTo(VerticalOffset() + page); break;
        case Qt::Key_Home: ScrollVerticallyTo(0); break;
        case Qt::Key_End: ScrollVerticallyTo(MaxVerticalOffset()); break;
        case Qt::Key_Up: ScrollVerticallyTo(VerticalOffset() - ViewerLineStep); break;
        case Qt::Key_Down: ScrollVerticallyTo(VerticalOffset() + ViewerLineStep); break;
        case Qt::Key_Left: SetHorizontalOffset(HorizontalOffset() - ViewerHorizontalStep); break;
        case Qt::Key_Right: SetHorizontalOffset(HorizontalOffset() + ViewerHorizontalStep); break;
        default:
            // Other keys go to OnKeyDown when it is set, and it then handles the key entirely;
            // otherwise they go to QWidget. Either way, this method does not accept them.
            if (OnKeyDown)
                OnKeyDown(*this, *event);
            else
                QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

// A wheel over the viewer itself is handled as a wheel over the panel.
void THTMLViewer::wheelEvent(QWheelEvent* event) { PanelWheel(*event); }

void THTMLViewer::PanelWheel(QWheelEvent& event) {
    // Three lines for each notch of a wheel (120 eighths of a degree).
    const int delta = event.angleDelta().y();
    // A purely horizontal wheel movement has no y part and is left for other widgets.
    if (delta == 0) {
        event.ignore();
        return;
    }
    // One notch down gives a delta of -120, so the offset grows by WheelLines times
    // ViewerLineStep. A half notch of 60 scrolls half as far, because the division comes last.
    ScrollVerticallyTo(VerticalOffset() - delta * WheelLines * ViewerLineStep / 120);
    event.accept();
}

}  // namespace tarnivel
