#pragma once

#include <QColor>
#include <QPushButton>

namespace tarnivel {

// A push button whose face is a vertical colour gradient with a rounded frame; it darkens
// while pressed and lightens under the mouse.
class GradientButton : public QPushButton {
    Q_OBJECT
public:
    GradientButton(const QString& objectName, const QString& caption, const QString& hint, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tarnivel
