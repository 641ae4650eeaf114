#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace tarnivel {

// The workbench's modal message box: `flags` are NoticeFlags (icon, buttons, default button).
// A caption that is empty once trimmed becomes "提示信息". The box belongs to the active
// window, or to `owner` when none is active. Returns the button pressed.
QMessageBox::StandardButton ShowNotice(QWidget* owner, const QString& text, const QString& caption, int flags);

// What the program shows for a failure nobody else handles: the failure's own message under the
// application's title, with the stop icon.
void ShowFailure(QWidget* owner, const QString& message);

}  // namespace tarnivel
