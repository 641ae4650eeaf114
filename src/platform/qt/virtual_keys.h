#pragma once

namespace tarnivel {

// Keys as the document's controls and the viewer count them (the codes of child_control.h:
// Enter 13, Page Up 33 ...), translated from and to Qt's key numbers.

// The key code of a Qt key; 0 for a key that has none (a dead key, a media key...).
int virtualKeyFor(int qtKey);

// The Qt key of a key code; 0 when Qt has no such key.
int qtKeyFor(int virtualKey);

}  // namespace tarnivel
