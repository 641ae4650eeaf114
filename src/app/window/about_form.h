#pragma once

#include <QDialog>

class QPushButton;

namespace tarnivel {

// The about window: the program's picture with its name and version, closed by its button.
class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget* parent);

private:
    void CoolButton1Click();

    QPushButton* CoolButton1;
};

}  // namespace tarnivel
