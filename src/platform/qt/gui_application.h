#pragma once

namespace tarnivel {

// Makes sure a QGuiApplication exists, for programs and tests that have no window of their own
// but measure fonts or use the clipboard. Without a display (neither DISPLAY nor
// WAYLAND_DISPLAY set) it runs on Qt's offscreen platform; a QT_QPA_PLATFORM already set is
// respected. An application the program made itself is used as it is. Call on the main thread.
void ensureGuiApplication();

// Fixes the process's screen colour class from the primary screen's depth (and
// TARNIVEL_COLOUR_BITS), unless it is fixed already. Needs a QGuiApplication.
void initialiseScreenColours();

// True when the environment offers no display to a Qt application.
bool noDisplayAvailable();

}  // namespace tarnivel
