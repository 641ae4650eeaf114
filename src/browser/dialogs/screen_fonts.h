#pragma once

#include <QStringList>

namespace tarnivel {

// The font names a user can pick for the screen: every installed family, and the Windows face
// names pages use ("Times New Roman", "System", 宋体 ...) whose stand-in is installed. Sorted
// without regard to case, each once.
QStringList ScreenFontNames();

}  // namespace tarnivel
