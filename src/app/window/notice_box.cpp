#include "app/window/notice_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>

#include "app/notice.h"
#include "app/window/window_texts.h"

namespace tarnivel {
namespace {

QWidget* BoxOwner(QWidget* owner) {
    QWidget* active = QApplication::activeModalWidget();
    if (!active) active = QApplication::activeWindow();
    return active ? active : owner;
}

// The buttons speak the window's language.
void NameButtons(QMessageBox& box) {
    if (QAbstractButton* b = box.button(QMessageBox::Ok)) b->setText(QStringLiteral("确定"));
    if (QAbstractButton* b = box.button(QMessageBox::Yes)) b->setText(QStringLiteral("是(&Y)"));
    if (QAbstractButton* b = box.button(QMessageBox::No)) b->setText(QStringLiteral("否(&N)"));
}

}  // namespace

QMessageBox::StandardButton ShowNotice(QWidget* owner, const QString& text, const QString& caption, int flags) {
    QString title = caption.trimmed();
    if (title.isEmpty()) title = QString::fromUtf8(texts::CaptionInformation);
    QMessageBox::Icon icon = QMessageBox::NoIcon;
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
    NameButtons(box);
    const int answer = box.exec();
    if (yesNo && answer != QMessageBox::Yes) return QMessageBox::No;  // closing the box says no
    return static_cast<QMessageBox::StandardButton>(answer);
}

void ShowFailure(QWidget* owner, const QString& message) {
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), message, QMessageBox::Ok,
                    BoxOwner(owner));
    NameButtons(box);
    box.exec();
}

}  // namespace tarnivel
