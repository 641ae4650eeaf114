#pragma once

#include <vector>

#include <QIcon>
#include <QObject>
#include <QSystemTrayIcon>
#include <QTimer>

namespace tarnivel {

// The notification-area icon: it turns through its pictures while the program runs and shows
// the program's name as its hint. It has no menu and does nothing when clicked. Desktops
// without a notification area simply show none.
class AnimatedTrayIcon : public QObject {
    Q_OBJECT
public:
    AnimatedTrayIcon(std::vector<QIcon> frames, const QString& hint, QObject* parent);
    void Show();
    QString Hint() const { return icon_.toolTip(); }

private:
    QSystemTrayIcon icon_;
    std::vector<QIcon> frames_;
    QTimer timer_;
    std::size_t frame_ = 0;
};

}  // namespace tarnivel
