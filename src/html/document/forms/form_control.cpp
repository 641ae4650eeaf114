/*
 * Provides the base of every form control. It holds the document, the form, VALUE and NAME, and
 * owns the child window that shows the control. CreateWindow makes that window on the document's
 * control surface, or a HeadlessControl when there is no surface. It parks the window at HiddenTop
 * and routes its click and key events to the virtual handlers. Subclasses then size the window
 * through the clamped resize helpers, the text section places or hides it, and printed pictures
 * are drawn from its bounds and font.
 */
#include "html/document/forms/form_control.h"

#include "html/document/forms/form_print_picture.h"
#include "html/document/model/coordinate_limits.h"
#include "html/document/model/section_list.h"
#include "platform/headless_controls.h"

namespace tarnivel {

namespace {

constexpr int ControlFontPoints = 10;

// Only ASCII a to z are folded. Every other byte, including those of multi-byte encodings, must
// match exactly.
char upperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

TFormControlObj::TFormControlObj(TSectionList& document, ThtmlForm& form, const ControlAttributes& attributes)
    : Document(document), Form(form), Value(attributes.Value), Name(attributes.Name) {}

// Destroying the window takes it off the viewer's surface.
TFormControlObj::~TFormControlObj() = default;

// The size is 0 without a window. clampCoordinate keeps the size within the document's coordinate
// bound.
int TFormControlObj::Width() const { return window_ ? clampCoordinate(window_->bounds().width()) : 0; }

int TFormControlObj::Height() const { return window_ ? clampCoordinate(window_->bounds().height()) : 0; }

void TFormControlObj::PlaceWindow(int x, int y) {
    if (!window_) return;
    const Rect now = window_->bounds();
    // Only the position changes; the current width and height are kept.
    window_->setBounds({x, y, x + now.width(), y + now.height()});
    window_->show();
    Shown = true;
}

void TFormControlObj::HideWindow() {
    if (window_) window_->hide();
}

ChildControl& TFormControlObj::CreateWindow(ChildControlKind kind, int width, int height) {
    // With no surface or a failed createControl, the HeadlessControl fallback means WindowControl
    // is non-null after this call. Subclasses rely on that and call it unchecked.
    ChildControlHost* surface = Document.Host().ControlSurface();
    window_ = surface ? surface->createControl(kind, Document.Encoding) : nullptr;
    if (!window_) window_ = std::make_unique<HeadlessControl>(kind);
    window_->setBounds({0, HiddenTop, width, HiddenTop + height});
    ChildControlEvents events;
    // The handlers capture this and call the virtual hooks, so subclasses see clicks and keys
    // through WindowClicked and WindowKeyDown.
    events.click = [this] { WindowClicked(); };
    events.keyDown = [this](int key) { WindowKeyDown(key); };
    window_->setEvents(std::move(events));
    return *window_;
}

namespace {
// A negative extent becomes 0, so -5 gives 0, and a large one is held to the coordinate bound.
int windowExtent(long long v) { return clampCoordinate(v < 0 ? 0 : v); }
}  // namespace

void TFormControlObj::ResizeWindow(long long width, long long height) {
    if (!window_) return;
    const Rect now = window_->bounds();
    // The left and top stay where they are; only the extent changes.
    window_->setBounds({now.left, now.top, now.left + windowExtent(width), now.top + windowExtent(height)});
}

void TFormControlObj::ResizeClient(long long width, long long height) {
    if (window_) window_->setClientSize(windowExtent(width), windowExtent(height));
}

TFormControlObj::Letter TFormControlObj::MeasureInWindowFont(Canvas& canvas) const {
    // Without a window, the measure uses the default control font.
    canvas.selectFont(window_ ? window_->font() : DefaultControlFont());
    const TextMetrics metrics = canvas.textMetrics();
    // The width of "A" serves edits as the width of one character.
    return {canvas.textExtent("A"), metrics.height, metrics.ascent};
}

void TFormControlObj::DrawPrintedRows(Canvas& canvas, int x, int y, int rows,
                                      const std::function<std::string(int)>& rowText) const {
    const int width = Width();
    const int height = Height();
    DrawControlBox(canvas, x, y, width, height, true);
    const Letter a = MeasureInWindowFont(canvas);
    // The text area is inset 4 on the left and top, with its right and bottom edges at width - 8
    // and height - 8.
    const Rect clip{x + 4, y + 4, x + width - 8, y + height - 8};
    for (int i = 0; i < rows; ++i) {
        // The top is computed in long long so that large row counts cannot overflow. Rows stop
        // once a top reaches the clip's bottom.
        const long long top = y + 4 + static_cast<long long>(i) * a.height;
        if (top >= clip.bottom) break;
        DrawTextClipped(canvas, clip, x + 4, static_cast<int>(top), a.ascent, rowText(i));
    }
}

FontDescription TFormControlObj::DefaultControlFont() const {
    FontDescription font;
    font.face = "MS Sans Serif";
    font.sizePoints = 8;
    // Captions are the page's bytes: measured in another encoding they would size the button wrong.
    font.encoding = Document.Encoding;
    return font;
}

FontDescription TFormControlObj::FixedControlFont() const {
    FontDescription font;
    font.face = Document.DefaultFixedFace;
    font.sizePoints = ControlFontPoints;
    // Unlike the default font, this one also carries the document's character set.
    font.charSet = Document.CharSet;
    font.encoding = Document.Encoding;
    return font;
}

bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
    // Names of different lengths never match.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (upperAscii(a[i]) != upperAscii(b[i])) return false;
    return true;
}

}  // namespace tarnivel
