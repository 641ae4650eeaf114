// The file managers' command for web pages, added and removed from the tool bar.
#include <algorithm>

#include <QCoreApplication>

#include "app/startup/desktop_entry.h"
#include "window_fixture.h"

namespace tarnivel::testing {
namespace {

// Points XDG_DATA_HOME at the scratch folder before the windows open, so the desktop entries
// written by the register and remove buttons land there, and puts the variable back as it was
// after each test.
class RegistrationTest : public WindowTest {
protected:
    void SetUp() override {
        // Both the value and whether it was set are kept, because an unset variable and an empty
        // one are different states and TearDown restores exactly the one found.
        saved_ = qgetenv("XDG_DATA_HOME");
        hadValue_ = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        // Set before Open, so anything the windows read while they are made already sees the
        // scratch path.
        UseDataHome(dir / "data");
        Open();
    }
    void TearDown() override {
        if (hadValue_)
            qputenv("XDG_DATA_HOME", saved_);
        else
            qunsetenv("XDG_DATA_HOME");
    }
    // Tests may call it again after SetUp to send the next press somewhere else.
    void UseDataHome(const std::filesystem::path& path) { qputenv("XDG_DATA_HOME", QByteArray::fromStdString(path.string())); }

    // Clicks a button and answers the box it shows with OK; returns what the box showed.
    SeenBox Press(const char* button) {
        // The OK answer is queued before the click because the box is modal and the click returns
        // only after it closes.
        ModalDriver user;
        user.Answer(QMessageBox::Ok);
        click(button);
        EXPECT_TRUE(user.unexpected.empty());
        // When no box appeared, an empty SeenBox is returned so the test fails on its comparisons
        // rather than reading from an empty list.
        return user.seen.empty() ? SeenBox{} : user.seen.front();
    }

    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        // With the error_code form, a missing applications folder gives an empty list instead of
        // throwing.
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(dir / "data" / "applications", ignored))
            names.push_back(entry.path().filename().string());
        // Sorted because directory order is unspecified; in byte order the entry comes before
        // mimeapps.list, since an upper-case letter sorts before a lower-case one.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    QByteArray saved_;
    bool hadValue_ = false;
};

TEST_F(RegistrationTest, RegisteringTwiceLeavesOneEntryThatStartsThisProgramWithTheFile) {
    // The user's own associations are there before and must stay as they are.
    const std::string mimeapps = "[Default Applications]\ntext/html=firefox-esr.desktop\n";
    write("data/applications/mimeapps.list", mimeapps);

    // Pressing register twice checks that repeating it shows the same success box each time and
    // still leaves only one entry.
    for (int time = 0; time < 2; ++time) {
        const SeenBox box = Press("TransparentButton5");
        EXPECT_EQ(box.Text, "本程序已经成功进行文件注册，你可以在桌面系统中通过对网页文件的级联菜单进行文件转换操作！");
        EXPECT_EQ(box.Caption, "Morvath 告诉您");
        EXPECT_EQ(box.Icon, QMessageBox::Information);
    }
    EXPECT_EQ(Entries(), (std::vector<std::string>{"QLM-Tarnivel.desktop", "mimeapps.list"}));
    // The user's associations file must come through both registrations and the removal byte for
    // byte unchanged.
    EXPECT_EQ(read(dir / "data/applications/mimeapps.list"), mimeapps);
    const std::string entry = read(dir / "data/applications/QLM-Tarnivel.desktop");
    const std::string program = QCoreApplication::applicationFilePath().toStdString();
    // The Exec line must name this very program, quoted as QuotedExecArgument quotes it, followed
    // by %f so the file manager passes the chosen file.
    EXPECT_NE(entry.find("\nExec=" + QuotedExecArgument(program) + " %f\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nMimeType=text/html;\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nName=QLM-Tarnivel\n"), std::string::npos) << entry;

    const SeenBox removed = Press("TransparentButton9");
    EXPECT_EQ(removed.Text, "已经从桌面的级联菜单中删除了本程序的注册！");
    EXPECT_EQ(removed.Caption, "Morvath 告诉您");
    EXPECT_EQ(Entries(), std::vector<std::string>{"mimeapps.list"});
    // Removing again finds nothing left and says the same.
    EXPECT_EQ(Press("TransparentButton9").Text, removed.Text);
}

TEST_F(RegistrationTest, AFolderThatCannotBeWrittenIsReportedWithTheReasonInsteadOfSuccess) {
    // A path under a regular file cannot be made, whoever asks (root too).
    write("blocker", "a file, not a folder");
    // A folder below a regular file cannot be created for any user, so the failure happens even
    // when tests run as root, where permission bits would not stop the write.
    UseDataHome(dir / "blocker" / "data");
    const SeenBox box = Press("TransparentButton5");
    EXPECT_EQ(box.Icon, QMessageBox::Critical);
    EXPECT_TRUE(box.Text.startsWith("文件注册没有成功")) << box.Text.toStdString();
    EXPECT_TRUE(box.Text.contains("QLM-Tarnivel.desktop")) << box.Text.toStdString();
    // The system's own reason for the failed creation must reach the box, alongside the name of
    // the entry that could not be written.
    EXPECT_TRUE(box.Text.contains("Not a directory")) << box.Text.toStdString();
}

TEST_F(RegistrationTest, AnEntryThatCannotBeRemovedIsReportedWithTheReason) {
    // A folder standing where the entry file should be makes removing it as a file fail.
    write("data/applications/QLM-Tarnivel.desktop/inside", "a folder in the entry's place");
    const SeenBox box = Press("TransparentButton9");
    EXPECT_EQ(box.Icon, QMessageBox::Critical);
    EXPECT_TRUE(box.Text.startsWith("无法删除本程序的注册")) << box.Text.toStdString();
    EXPECT_TRUE(box.Text.contains("Is a directory")) << box.Text.toStdString();
    // The folder and its content must survive, so removal never deletes recursively.
    EXPECT_TRUE(std::filesystem::exists(dir / "data/applications/QLM-Tarnivel.desktop/inside"));
}

}  // namespace
}  // namespace tarnivel::testing
