#pragma once

#include <QWidget>

namespace tarnivel {

// The picture shown while the program starts: borderless, centred, 120 by 226 pixels.
class TForm_Splash : public QWidget {
    Q_OBJECT
public:
    static constexpr int Width = 120;
    static constexpr int Height = 226;

    explicit TForm_Splash(QWidget* parent = nullptr);
    // Shows the window and paints it now, before the program goes on starting.
    void ShowNow();

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tarnivel
