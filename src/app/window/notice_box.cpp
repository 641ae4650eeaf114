/*
 * Builds the workbench's modal message boxes. ShowNotice turns the flag bits into an icon, buttons
 * and a default button, while ShowFailure shows a critical box titled with the application name.
 * Both parent the box through BoxOwner and style it with DressMessageBox before exec blocks.
 */
#include "app/window/notice_box.h"

#include <QApplication>
#include <QCoreApplication>

#include "app/conversion/notice.h"
#include "app/window/window_texts.h"
#include "platform/qt/message_box_look.h"

namespace tarnivel {
namespace {

// Prefers the active modal widget, then the active window, then the given owner, so that a box
// raised while the browser is modal stays above it.
QWidget* BoxOwner(QWidget* owner) {
    QWidget* active = QApplication::activeModalWidget();
    if (!active) active = QApplication::activeWindow();
    return active ? active : owner;
}

}  // namespace

QMessageBox::StandardButton ShowNotice(QWidget* owner, const QString& text, const QString& caption, int flags) {
    QString title = caption.trimmed();
    if (title.isEmpty()) title = QString::fromUtf8(texts::CaptionInformation);
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Only the icon bits are examined; an unknown or zero value gives a box with no icon.
    switch (flags & NoticeIconMask) {
        case NoticeQuestion: icon = QMessageBox::Question; break;
        case NoticeWarning: icon = QMessageBox::Warning; break;
        case NoticeInformation: icon = QMessageBox::Information; break;
        default: break;
    }
    const bool yesNo = (flags & NoticeYesNo) != 0;
    QMessageBox box(icon, title, text, yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    BoxOwner(owner));
    if (yesNo) box.setDefaultButton((flags & NoticeDefaultSecond) ? QMessageBox::No : QMessageBox::Yes);
    DressMessageBox(box);
    const int answer = box.exec();
    if (yesNo && answer != QMessageBox::Yes) return QMessageBox::No;  // closing the box says no
    return static_cast<QMessageBox::StandardButton>(answer);
}

void ShowFailure(QWidget* owner, const QString& message) {
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), message, QMessageBox::Ok,
                    BoxOwner(owner));
    DressMessageBox(box);
    box.exec();
}

}  // namespace tarnivel
