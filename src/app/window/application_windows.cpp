#include "app/window/application_windows.h"

#include <QApplication>

#include "app/window/about_form.h"
#include "app/window/main_form.h"
#include "app/window/splash_form.h"

namespace tarnivel {

ApplicationWindows::ApplicationWindows(const std::optional<std::string>& startFile)
    : mainForm_(std::make_unique<TMainForm>(startFile)), aboutForm_(std::make_unique<TAboutForm>(mainForm_.get())) {
    mainForm_->SetAboutForm(aboutForm_.get());
}

ApplicationWindows::~ApplicationWindows() {
    // The about window is the main window's child on screen; it goes first.
    aboutForm_.reset();
}

int RunWorkbench(const std::optional<std::string>& startFile) {
    std::optional<TForm_Splash> splash(std::in_place);
    splash->ShowNow();
    ApplicationWindows windows(startFile);
    splash.reset();
    windows.MainForm().show();
    return QApplication::exec();
}

}  // namespace tarnivel
