#pragma once

#include <QCheckBox>
#include <QRadioButton>

#include "platform/qt/qt_child_control.h"

namespace tarnivel {

// A check box without a caption.
class QtCheckBoxControl : public QtChildControl {
public:
    explicit QtCheckBoxControl(QWidget& surface);

    void setChecked(bool checked) override;
    bool checked() const override;

    QCheckBox* box() const;
};

// A radio button on a small panel of its own. The panel has the classic button face until the
// document gives it the colour of the table cell it stands in. A click on a checked button
// leaves it checked; the form unchecks the others of its group.
class QtRadioButtonControl : public QtChildControl {
public:
    explicit QtRadioButtonControl(QWidget& surface);

    // The button fills its panel.
    void setBounds(const Rect& bounds) override;
    void setClientSize(int width, int height) override;
    void setBackgroundColour(TColor colour) override;
    void setChecked(bool checked) override;
    bool checked() const override;

    QWidget* panel() const { return window(); }
    QRadioButton* button() const;

private:
    struct Parts {
        QWidget* panel;
        QRadioButton* button;
    };
    static Parts makeParts(QWidget& surface);
    explicit QtRadioButtonControl(Parts parts);
    void fitButton();

    QPointer<QRadioButton> button_;
    TColor background_ = clBtnFace;
};

}  // namespace tarnivel
