// tarnivel: the conversion workbench, or with --browse the built-in browser alone.
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <QStyleFactory>

#include "app/startup/display_requirement.h"
#include "app/startup/start_arguments.h"
#include "app/window/application_windows.h"
#include "app/window/pictures.h"
#include "app/window/program_environment.h"
#include "app/window/window_texts.h"

#ifndef TARNIVEL_VERSION
#define TARNIVEL_VERSION "0.0.0"
#endif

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

// True until the windowing system is open: a fatal message then means it could not be.
bool starting = true;
// The windowing system's own account of why it could not connect, kept for that message.
std::optional<std::string> platformReason;

std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

[[noreturn]] void CannotOpenDisplay(const std::string& reason) {
    std::cerr << "tarnivel: cannot open the display (" << reason << ")" << std::endl;
    std::_Exit(1);
}

// The platform's own remarks (an unset XDG_RUNTIME_DIR and the like) are no business of the
// user's; real failures reach the user in the windows.
void QuietPlatformMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const std::string_view category = context.category ? context.category : "";
    if (starting && type != QtFatalMsg && !platformReason &&
        (category.starts_with("qt.qpa.xcb") || category.starts_with("qt.qpa.wayland")))
        platformReason = message.trimmed().toStdString();
    if (type != QtFatalMsg) return;
    // Qt's own last words then are advice to reinstall; the reason is the platform's remark, or
    // failing that the first sentence.
    if (starting)
        CannotOpenDisplay(platformReason ? *platformReason : message.section(QLatin1Char('.'), 0, 0).toStdString());
    std::cerr << "tarnivel: " << message.toStdString() << '\n';
    std::abort();
}

// The value of Qt's -platform option among the arguments, if given.
std::string_view PlatformArgument(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--") break;
        if (argument == "-platform" || argument == "--platform") return argv[i + 1];
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    // What needs no window is answered before the windowing system is opened, so that it
    // works without a display.
    switch (tarnivel::FindEarlyRequest(std::vector<std::string>(argv + 1, argv + argc))) {
        case tarnivel::EarlyRequest::Help: std::cout << tarnivel::StartHelp(); return 0;
        case tarnivel::EarlyRequest::Version: std::cout << "tarnivel " TARNIVEL_VERSION "\n"; return 0;
        case tarnivel::EarlyRequest::None: break;
    }
    const std::optional<std::string> missing = tarnivel::MissingDisplayReason(
        {PlatformArgument(argc, argv), Variable("QT_QPA_PLATFORM"), Variable("DISPLAY"), Variable("WAYLAND_DISPLAY")});
    if (missing) CannotOpenDisplay(*missing);

    qInstallMessageHandler(QuietPlatformMessages);
    QApplication application(argc, argv);
    starting = false;
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setApplicationName(QString::fromUtf8(tarnivel::texts::ApplicationTitle));
    QGuiApplication::setDesktopFileName(QStringLiteral("tarnivel"));
    QApplication::setWindowIcon(tarnivel::ProgramIcon());
    const tarnivel::ProgramEnvironment environment;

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
    if (start->Browse) return tarnivel::RunBrowser(start->File);
    return tarnivel::RunWorkbench(start->File);
}
