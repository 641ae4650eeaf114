#include "platform/qt/qt_child_control.h"

#include <algorithm>

#include <QEvent>
#include <QKeyEvent>

#include "platform/qt/classic_palette.h"
#include "platform/qt/font_mapping.h"
#include "platform/qt/page_text.h"
#include "platform/qt/virtual_keys.h"

namespace tarnivel {

namespace {

// Fonts of controls are screen fonts.
constexpr int ScreenPixelsPerInch = 96;

int windowExtent(int v) { return std::clamp(v, 0, QWIDGETSIZE_MAX); }

}  // namespace

// Sees every key the input widget is given before the widget itself does.
class QtChildControl::KeyReporter : public QObject {
public:
    explicit KeyReporter(QtChildControl& control) : control_(control) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || watched != control_.input_) return false;
        const int key = virtualKeyFor(static_cast<QKeyEvent*>(event)->key());
        // A copy: the handler may destroy the control, and this reporter with it.
        const auto report = control_.events_.keyDown;
        if (key != 0 && report) report(key);
        // The widget handles the key here and now, and a key it leaves does not travel on to
        // the viewer, as keys of a child window never reach its parent: the viewer gets only the
        // paging keys the form passes on.
        QPointer<QObject> target(watched);
        if (target) static_cast<QObject*>(target)->event(event);
        event->accept();
        return true;
    }

private:
    QtChildControl& control_;
};

QtChildControl::QtChildControl(ChildControlKind kind, QWidget* window, QWidget* input)
    : kind_(kind), window_(window), input_(input ? input : window), context_(std::make_unique<KeyReporter>(*this)) {
    window->hide();
    window->setPalette(classicControlPalette());
    input_->installEventFilter(context_.get());
}

QString QtChildControl::decoded(std::string_view bytes) const { return decodePageText(bytes, encoding_); }

std::string QtChildControl::encoded(const QString& text) const { return encodePageText(text, encoding_); }

void QtChildControl::countIn(std::shared_ptr<int> count) {
    if (count_) --*count_;
    count_ = std::move(count);
    if (count_) ++*count_;
}

QtChildControl::~QtChildControl() {
    if (count_) --*count_;
    // The reporter goes first: from now on the window tells this control nothing.
    context_.reset();
    if (window_) {
        window_->hide();
        window_->deleteLater();
    }
}

void QtChildControl::setBounds(const Rect& bounds) {
    if (!window_) return;
    window_->setGeometry(bounds.left, bounds.top, windowExtent(bounds.width()), windowExtent(bounds.height()));
}

Rect QtChildControl::bounds() const {
    if (!window_) return {};
    const QRect g = window_->geometry();
    return {g.x(), g.y(), g.x() + g.width(), g.y() + g.height()};
}

void QtChildControl::setClientSize(int width, int height) {
    if (!window_) return;
    const QSize frame = frameExtent();
    window_->resize(windowExtent(std::max(0, width) + frame.width()),
                    windowExtent(std::max(0, height) + frame.height()));
}

void QtChildControl::show() {
    if (window_) window_->show();
}

void QtChildControl::hide() {
    if (window_) window_->hide();
}

bool QtChildControl::isVisible() const { return window_ && !window_->isHidden(); }

void QtChildControl::setFont(const FontDescription& font) {
    font_ = font;
    if (window_) window_->setFont(qtFontFor(font, ScreenPixelsPerInch));
}

void QtChildControl::repaint() {
    // Asked for while the surface paints: only scheduled, never painted within that paint.
    if (input_) input_->update();
    if (window_ && window_ != input_) window_->update();
}

// The handlers run from copies, since they may destroy this control.
void QtChildControl::raiseClick() const {
    const auto handler = events_.click;
    if (handler) handler();
}

void QtChildControl::raiseChange() const {
    if (setting_) return;
    const auto handler = events_.change;
    if (handler) handler();
}

}  // namespace tarnivel
