/*
 * Turns the platform's classic system colours into Qt colours and a palette for form controls.
 * qtColourOf reduces a colour to plain red, green and blue first. classicControlPalette starts
 * from the application's palette and overwrites only the roles controls draw with, so any role not
 * set here keeps the desktop's value.
 */
#include "platform/qt/classic_palette.h"

#include <QGuiApplication>

namespace tarnivel {

QColor qtColourOf(TColor colour) {
    const TColor plain = resolveColour(colour);
    return QColor(redOf(plain), greenOf(plain), blueOf(plain));
}

QPalette classicControlPalette() {
    QPalette palette = QGuiApplication::palette();
    const QColor face = qtColourOf(clBtnFace);
    // The full set is written only for the active and inactive groups; Disabled keeps the
    // desktop's greyed text and gets only the face colours below, so disabled controls stand on
    // the same grey.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, face);
        palette.setColor(group, QPalette::Button, face);
        palette.setColor(group, QPalette::WindowText, qtColourOf(clWindowText));
        palette.setColor(group, QPalette::ButtonText, qtColourOf(clBtnText));
        palette.setColor(group, QPalette::Base, qtColourOf(clWindow));
        palette.setColor(group, QPalette::Text, qtColourOf(clWindowText));
        palette.setColor(group, QPalette::Highlight, qtColourOf(clHighlight));
        // Selected text takes the edit-field colour, so it reads as light on the selection colour.
        palette.setColor(group, QPalette::HighlightedText, qtColourOf(clWindow));
        palette.setColor(group, QPalette::Light, qtColourOf(clBtnHighlight));
        palette.setColor(group, QPalette::Dark, qtColourOf(clBtnShadow));
        palette.setColor(group, QPalette::Mid, qtColourOf(clBtnShadow));
    }
    palette.setColor(QPalette::Disabled, QPalette::Window, face);
    palette.setColor(QPalette::Disabled, QPalette::Button, face);
    return palette;
}

}  // namespace tarnivel
