/*
 * Builds the check-box and radio-button child controls on Qt widgets. Each control wraps a widget
 * subclass that paints only the style's indicator, stretched to the area the page gave it, and
 * treats any click inside the widget as a click on the button. Both controls forward Qt's toggled
 * and clicked signals to raiseChange and raiseClick, and both set their state while a Setting of
 * the control is held. The radio button sits on a panel filled with the control's background
 * colour and is resized to that panel whenever the control's bounds or client size change.
 */
#include "platform/qt/qt_check_controls.h"

#include <algorithm>

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include "platform/qt/classic_palette.h"

namespace tarnivel {

namespace {

// The platform's check mark fills the whole small window, as the page sized it, instead of
// keeping the style's own indicator size (which may be a pixel larger and lose its edge).
template <class Button>
void paintIndicator(Button& button, QStyle::PrimitiveElement element, QRect square) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.rect = square;
    // Only on or off: a partially checked box is not checked, so it is drawn as off.
    option.state |= button.isChecked() ? QStyle::State_On : QStyle::State_Off;
    if (button.isDown()) option.state |= QStyle::State_Sunken;
    // The painter draws on the button itself, so it can only be made inside the button's paint
    // event, which is where both callers use it.
    QPainter painter(&button);
    button.style()->drawPrimitive(element, &option, &painter, &button);
}

class SquareCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void paintEvent(QPaintEvent*) override { paintIndicator(*this, QStyle::PE_IndicatorCheckBox, rect()); }
    // The whole widget is the click target, not only the style's indicator area.
    bool hitButton(const QPoint& point) const override { return rect().contains(point); }
};

// A radio button that a click only ever checks, as radio buttons do; it stands alone on its
// panel, so Qt's own grouping of siblings does not apply.
class CheckingRadioButton : public QRadioButton {
public:
    explicit CheckingRadioButton(QWidget* parent) : QRadioButton(parent) { setAutoExclusive(false); }

protected:
    // Clicking a checked button leaves it checked instead of clearing it; only setChecked(false)
    // clears it.
    void nextCheckState() override { setChecked(true); }
    void paintEvent(QPaintEvent*) override {
        // The indicator is a square as wide as the shorter side, at the top left: a 20 by 14
        // widget draws it at 14 by 14.
        const int side = std::min(width(), height());
        paintIndicator(*this, QStyle::PE_IndicatorRadioButton, QRect(0, 0, side, side));
    }
    bool hitButton(const QPoint& point) const override { return rect().contains(point); }
};

}  // namespace

// ---- check boxes ----

QtCheckBoxControl::QtCheckBoxControl(QWidget& surface)
    : QtChildControl(ChildControlKind::CheckBox, new SquareCheckBox(&surface), nullptr) {
    QCheckBox* check = box();
    // toggled also fires when setChecked changes the state from code, so raiseChange runs then
    // too; clicked fires only for user clicks.
    QObject::connect(check, &QCheckBox::toggled, context(), [this] { raiseChange(); });
    QObject::connect(check, &QCheckBox::clicked, context(), [this] { raiseClick(); });
}

QCheckBox* QtCheckBoxControl::box() const { return static_cast<QCheckBox*>(window()); }

void QtCheckBoxControl::setChecked(bool checked) {
    if (QCheckBox* check = box()) {
        const Setting setting(*this);
        check->setChecked(checked);
    }
}

bool QtCheckBoxControl::checked() const {
    const QCheckBox* check = box();
    return check && check->isChecked();
}

// ---- radio buttons ----

QtRadioButtonControl::Parts QtRadioButtonControl::makeParts(QWidget& surface) {
    // The panel is a child of the surface and the button a child of the panel, so Qt deletes both
    // along with the surface.
    auto* panel = new QWidget(&surface);
    return {panel, new CheckingRadioButton(panel)};
}

// Delegating lets both parts exist before the base constructor and button_ receive them.
QtRadioButtonControl::QtRadioButtonControl(QWidget& surface) : QtRadioButtonControl(makeParts(surface)) {}

// The keys go to the button, which is what takes the focus.
QtRadioButtonControl::QtRadioButtonControl(Parts parts)
    : QtChildControl(ChildControlKind::RadioButton, parts.panel, parts.button), button_(parts.button) {
    QPalette palette = parts.panel->palette();
    // The panel paints its own background in background_'s colour; setAutoFillBackground is what
    // makes that Window colour show.
    palette.setColor(QPalette::Window, qtColourOf(background_));
    parts.panel->setPalette(palette);
    parts.panel->setAutoFillBackground(true);
    QObject::connect(parts.button, &QRadioButton::toggled, context(), [this] { raiseChange(); });
    QObject::connect(parts.button, &QRadioButton::clicked, context(), [this] { raiseClick(); });
}

QRadioButton* QtRadioButtonControl::button() const { return button_; }

void QtRadioButtonControl::setBounds(const Rect& bounds) {
    QtChildControl::setBounds(bounds);
    fitButton();
}

void QtRadioButtonControl::setClientSize(int width, int height) {
    QtChildControl::setClientSize(width, height);
    fitButton();
}

void QtRadioButtonControl::fitButton() {
    // The button covers the whole panel, so its indicator and hit area follow the panel's size.
    if (QWidget* board = panel(); board && button_) button_->setGeometry(0, 0, board->width(), board->height());
}

void QtRadioButtonControl::setBackgroundColour(TColor colour) {
    QWidget* board = panel();
    // Nothing changes when there is no panel or the colour equals the current one.
    if (!board || colour == background_) return;
    background_ = colour;
    QPalette palette = board->palette();
    palette.setColor(QPalette::Window, qtColourOf(colour));
    board->setPalette(palette);
}

void QtRadioButtonControl::setChecked(bool checked) {
    if (QRadioButton* radio = button()) {
        const Setting setting(*this);
        radio->setChecked(checked);
    }
}

bool QtRadioButtonControl::checked() const {
    const QRadioButton* radio = button();
    return radio && radio->isChecked();
}

}  // namespace tarnivel
