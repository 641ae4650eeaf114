// tarnivel: the conversion workbench, or with --browse the built-in browser alone.
#include <iostream>
#include <string>
#include <vector>

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <QStyleFactory>

#include "app/start_arguments.h"
#include "app/window/application_windows.h"
#include "app/window/pictures.h"
#include "app/window/window_texts.h"

// Fontconfig and Qt keep allocations until the process ends; our own code stays checked.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:libQt6Core\n"
           "leak:libQt6Gui\n"
           "leak:libQt6Widgets\n"
           "leak:libglib\n"
           "leak:libdbus\n";
}

namespace {

// The platform's own remarks (an unset XDG_RUNTIME_DIR and the like) are no business of the
// user's; real failures reach the user in the windows.
void QuietPlatformMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::cerr << "tarnivel: " << message.toStdString() << '\n';
        std::abort();
    }
}

}  // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(QuietPlatformMessages);
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setApplicationName(QString::fromUtf8(tarnivel::texts::ApplicationTitle));
    QGuiApplication::setDesktopFileName(QStringLiteral("tarnivel"));
    QApplication::setWindowIcon(tarnivel::ProgramIcon());

    // Qt has taken its own options out of the arguments by now.
    std::vector<std::string> arguments;
    const QStringList given = QApplication::arguments();
    for (qsizetype i = 1; i < given.size(); ++i) arguments.push_back(QFile::encodeName(given[i]).toStdString());
    std::string error;
    const std::optional<tarnivel::StartArguments> start = tarnivel::ParseStartArguments(arguments, error);
    if (!start) {
        std::cerr << "tarnivel: " << error << '\n' << tarnivel::StartUsage;
        return 2;
    }
    if (start->Help) {
        std::cout << tarnivel::StartUsage
                  << "Opens the conversion workbench, with FILE in its list of pages to convert;\n"
                     "with --browse, opens the built-in browser showing FILE instead.\n";
        return 0;
    }
    if (start->Browse) return tarnivel::RunBrowser(start->File);
    return tarnivel::RunWorkbench(start->File);
}
