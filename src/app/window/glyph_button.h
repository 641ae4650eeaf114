#pragma once

#include <QToolButton>

class QAction;

namespace tarnivel {

// A flat button showing only its picture; it takes its picture, hint and command from an
// action, so that a menu item can share them.
class GlyphButton : public QToolButton {
    Q_OBJECT
public:
    GlyphButton(const QString& objectName, QAction* action, QWidget* parent);
};

}  // namespace tarnivel
