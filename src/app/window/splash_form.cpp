/*
 * Builds the start-up splash window: a frameless, always-on-top widget of fixed size that sits
 * centred in the primary screen's available area. Its whole face is the "splash" picture,
 * stretched to the widget's rectangle.
 */
#include "app/window/splash_form.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "app/window/pictures.h"
#include "app/window/window_texts.h"

namespace tarnivel {

TForm_Splash::TForm_Splash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("Form_Splash"));
    setWindowTitle(QString::fromUtf8(texts::SplashCaption));
    setFixedSize(Width, Height);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TForm_Splash::ShowNow() {
    show();
    // repaint paints at once rather than queuing, so the picture is drawn before events are
    // processed.
    repaint();
    // Let the window system map and draw the window before the long start-up work.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TForm_Splash::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(rect(), Picture(QStringLiteral("splash")));
}

}  // namespace tarnivel
