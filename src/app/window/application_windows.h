#pragma once

#include <memory>
#include <optional>
#include <string>

namespace tarnivel {

class TAboutForm;
class TForm1;
class TMainForm;
class TSubmitForm;

// Every window of the workbench, created at start in their order and kept, hidden until shown,
// for the program's whole life. The main window comes first and is the one whose closing ends
// the program.
class ApplicationWindows {
public:
    explicit ApplicationWindows(const std::optional<std::string>& startFile);
    ~ApplicationWindows();
    ApplicationWindows(const ApplicationWindows&) = delete;
    ApplicationWindows& operator=(const ApplicationWindows&) = delete;

    TMainForm& MainForm() { return *mainForm_; }
    TAboutForm& AboutForm() { return *aboutForm_; }
    TForm1& Browser() { return *browser_; }

private:
    std::unique_ptr<TMainForm> mainForm_;
    std::unique_ptr<TAboutForm> aboutForm_;
    std::unique_ptr<TSubmitForm> submitForm_;
    std::unique_ptr<TForm1> browser_;
};

// The program: the splash, the windows, then events until the main window closes. Returns the
// exit status. The QApplication must exist.
int RunWorkbench(const std::optional<std::string>& startFile);

// The built-in browser alone, showing `file` when given, until it is closed. Returns the exit
// status. The QApplication must exist.
int RunBrowser(const std::optional<std::string>& file);

}  // namespace tarnivel
