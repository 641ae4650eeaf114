// Gathering pages into the pending list: the start file, the file list's commands and the
// search of a folder tree.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>

#include <QDir>

#include "app/window/directory_list_box.h"
#include "app/window/file_list_box.h"
#include "html/viewer/widget/html_viewer.h"
#include "window_fixture.h"

namespace tarnivel::testing {
namespace {

TEST_F(WindowTest, TheStartFileLandsInThePendingListExactlyAsGiven) {
    // Relative, with blanks, a "#" and Chinese, not even a web-page name: nothing is changed.
    const std::string given = "../网页 目录/Page #1.Txt";
    Open(given);
    EXPECT_EQ(pending(), QStringList{QString::fromStdString(given)});
}

TEST_F(WindowTest, AddingTheSameFileTwiceKeepsOneEntryWhileCaseMakesANewOne) {
    write("files/a.htm", "<p>a</p>");
    write("files/A.htm", "<p>A</p>");
    write("files/b.html", "<p>b</p>");
    Open();
    openDirectory(dir / "files");
    const QString folder = QString::fromStdString((dir / "files").string()) + "/";

    clickEntry("FileListBox1", "a.htm");
    click("TransparentButton1");
    clickEntry("FileListBox1", "a.htm");
    click("TransparentButton1");
    EXPECT_EQ(pending(), QStringList{folder + "a.htm"});

    // Added entries lose their selection mark; the double-click adds the entry under the mouse.
    auto* files = control<QListWidget>("FileListBox1");
    EXPECT_TRUE(files->selectedItems().isEmpty());
    const QListWidgetItem* upper = files->findItems("A.htm", Qt::MatchExactly).front();
    clickEntry("FileListBox1", "A.htm");
    QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(upper).center());
    EXPECT_EQ(pending(), (QStringList{folder + "a.htm", folder + "A.htm"}));

    // "Convert all" only gathers: every file of the list, each once.
    click("TransparentButton2");
    EXPECT_EQ(pending(), (QStringList{folder + "a.htm", folder + "A.htm", folder + "b.html"}));
}

TEST_F(WindowTest, RemoveTakesTheFocusedEntryAndRemoveAllEmptiesTheList) {
    write("files/a.htm", "<p>a</p>");
    write("files/b.htm", "<p>b</p>");
    write("files/c.htm", "<p>c</p>");
    Open();
    openDirectory(dir / "files");
    click("TransparentButton2");
    const QString folder = QString::fromStdString((dir / "files").string()) + "/";

    click("TransparentButton3");  // nothing focused yet
    EXPECT_EQ(pending().size(), 3);
    clickEntry("ListBox1", folder + "b.htm");
    click("TransparentButton3");
    EXPECT_EQ(pending(), (QStringList{folder + "a.htm", folder + "c.htm"}));
    click("TransparentButton4");
    EXPECT_TRUE(pending().isEmpty());
}

TEST_F(WindowTest, SearchingATreeAddsEveryWebPageOnceBreadthFirstAfterTheUserAgrees) {
    write("tree/z.htm", "z");
    write("tree/sub/a.htm", "a");
    write("tree/sub/b.html", "b");
    write("tree/sub/deeper/C.HTM", "c");
    write("tree/sub/notes.txt", "n");
    write("tree/.hidden.htm", "h");
    const std::string tree = (dir / "tree").string();
    Open();
    openDirectory(dir / "tree");
    auto* search = form().findChild<QAction*>("N4");
    ASSERT_NE(search, nullptr);

    {
        ModalDriver user;
        user.Answer(QMessageBox::No);
        search->trigger();
        ASSERT_EQ(user.seen.size(), 1u);
        const SeenBox& question = user.seen.front();
        EXPECT_EQ(question.Text, QString::fromStdString("是否寻找并添加[" + tree + "]目录下的所有网页文件（包含子目录）？"));
        EXPECT_EQ(question.Caption, "Morvath 询问您");
        EXPECT_EQ(question.Icon, QMessageBox::Question);
        EXPECT_EQ(question.Default, QMessageBox::No);
        EXPECT_TRUE(pending().isEmpty());
    }

    // One entry is pending already; the search does not add it again.
    clickEntry("FileListBox1", "z.htm");
    click("TransparentButton1");
    ModalDriver user;
    user.Answer(QMessageBox::Yes).Answer(QMessageBox::Ok);
    search->trigger();
    const QString t = QString::fromStdString(tree);
    EXPECT_EQ(pending(), (QStringList{t + "/z.htm", t + "/sub/a.htm", t + "/sub/deeper/C.HTM", t + "/sub/b.html"}));
    ASSERT_EQ(user.seen.size(), 2u);
    EXPECT_EQ(user.seen[1].Text, "扫描完成！");
    EXPECT_EQ(user.seen[1].Caption, "Morvath 告诉您");
    EXPECT_TRUE(user.unexpected.empty());
}

TEST_F(WindowTest, TheFilterDecidesWhatTheFileListShows) {
    write("files/a.htm", "a");
    write("files/b.HTML", "b");
    write("files/c.txt", "c");
    write("files/d.png", "d");
    write("files/noext", "e");
    Open();
    openDirectory(dir / "files");
    auto* filter = control<QComboBox>("FilterComboBox1");
    auto* files = control<QListWidget>("FileListBox1");
    auto names = [&] {
        QStringList shown;
        for (int i = 0; i < files->count(); ++i) shown << files->item(i)->text();
        return shown;
    };
    EXPECT_EQ(names(), (QStringList{"a.htm", "b.HTML"}));
    filter->setCurrentIndex(1);
    EXPECT_EQ(names(), QStringList{"d.png"});
    filter->setCurrentIndex(2);
    EXPECT_EQ(names(), QStringList{"c.txt"});
    filter->setCurrentIndex(3);
    EXPECT_EQ(names(), (QStringList{"a.htm", "b.HTML", "c.txt", "d.png", "noext"}));
}

TEST(MatchesFileMask, StarsAndQuestionMarksIgnoringTheCaseOfLetters) {
    const struct {
        const char* name;
        const char* mask;
        bool matches;
    } cases[] = {
        {"a.htm", "*.HTM", true},      {"a.html", "*.HTM", false},   {"A.HtMl", "*.html", true},
        {"a.htm.bak", "*.htm", false}, {"x.htm.htm", "*.htm", true}, {"ab.gif", "??.gif", true},
        {"abc.gif", "??.gif", false},  {"noext", "*", true},         {"\xD6\xD0.HTM", "*.htm", true},
        {"", "*", true},               {"a", "", false},
    };
    for (const auto& c : cases) EXPECT_EQ(MatchesFileMask(c.name, c.mask), c.matches) << c.name << " ~ " << c.mask;
}

// Names are the file system's bytes, which need not be UTF-8: an old Chinese archive names its
// pages in GBK. Such a page is listed, gathered, previewed and converted under its own name.
TEST_F(WindowTest, APageNamedInGbkIsListedAddedAndConverted) {
    const std::string gbkName = "\xD6\xD0\xCE\xC4.htm";  // 中文.htm
    const std::string page = write("files/" + gbkName, "<title>GBK</title><p>words of a page</p>");
    std::filesystem::create_directories(dir / "out");
    Open();
    openDirectory(dir / "files");
    const QString shown = QStringLiteral("中文.htm");
    clickEntry("FileListBox1", shown);
    click("CheckBox1");  // the preview loads it
    EXPECT_EQ(form().Preview().core().LoadedFileName(), page);

    click("TransparentButton1");
    EXPECT_EQ(pending(), QStringList{QString::fromStdString((dir / "files").string()) + "/" + shown});
    EXPECT_EQ(form().PendingEntries(), std::vector<std::string>{page});

    ModalDriver user;
    user.ChooseDirectory(QString::fromStdString((dir / "out").string())).Answer(QMessageBox::Ok);
    click("TransparentButton7");
    click("GradBtn1");
    ASSERT_EQ(user.seen.size(), 1u);
    EXPECT_EQ(user.seen[0].Text, "转换已经完成！");
    EXPECT_TRUE(std::filesystem::exists(dir / "out" / "\xD6\xD0\xCE\xC4.TXT"));
}

// A folder named in GBK, as an old Chinese archive names them: the folder list shows it, and
// opens it when double-clicked; its pages are listed, gathered and converted.
class GbkFolderTest : public WindowTest {
protected:
    static constexpr const char* GbkFolder = "\xD6\xD0\xCE\xC4";  // 中文

    void SetUp() override {
        page = write(std::string("tree/") + GbkFolder + "/page.htm", "<title>GBK</title><p>words of a page</p>");
        std::filesystem::create_directories(dir / "out");
        Open();
        openDirectory(dir / "tree");
    }

    // The folder list's entry that shows text, blanks before it aside.
    QListWidgetItem* folderEntry(const QString& text) {
        auto* folders = control<QListWidget>("DirectoryListBox1");
        for (int i = 0; i < folders->count(); ++i)
            if (folders->item(i)->text().trimmed() == text) return folders->item(i);
        return nullptr;
    }

    void doubleClickFolder(const QString& text) {
        auto* folders = control<QListWidget>("DirectoryListBox1");
        QListWidgetItem* entry = folderEntry(text);
        ASSERT_NE(entry, nullptr) << text.toStdString();
        folders->scrollToItem(entry);
        const QPoint at = folders->visualItemRect(entry).center();
        // The first click of the two, then the double-click itself.
        QTest::mouseClick(folders->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(folders->viewport(), Qt::LeftButton, {}, at);
    }

    std::string page;
};

TEST_F(GbkFolderTest, IsListedEnteredAndItsPagesConverted) {
    ASSERT_NE(folderEntry(QStringLiteral("中文")), nullptr);
    doubleClickFolder(QStringLiteral("中文"));
    EXPECT_EQ(control<DirectoryListBox>("DirectoryListBox1")->Directory(), dir / "tree" / GbkFolder);
    // The open path shows the folder by its name too.
    EXPECT_NE(folderEntry(QStringLiteral("中文")), nullptr);

    clickEntry("FileListBox1", "page.htm");
    click("TransparentButton1");
    const QString tree = QString::fromStdString((dir / "tree").string());
    EXPECT_EQ(pending(), QStringList{tree + QStringLiteral("/中文/page.htm")});
    EXPECT_EQ(form().PendingEntries(), std::vector<std::string>{page});

    ModalDriver user;
    user.ChooseDirectory(QString::fromStdString((dir / "out").string())).Answer(QMessageBox::Ok);
    click("TransparentButton7");
    click("GradBtn1");
    ASSERT_EQ(user.seen.size(), 1u);
    EXPECT_EQ(user.seen[0].Text, "转换已经完成！");
    const std::string text = read(dir / "out" / "page.TXT");
    EXPECT_NE(text.find("words"), std::string::npos) << text;
}

// A picture of the window with the GBK folder open, for a person to look at; run with
// --gtest_also_run_disabled_tests. It goes to the folder in TARNIVEL_SHOTS, or /tmp.
TEST_F(GbkFolderTest, DISABLED_WindowWithTheFolderOpen) {
    doubleClickFolder(QStringLiteral("中文"));
    clickEntry("FileListBox1", "page.htm");
    click("TransparentButton1");
    const QString shots = qEnvironmentVariableIsEmpty("TARNIVEL_SHOTS") ? QDir::tempPath()
                                                                        : qEnvironmentVariable("TARNIVEL_SHOTS");
    ASSERT_TRUE(form().grab().save(shots + QStringLiteral("/tarnivel-main-gbk-folder.png")));
}

}  // namespace
}  // namespace tarnivel::testing
