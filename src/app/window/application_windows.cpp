/*
 * Creates the workbench's windows and runs the event loop. ApplicationWindows builds the main
 * form, the about form with the main form as its parent, the submit form, and the browser, which
 * is given the submit form. It then hands the about form and the browser to the main form.
 * RunWorkbench shows the splash while the windows are being created, and RunBrowser runs the
 * browser alone.
 */
#include "app/window/application_windows.h"

#include <QApplication>

#include "app/window/about_form.h"
#include "app/window/main_form.h"
#include "app/window/splash_form.h"
#include "browser/links/submit_form.h"
#include "browser/window/browser_window.h"

namespace tarnivel {

ApplicationWindows::ApplicationWindows(const std::optional<std::string>& startFile)
    : mainForm_(std::make_unique<TMainForm>(startFile)),
      aboutForm_(std::make_unique<TAboutForm>(mainForm_.get())),
      submitForm_(std::make_unique<TSubmitForm>()),
      browser_(std::make_unique<TForm1>(nullptr, submitForm_.get())) {
    // The browser opens the program's file each time it is shown.
    if (startFile) browser_->SetStartFile(*startFile);
    mainForm_->SetAboutForm(aboutForm_.get());
    mainForm_->SetBrowser(browser_.get());
}

ApplicationWindows::~ApplicationWindows() {
    // Windows that refer to others go first.
    browser_.reset();
    submitForm_.reset();
    aboutForm_.reset();
}

int RunWorkbench(const std::optional<std::string>& startFile) {
    std::optional<TForm_Splash> splash(std::in_place);
    splash->ShowNow();
    ApplicationWindows windows(startFile);
    // The splash closes once the windows exist and before the main window appears.
    splash.reset();
    windows.MainForm().show();
    return QApplication::exec();
}

int RunBrowser(const std::optional<std::string>& file) {
    TSubmitForm submitForm;
    TForm1 browser(nullptr, &submitForm);
    if (file) browser.SetStartFile(*file);
    browser.show();
    return QApplication::exec();
}

}  // namespace tarnivel
