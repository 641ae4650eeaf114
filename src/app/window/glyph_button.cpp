/*
 * Configures a flat tool button that mirrors its default action's icon, hint, command and enabled
 * state, sized 30 by 30 and never taking keyboard focus.
 */
#include "app/window/glyph_button.h"

#include <QAction>

namespace tarnivel {

GlyphButton::GlyphButton(const QString& objectName, QAction* action, QWidget* parent) : QToolButton(parent) {
    setObjectName(objectName);
    setDefaultAction(action);
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(24, 24));
    setFixedSize(30, 30);
    setFocusPolicy(Qt::NoFocus);
}

}  // namespace tarnivel
