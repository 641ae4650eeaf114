#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QStringList>
#include <QTest>

#include "app/window/application_windows.h"
#include "app/window/directory_list_box.h"
#include "app/window/main_form.h"
#include "modal_driver.h"
#include "support/scratch_folder.h"

namespace tarnivel::testing {

// The program's windows as the user meets them, with a scratch directory for pages and output.
class WindowTest : public ::testing::Test {
protected:
    WindowTest() {
        // Closing the main window in a test must not end the test program's event loops.
        QApplication::setQuitOnLastWindowClosed(false);
    }
    ~WindowTest() override {
        windows.reset();
    }

    void Open(const std::optional<std::string>& startFile = std::nullopt) {
        windows = std::make_unique<ApplicationWindows>(startFile);
        form().show();
    }
    TMainForm& form() { return windows->MainForm(); }

    template <class T = QWidget>
    T* control(const char* name) {
        T* found = form().findChild<T*>(QString::fromLatin1(name));
        if (!found) ADD_FAILURE() << "no control " << name;
        return found;
    }
    void click(const char* name) { QTest::mouseClick(control(name), Qt::LeftButton); }
    QString StatusText(const char* panel) { return control<QLabel>(panel)->text(); }

    QStringList pending() {
        QStringList entries;
        auto* list = control<QListWidget>("ListBox1");
        for (int i = 0; i < list->count(); ++i) entries << list->item(i)->text();
        return entries;
    }

    // Opens `path` in the folder list, as double-clicking down to it would.
    void openDirectory(const std::filesystem::path& path) {
        control<DirectoryListBox>("DirectoryListBox1")->SetDirectory(path);
    }

    // Clicks an entry of a list (with Ctrl: adds it to the selection).
    void clickEntry(const char* listName, const QString& text, Qt::KeyboardModifiers modifiers = {}) {
        auto* list = control<QListWidget>(listName);
        const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        list->scrollToItem(found.front());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(found.front()).center());
    }

    std::string write(const std::string& name, std::string_view bytes) {
        return WriteFile(dir / name, bytes);
    }
    static std::string read(const std::filesystem::path& path) {
        return ReadFile(path);
    }

    ScratchFolder scratch{"window"};
    std::filesystem::path dir = scratch.path();
    std::unique_ptr<ApplicationWindows> windows;
};

}  // namespace tarnivel::testing
