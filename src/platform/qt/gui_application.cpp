#include "platform/qt/gui_application.h"

#include <memory>

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>

namespace tarnivel {

bool noDisplayAvailable() {
    return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void ensureGuiApplication() {
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && noDisplayAvailable()) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    }
    // Qt keeps references to the arguments for the application's life.
    static int argc = 1;
    static char name[] = "tarnivel";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QGuiApplication> application = std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace tarnivel
