#pragma once

#include <memory>
#include <vector>

class QTemporaryDir;
class QTranslator;

namespace tarnivel {

// What the window program sets up around its windows, for as long as it runs:
// - Qt's own texts, those of the standard file, folder, print and colour dialogs, in Simplified
//   Chinese whatever the locale, as every text of the program's own is Chinese;
// - a settings folder of its own, removed at exit: Qt's file dialog keeps its last folder and
//   history in the user's settings, and nothing is to be saved between runs.
// Create it once the QApplication exists and before the first window.
class ProgramEnvironment {
public:
    ProgramEnvironment();
    ~ProgramEnvironment();
    ProgramEnvironment(const ProgramEnvironment&) = delete;
    ProgramEnvironment& operator=(const ProgramEnvironment&) = delete;

    // False when Qt's Chinese texts are not installed (the dialogs then speak English).
    bool HasChineseQtTexts() const { return !translators_.empty(); }

private:
    std::vector<std::unique_ptr<QTranslator>> translators_;
    std::unique_ptr<QTemporaryDir> settingsFolder_;
};

}  // namespace tarnivel
