#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QStringList>
#include <QTest>

#include "app/window/application_windows.h"
#include "app/window/directory_list_box.h"
#include "app/window/main_form.h"
#include "modal_driver.h"

namespace tarnivel::testing {

// The program's windows as the user meets them, with a scratch directory for pages and output.
class WindowTest : public ::testing::Test {
protected:
    WindowTest() {
        // Closing the main window in a test must not end the test program's event loops.
        QApplication::setQuitOnLastWindowClosed(false);
        static std::atomic<int> serial{0};
        dir = std::filesystem::temp_directory_path() /
              ("tarnivel-window-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        std::filesystem::create_directories(dir);
    }
    ~WindowTest() override {
        windows.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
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
        control<DirectoryListBox>("DirectoryListBox1")->SetDirectory(QString::fromStdString(path.string()));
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
        const std::filesystem::path path = dir / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    static std::string read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path dir;
    std::unique_ptr<ApplicationWindows> windows;
};

}  // namespace tarnivel::testing
