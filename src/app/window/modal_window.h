#pragma once

class QWidget;

namespace tarnivel {

// Shows a window that is not a dialog (the browser) as a modal one: the other windows take no
// input, and the call returns once the window is hidden again.
void ShowModally(QWidget& window);

}  // namespace tarnivel
