/*
 * Connects the windowless ViewerCore to a Qt widget. The constructor builds the paint panel, both
 * scroll bars and the two timers, then registers the widget as the core's event sink; the
 * destructor removes it. Every size change goes through ApplyBounds: it gives the core the new
 * size while the core's repaint requests are suppressed, then places the panel and bars from the
 * core's arrangement and repaints once. The panel calls DrawPanel for the background and document,
 * while the widget paints only its frame and the corner between the bars. The border colour
 * depends on focus and style, and a change noticed during a panel paint queues a frame-only
 * redraw.
 */
#include "html/viewer/widget/html_viewer.h"

#include <algorithm>

#include <QFocusEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QResizeEvent>
#include <QScrollBar>

#include "html/document/model/document_animation.h"
#include "html/viewer/widget/paint_panel.h"
#include "html/viewer/widget/panel_painting.h"
#include "html/viewer/widget/t32_scroll_bar.h"
#include "platform/qt/message_box_look.h"
#include "platform/qt/page_text.h"
#include "platform/qt/qt_child_control_host.h"
#include "platform/qt/qt_image_decoder.h"

namespace tarnivel {

// measuringCanvas_ and clipboard_ are declared before core_, so both are already built when the
// core receives them. SetEvents comes after the panel and bars exist, so the repaint requests
// raised by ApplyBounds find children to arrange.
THTMLViewer::THTMLViewer(QWidget* parent)
    : QWidget(parent),
      core_(std::make_unique<ViewerCore>(measuringCanvas_, clipboard_)),
      viewerCursor_(Qt::IBeamCursor) {
    // The viewer takes the focus itself on a press, after noting whether it had it before.
    setFocusPolicy(Qt::TabFocus);
    panel_ = new TPaintPanel(*this);
    panel_->setCursor(viewerCursor_);
    controlHost_ = std::make_unique<QtChildControlHost>(*panel_, this);
    core_->SetImageDecoder(&QtImageDecoder::Instance());
    // The default picture source yields pixels only for a BitmapPicture background; any other
    // kind, or none, returns null and the plain colour is painted.
    BackgroundPicture = [](TSectionList& document) -> const PixelImage* {
        const auto* bitmap = dynamic_cast<const BitmapPicture*>(document.BackPicture.get());
        return bitmap ? &bitmap->Pixels() : nullptr;
    };
    verticalBar_ = new T32ScrollBar(this);
    verticalBar_->setSingleStep(ViewerLineStep);
    verticalBar_->hide();
    horizontalBar_ = new QScrollBar(Qt::Horizontal, this);
    horizontalBar_->setFocusPolicy(Qt::NoFocus);
    horizontalBar_->setSingleStep(ViewerHorizontalStep);
    horizontalBar_->hide();
    // The vertical bar reports actions rather than values, so each step goes through the viewer's
    // own scrolling. The horizontal bar's value changes move the view directly, which is why
    // ArrangeChildren blocks its signals while setting it.
    connect(verticalBar_, &QAbstractSlider::actionTriggered, this, [this](int action) { VerticalBarAction(action); });
    connect(horizontalBar_, &QAbstractSlider::valueChanged, this, [this](int value) { HorizontalBarMoved(value); });
    autoScrollTimer_.setInterval(AutoScrollInterval);
    connect(&autoScrollTimer_, &QTimer::timeout, this, [this] { AutoScrollStep(); });
    animationTimer_.setInterval(TSectionList::AnimationInterval);
    connect(&animationTimer_, &QTimer::timeout, this, [this] { AnimationTick(); });
    core_->SetEvents(this);
    resize(150, 150);
    // Gives the core a size right away, so an arrangement exists before the first paint.
    ApplyBounds();
}

THTMLViewer::~THTMLViewer() {
    // Nothing may reach the widget while the core goes.
    core_->SetEvents(nullptr);
}

ViewerCore& THTMLViewer::core() { return *core_; }
const ViewerCore& THTMLViewer::core() const { return *core_; }
QWidget* THTMLViewer::paintPanel() const { return panel_; }

void THTMLViewer::RepaintRequested() {
    // Requests raised while a QuietRepaint is alive are dropped; ApplyBounds, for one, arranges
    // and repaints once after SetBounds returns.
    if (quietRepaints_ > 0) return;
    ArrangeChildren();
    RepaintPanel();
}

void THTMLViewer::WaitCursorShown(bool shown) {
    // Qt stacks override cursors, so each show needs exactly one matching hide to bring back the
    // previous cursor.
    if (shown)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

// The form's handler runs once the click that submitted it has been handled completely.
void THTMLViewer::SubmissionPosted() {
    QMetaObject::invokeMethod(this, [this] { core_->DeliverPostedSubmissions(); }, Qt::QueuedConnection);
}

ChildControlHost* THTMLViewer::ControlSurface() { return controlHost_.get(); }

void THTMLViewer::ShowError(const std::string& message) {
    // An owner's handler replaces the message box entirely.
    if (OnError) {
        OnError(*this, message);
        return;
    }
    // A box that waits for its OK without holding up the caller: errors come from inside
    // layout and mouse handling.
    auto* box = new QMessageBox(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                                decodePageText(message, core_->Document().Encoding), QMessageBox::Ok, this);
    // The box deletes itself when closed; open() is window-modal and returns at once.
    box->setAttribute(Qt::WA_DeleteOnClose);
    DressMessageBox(*box);
    box->open();
}

void THTMLViewer::setViewerCursor(const QCursor& cursor) {
    viewerCursor_ = cursor;
    panel_->setCursor(cursor);
}

// ---- size and arrangement ----

void THTMLViewer::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ApplyBounds();
}

void THTMLViewer::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Lays out only when the core's size differs from the widget's, so a show that follows no
    // resize does no work.
    if (core_->Width() != width() || core_->Height() != height()) ApplyBounds();
}

void THTMLViewer::ApplyBounds() {
    // After a width change the next panel paint must cover the whole panel; while the core is busy
    // this is skipped.
    if (width() != core_->Width() && !core_->Busy()) panel_->PaintBackgroundNextTime();
    {
        // The quiet scope covers only SetBounds: repaint requests raised during layout are
        // swallowed, and the arrange-and-repaint below runs just once afterwards.
        QuietRepaint quiet(*this);
        core_->SetBounds(width(), height());
    }
    ArrangeChildren();
    RepaintPanel();
    // Repaints the frame and the corner between the bars, which the panel does not cover.
    update();
}

void THTMLViewer::ArrangeChildren() {
    const ScrollArrangement& a = core_->Arrangement();
    const int b = a.Border;
    // Negative sizes, from a widget smaller than its border, are clamped to zero.
    const int panelWidth = std::max(0, a.PanelWidth);
    const int panelHeight = std::max(0, a.PanelHeight);
    panel_->setGeometry(b, b, panelWidth, panelHeight);

    verticalBar_->setVisible(a.VerticalNeeded);
    if (a.VerticalNeeded) verticalBar_->setGeometry(b + panelWidth, b, ViewerScrollBarWidth, panelHeight);
    verticalBar_->setPageStep(std::max(1, a.VerticalPage));
    verticalBar_->SetParams(0, core_->DocumentHeight(), panelHeight + 1, VerticalOffset());

    horizontalBar_->setVisible(a.HorizontalNeeded);
    if (a.HorizontalNeeded) horizontalBar_->setGeometry(b, b + panelHeight, panelWidth, ViewerScrollBarWidth);
    {
        // Without the blocker, setting the range and value would emit valueChanged and call
        // HorizontalBarMoved, feeding the offset back into the view. The range ends at the widest
        // line minus the panel width, e.g. 1300 − 500 = 800.
        const QSignalBlocker quiet(horizontalBar_);
        horizontalBar_->setPageStep(std::max(1, a.HorizontalPage));
        horizontalBar_->setRange(0, std::max(0, a.HorizontalMax - panelWidth));
        horizontalBar_->setValue(HorizontalOffset());
    }
}

void THTMLViewer::SyncBarPositions() {
    verticalBar_->SetPosition(VerticalOffset());
    const QSignalBlocker quiet(horizontalBar_);
    horizontalBar_->setValue(HorizontalOffset());
}

void THTMLViewer::RepaintPanel() { panel_->update(); }

// ---- painting ----

TColor THTMLViewer::PanelColour() const { return core_->Document().BackColor; }

TColor THTMLViewer::BorderColour() const {
    const THTMLBorderStyle style = core_->BorderStyle();
    // htSingle always draws the border; htFocused draws it only while the widget has focus.
    // Otherwise the border takes the panel colour and cannot be seen.
    const bool drawn =
        style == THTMLBorderStyle::htSingle || (style == THTMLBorderStyle::htFocused && hasFocus());
    return drawn ? clBtnText : PanelColour();
}

void THTMLViewer::DrawPanel(QPainter& painter, const QRect& clip) {
    TSectionList& document = core_->Document();
    const PixelImage* picture = nullptr;
    // A picture is used only when images are shown, the view is not a print copy and a provider is
    // set.
    if (core_->ViewImages() && !document.View().IsPrintCopy && BackgroundPicture) picture = BackgroundPicture(document);
    PaintPanelBackground(painter, clip, picture, PanelColour(), HorizontalOffset(), VerticalOffset());
    PaintDocument(painter, document, clip, panel_->size(), HorizontalOffset());
    // This painter covers only the panel, so a border colour that differs from the last painted
    // one is fixed by a queued frame redraw.
    if (BorderColour() != paintedBorderColour_) PostBorderRedraw();
    // Restarted here on demand; AnimationTick stops it once the document has no animations.
    if (document.AnimationTimerEnabled && !animationTimer_.isActive()) animationTimer_.start();
}

void THTMLViewer::AnimationTick() {
    TSectionList& document = core_->Document();
    if (!document.AnimationTimerEnabled) {
        animationTimer_.stop();
        return;
    }
    // Only the changed rectangle of each animated picture is repainted on the panel.
    StepAnimations(document, [this](const Rect& r) { panel_->update(r.left, r.top, r.width(), r.height()); });
}

void THTMLViewer::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), QtColour(PanelColour()));
    if (verticalBar_->isVisible() && horizontalBar_->isVisible())
        painter.fillRect(QRect(verticalBar_->x(), horizontalBar_->y(), ViewerScrollBarWidth, ViewerScrollBarWidth),
                         QtColour(clBtnFace));
    // Remembered so DrawPanel can detect a colour change after focus or style changes.
    paintedBorderColour_ = BorderColour();
    if (core_->Arrangement().Border > 0) {
        painter.setPen(QtColour(paintedBorderColour_));
        painter.setBrush(Qt::NoBrush);
        // Uses width() − 1 and height() − 1 so the one-pixel pen stays inside the widget.
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }
}

void THTMLViewer::PostBorderRedraw() {
    // Many posts collapse into one queued redraw until RedrawBorder clears the flag.
    if (borderRedrawPosted_) return;
    borderRedrawPosted_ = true;
    QMetaObject::invokeMethod(this, [this] { RedrawBorder(); }, Qt::QueuedConnection);
}

void THTMLViewer::RedrawBorder() {
    borderRedrawPosted_ = false;
    // Only the frame: the panel and the bars lie inside it and need no repaint.
    QRegion frame(rect());
    // Leaves a one-pixel ring, e.g. a 150×150 rectangle minus its 148×148 interior.
    frame -= QRegion(rect().adjusted(1, 1, -1, -1));
    update(frame);
}

void THTMLViewer::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Redrawn immediately, because an htFocused border appears or disappears with focus.
    RedrawBorder();
}

void THTMLViewer::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    RedrawBorder();
}

// ---- copying ----

void THTMLViewer::CopySelection() { core_->CopySelection(); }

}  // namespace tarnivel
