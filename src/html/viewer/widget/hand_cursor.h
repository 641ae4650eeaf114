#pragma once

#include <QCursor>

namespace tarnivel {

// The viewer's link cursor: a white hand with a black outline pointing up with its index
// finger, whose tip is the hot spot. Drawn here, made once.
const QCursor& HandCursor();

// Whether `cursor` is the hand cursor.
bool IsHandCursor(const QCursor& cursor);

}  // namespace tarnivel
