// The window program as it starts: without a display, and what it leaves in the user's home.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QTranslator>

#include "app/conversion/notice.h"
#include "app/window/notice_box.h"
#include "app/window/program_environment.h"
#include "browser/window/browser_window.h"
#include "window_fixture.h"

namespace tarnivel::testing {
namespace {

namespace fs = std::filesystem;

using ProgramStartTest = WindowTest;

// Each case runs the built program through a shell command with the display variables removed or
// pointed at nothing, so the platform cannot come up; the table pairs that command with its exit
// status, the start of standard output and the exact standard error.
TEST_F(ProgramStartTest, WithoutADisplayItSaysSoInOneLineAndExitsWithOne) {
    // `env -u` removes each named variable from the child's environment only, and the trailing
    // space lets the quoted program path be appended straight after it.
    const std::string none = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ";
    const struct {
        std::string name;
        std::string command;
        int status;
        std::string out;  // the start of standard output
        std::string errors;
    } cases[] = {
        {"no display", none + "'" TARNIVEL_PROGRAM "'", 1, "",
         "tarnivel: cannot open the display (DISPLAY or WAYLAND_DISPLAY is not set)\n"},
        {"no display, a file", none + "'" TARNIVEL_PROGRAM "' page.htm", 1, "",
         "tarnivel: cannot open the display (DISPLAY or WAYLAND_DISPLAY is not set)\n"},
        {"help", none + "'" TARNIVEL_PROGRAM "' --help", 0, "Usage: tarnivel [FILE]\n", ""},
        {"version", none + "'" TARNIVEL_PROGRAM "' --version", 0, "tarnivel ", ""},
        // A display that is named but cannot be reached: the platform gives the reason.
        {"unreachable", "env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb DISPLAY=:97 '" TARNIVEL_PROGRAM "'", 1, "",
         "tarnivel: cannot open the display (could not connect to display :97)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh run and is judged on its own status and streams, with
        // SCOPED_TRACE naming the case in any failure.
        const ProcessRun run = RunProcess(c.command, dir);
        EXPECT_EQ(run.Status, c.status) << "-1: ended by a signal";
        // Only a prefix of standard output is compared, so the version case passes whatever
        // version text follows "tarnivel ", while the help case must begin with the usage line.
        EXPECT_EQ(run.Out.substr(0, c.out.size()), c.out);
        // An empty expected prefix would match any output, so for these cases the whole output
        // must be empty instead.
        if (c.out.empty()) {
            EXPECT_EQ(run.Out, "");
        }
        // Standard error is compared whole, so an extra line, a changed reason or a missing final
        // newline fails the case.
        EXPECT_EQ(run.Errors, c.errors);
    }
}

// Every file below `root`.
std::vector<std::string> FilesBelow(const fs::path& root) {
    // Paths are kept relative to `root` so a failure prints short names; the iterator's order is
    // unspecified, which does not matter for a comparison against an empty list.
    std::vector<std::string> files;
    // Only files are listed: folders Qt creates but leaves empty do not count as something saved.
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (!entry.is_directory()) files.push_back(fs::relative(entry.path(), root).string());
    return files;
}

// Points HOME at a fresh folder and unsets XDG_CONFIG_HOME so any settings Qt writes would fall
// under that folder, drives the folder chooser and the browser's open dialog, then checks that
// nothing at all was written there.
TEST_F(ProgramStartTest, NothingIsSavedInTheHomeFolderBetweenRuns) {
    // Qt's file dialogs keep their last folder and history in the user's settings when they close.
    const fs::path home = dir / "home";
    fs::create_directories(home);
    // Both variables are set before the program environment and the windows are made, so anything
    // they read at start sees the scratch home.
    const ScopedEnvironment homeVariable("HOME", home.string());
    const ScopedEnvironment configHome("XDG_CONFIG_HOME", std::nullopt);
    {
        const ProgramEnvironment environment;
        Open();
        ModalDriver user;
        // The answer is queued before the click because the chooser is modal and the click returns
        // only once it has closed.
        user.ChooseDirectory(QString::fromStdString(dir.string()));
        click("TransparentButton7");
        TForm1& browser = windows->Browser();
        browser.show();
        // The open dialog is rejected, so no file is chosen, yet the dialog still closes as it
        // would for a user and gets its chance to save its history.
        user.Then([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
        browser.OpenAction()->trigger();
        EXPECT_TRUE(user.Done());
        EXPECT_TRUE(user.unexpected.empty());
        // The windows go first, while the program environment is still alive, matching the order
        // in which the running program would end.
        windows.reset();
    }
    EXPECT_EQ(FilesBelow(home), std::vector<std::string>{});
}

// The test is skipped rather than failed when Qt's own Chinese texts are absent, since the program
// environment cannot supply them then.
TEST_F(ProgramStartTest, QtsOwnDialogsSpeakChinese) {
    const ProgramEnvironment environment;
    if (!environment.HasChineseQtTexts()) GTEST_SKIP() << "Qt's Chinese translations are not installed";
    QFileDialog dialog;
    // Without the native dialog Qt builds its own widgets, so the button box exists to be found
    // and its Cancel text comes from Qt's loaded translation.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
}

// Pictures of Qt's own dialogs as the program shows them, and of the closing notice, for a
// person to look at; run with --gtest_also_run_disabled_tests. They go to the folder in
// TARNIVEL_SHOTS, or /tmp.
TEST_F(ProgramStartTest, DISABLED_StandardDialogsInChinese) {
    // An unset or an empty TARNIVEL_SHOTS both fall back to the temporary folder.
    const QString folder = qEnvironmentVariableIsEmpty("TARNIVEL_SHOTS") ? QDir::tempPath()
                                                                         : qEnvironmentVariable("TARNIVEL_SHOTS");
    // `shoot` makes one handler per picture: processing events lets the modal paint before it is
    // grabbed, and rejecting it returns control to the code that opened it so the next queued
    // handler can run.
    const auto shoot = [&](const char* name) {
        return [folder, name](QWidget* modal) {
            QApplication::processEvents();
            EXPECT_TRUE(modal->grab().save(folder + QStringLiteral("/tarnivel-") + QString::fromLatin1(name) +
                                           QStringLiteral(".png")));
            qobject_cast<QDialog*>(modal)->reject();
        };
    };
    const ProgramEnvironment environment;
    const std::string page = write("pages/home.htm", "<p>A page without a title</p>");
    Open();
    ModalDriver user;
    user.Then(shoot("folder-dialog"));
    click("TransparentButton7");
    TForm1& browser = windows->Browser();
    browser.show();
    // The two handlers are used in order: the first by the open action's file dialog, the second
    // by the print action's dialog.
    user.Then(shoot("file-dialog")).Then(shoot("print-dialog"));
    browser.OpenAction()->trigger();
    browser.Core().LoadHtmlFile(page);  // printing needs a page
    browser.PrintAction()->trigger();
    user.Then(shoot("closing-notice"));
    // The notice is shown directly rather than at the end of a conversion, so the picture can be
    // taken without running one.
    ShowNotice(&form(), QStringLiteral("转换已经完成！"), QStringLiteral("Morvath 告诉您"), NoticeInformation);
    EXPECT_TRUE(user.Done());
}

}  // namespace
}  // namespace tarnivel::testing
