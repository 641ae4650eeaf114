/*
 * Makes sure the process has a QGuiApplication for font measuring and the clipboard, creating it
 * at most once and choosing Qt's offscreen platform when no display can be reached. Whether the
 * application is found or made, the screen colour class is then set from the primary screen.
 */
#include "platform/qt/gui_application.h"

#include <memory>

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include "platform/display_colours.h"

namespace tarnivel {

bool noDisplayAvailable() {
    return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void initialiseScreenColours() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen a depth of 32 is assumed.
    InitialiseDisplayColours(screen ? screen->depth() : 32);
}

void ensureGuiApplication() {
    // A core application that is not a QGuiApplication is left as it is, and no colours are set.
    if (QCoreApplication::instance()) {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) initialiseScreenColours();
        return;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && noDisplayAvailable()) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    }
    // Qt keeps references to the arguments for the application's life.
    static int argc = 1;
    static char name[] = "tarnivel";
    static char* argv[] = {name, nullptr};
    // The function-local static is made only once; the unique_ptr destroys the application at
    // process exit.
    static std::unique_ptr<QGuiApplication> application = std::make_unique<QGuiApplication>(argc, argv);
    initialiseScreenColours();
}

}  // namespace tarnivel
