#pragma once

class QMessageBox;

namespace tarnivel {

// Gives a message box the program's own button texts ("确定", "取消", "是(&Y)", "否(&N)"),
// whatever Qt's translations hold, and room for its whole caption: a short message would
// otherwise leave a box too narrow for the title bar to show the caption.
void DressMessageBox(QMessageBox& box);

}  // namespace tarnivel
