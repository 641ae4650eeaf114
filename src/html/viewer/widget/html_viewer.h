#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QPoint>
#include <QPrinter>
#include <QTimer>
#include <QWidget>

#include "html/viewer/core/viewer_core.h"
#include "html/viewer/widget/document_print_job.h"
#include "platform/colour.h"
#include "platform/pixel_image.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_clipboard.h"

class QKeyEvent;
class QWheelEvent;
class QScrollBar;

namespace tarnivel {

class InlineControl;
class QtChildControlHost;
class T32ScrollBar;
struct TUrlTarget;
class TPaintPanel;

// The HTML viewer on screen: the windowless ViewerCore inside a bordered frame with a paint
// panel and two scroll bars. It paints the document, scrolls it by keys, bars, wheel and drag,
// selects text with the mouse and follows links. Everything about the document itself (loading,
// history, search, the events) is the core's; reach it through core().
class THTMLViewer : public QWidget, private ViewerEvents {
    Q_OBJECT
public:
    explicit THTMLViewer(QWidget* parent = nullptr);
    ~THTMLViewer() override;

    static constexpr int ViewerHorizontalStep = 15;  // a line of the horizontal bar and the arrows
    static constexpr int AutoScrollInterval = 100;   // milliseconds between auto-scroll steps
    static constexpr int AutoScrollFarDistance = 15; // beyond this the drag scrolls faster
    static constexpr int AutoScrollFarLines = 8;
    static constexpr int WheelLines = 3;             // lines per notch of the wheel

    ViewerCore& core();
    const ViewerCore& core() const;

    // The surface the document is drawn on; form controls are its children.
    QWidget* paintPanel() const;
    T32ScrollBar* verticalScrollBar() const { return verticalBar_; }
    QScrollBar* horizontalScrollBar() const { return horizontalBar_; }
    // The canvas the document is measured with (and hit-tested on).
    Canvas& measuringCanvas() { return measuringCanvas_; }

    // ---- the view ----
    int VerticalOffset() const;
    // Clamped to the document; nothing happens when the clamped value is the current one.
    void SetVerticalOffset(int y);
    int HorizontalOffset() const;
    void SetHorizontalOffset(int x);

    // Puts the whole selection on the system clipboard as plain text; nothing without one.
    void CopySelection();

    // ---- what the owner may add ----
    // Keys the viewer does not use itself (everything but the paging and arrow keys).
    std::function<void(THTMLViewer& sender, QKeyEvent& event)> OnKeyDown;
    // The document's background picture when one is loaded and pictures are shown; tiled in
    // document coordinates behind the text. Without it the background colour is used.
    std::function<const PixelImage*(TSectionList& document)> BackgroundPicture;

    // Errors met while handling the user's input (a link to a page that cannot be loaded, a
    // section of the document that could not be laid out). Without a handler a message box
    // shows the message.
    std::function<void(THTMLViewer& sender, const std::string& message)> OnError;

    // The cursor over text (an I-beam unless changed); over links the hand cursor (hand_cursor.h) shows.
    void setViewerCursor(const QCursor& cursor);

    // ---- printing ----
    // Prints pages first to last (from 1; 1 and 9999 for all) of the document on Printer(),
    // within the core's print margins. Raises EPrinter (printer_error.h) with a message for the
    // user, such as "Printer selected is not valid".
    PrintOutcome PrintDocument(int first, int last);
    // Each printed page's header and footer bands, on the page's canvas in screen pixels.
    using TPrintPageEvent =
        std::function<void(THTMLViewer& sender, Canvas& canvas, int numPage, int w, int h, bool& stopPrinting)>;
    TPrintPageEvent OnPrintHeader;
    TPrintPageEvent OnPrintFooter;
    // The printer jobs go to; not owned, it must outlive its use here. None (the default) selects
    // the viewer's own printer, the system's default one.
    void SetPrinter(QPrinter* printer) { printer_ = printer; }
    QPrinter& Printer();

    // ---- used by the paint panel ----
    // Paints the part `clip` of the panel onto `painter`, which draws in panel coordinates.
    void DrawPanel(QPainter& painter, const QRect& clip);
    void PanelMousePress(QMouseEvent& event);
    void PanelMouseMove(QMouseEvent& event);
    void PanelMouseRelease(QMouseEvent& event);
    void PanelDoubleClick(QMouseEvent& event);
    void PanelWheel(QWheelEvent& event);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // While alive, the core's requests to repaint are left to the caller, which paints in its
    // own way (a one-line scroll moves pixels instead).
    class QuietRepaint {
    public:
        explicit QuietRepaint(THTMLViewer& viewer) : viewer_(viewer) { ++viewer_.quietRepaints_; }
        ~QuietRepaint() { --viewer_.quietRepaints_; }
        QuietRepaint(const QuietRepaint&) = delete;
        QuietRepaint& operator=(const QuietRepaint&) = delete;

    private:
        THTMLViewer& viewer_;
    };

    void ApplyBounds();
    // Places the panel and the bars as the core arranged them and gives the bars their values.
    void ArrangeChildren();
    void SyncBarPositions();
    void RepaintPanel();
    // Vertical moves of keys and bars: clamped; a move of exactly one line moves the pixels
    // already shown and paints only the strip uncovered.
    void ScrollVerticallyTo(int y);
    int MaxVerticalOffset() const;
    void VerticalBarAction(int action);
    void HorizontalBarMoved(int value);
    // What the core asks of its window.
    void RepaintRequested() override;
    void WaitCursorShown(bool shown) override;
    void SubmissionPosted() override;
    void ShowError(const std::string& message) override;
    ChildControlHost* ControlSurface() override;
    void PostBorderRedraw();
    void RedrawBorder();
    TColor BorderColour() const;
    TColor PanelColour() const;

    // Mouse selection and links.
    void ExtendSelectionTo(QPoint point);
    void UpdateHotSpot(QPoint point);
    void StartAutoScroll();
    void AutoScrollStep();
    void StopAutoScroll();
    // A tick of the animation timer: steps the document's animated pictures; the timer stops
    // when the document has none and starts again when a paint finds some.
    void AnimationTick();
    // Hit tests in panel coordinates.
    int PositionAtPanelPoint(QPoint point, int* caretY = nullptr);
    bool HotSpotAt(QPoint point, TUrlTarget& link, InlineControl*& control);

    QtCanvas measuringCanvas_;
    QtClipboard clipboard_;
    std::unique_ptr<ViewerCore> core_;
    TPaintPanel* panel_ = nullptr;
    // The document's form controls are widgets on the panel; keys they pass on come here.
    std::unique_ptr<QtChildControlHost> controlHost_;
    T32ScrollBar* verticalBar_ = nullptr;
    QScrollBar* horizontalBar_ = nullptr;
    QCursor viewerCursor_;

    // The selection drag.
    bool pressHadFocus_ = false;  // the viewer had the focus at the last press
    bool buttonDown_ = false;     // the left button went down on this viewer
    bool linkClick_ = false;      // a hot-spot click is being handled
    bool autoScrolling_ = false;
    bool leftHeld_ = false;
    QPoint lastMousePoint_;  // in panel coordinates
    QTimer autoScrollTimer_;
    QTimer animationTimer_;

    int quietRepaints_ = 0;  // while positive, the core's repaint requests are ours to handle
    bool borderRedrawPosted_ = false;
    TColor paintedBorderColour_ = 0xFFFFFFFFu;

    QPrinter* printer_ = nullptr;
    std::unique_ptr<QPrinter> ownPrinter_;  // made on first need
};

}  // namespace tarnivel
