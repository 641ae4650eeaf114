// The workbench's other commands: the target folder, the preview, the notices and closing.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>

#include "app/window/about_form.h"
#include "app/window/banner_animator.h"
#include "browser/browser_window.h"
#include "html/document/text_section.h"
#include "html/images/image_obj.h"
#include "html/viewer/widget/html_viewer.h"
#include "window_fixture.h"

namespace tarnivel::testing {
namespace {


TEST_F(WindowTest, TheTargetFolderStartsAtHomeAndAlwaysEndsInASlash) {
    std::filesystem::create_directories(dir / "out");
    Open();
    const std::string home = QDir::homePath().toStdString();
    EXPECT_EQ(form().TargetDirectory(), home == "/" ? "/" : home + "/");

    const struct {
        std::string chosen;
        std::string target;
    } cases[] = {
        {"/", "/"},
        {(dir / "out").string(), (dir / "out").string() + "/"},
        {(dir / "out").string() + "/", (dir / "out").string() + "/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        ModalDriver user;
        user.ChooseDirectory(QString::fromStdString(c.chosen));
        click("TransparentButton7");
        EXPECT_EQ(user.dialogTitles, std::vector<QString>{"选择目标文件存放目录"});
        EXPECT_EQ(form().TargetDirectory(), c.target);
        EXPECT_EQ(StatusText("TSTPanel0"), QString::fromStdString("目标文件夹 ==> " + c.target));
    }

    // Cancelling changes nothing.
    ModalDriver user;
    user.ChooseDirectory({});
    click("TransparentButton7");
    EXPECT_EQ(form().TargetDirectory(), (dir / "out").string() + "/");
}

// Every inline image of the previewed document.
std::vector<const TImageObj*> Images(THTMLViewer& viewer) {
    std::vector<const TImageObj*> images;
    for (const auto& section : viewer.core().Document().Sections)
        if (const auto* text = dynamic_cast<const TSection*>(section.get()))
            for (const auto& image : text->InlineImages)
                if (const auto* picture = dynamic_cast<const TImageObj*>(image.get())) images.push_back(picture);
    return images;
}

TEST_F(WindowTest, ThePictureFilterShowsAPendingPageAsAPictureThatCouldNotBeHad) {
    const std::string page = write("page.htm", "<title>Home</title><p>text</p>");
    Open(page);
    click("CheckBox1");
    control<QComboBox>("FilterComboBox1")->setCurrentIndex(1);
    ModalDriver user;
    clickEntry("ListBox1", QString::fromStdString(page));
    EXPECT_TRUE(user.unexpected.empty());
    ViewerCore& preview = form().Preview().core();
    EXPECT_EQ(preview.LoadedFileType(), ImgType);
    EXPECT_EQ(preview.LoadedFileName(), page);
    const std::vector<const TImageObj*> images = Images(form().Preview());
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images.front()->HeldPicture(), TImageObj::Held::ErrorGlyph);
    EXPECT_EQ(StatusText("TSTPanel1"), "  []");
}

TEST_F(WindowTest, APreviewShowsThePageTitleAndAFailedOneSaysSoAndLeavesTheStatus) {
    const std::string page = write("files/home.htm", "<title>Home</title><p>Hello</p>");
    Open(dir.string() + "/files/missing.htm");
    openDirectory(dir / "files");

    // Off, a click previews nothing.
    clickEntry("FileListBox1", "home.htm");
    EXPECT_EQ(form().Preview().core().LoadedFileName(), "");
    click("CheckBox1");  // turning it on previews the selected file
    EXPECT_EQ(form().Preview().core().LoadedFileName(), page);
    EXPECT_EQ(StatusText("TSTPanel1"), "  [Home]");

    ModalDriver user;
    user.Answer(QMessageBox::Ok);
    clickEntry("ListBox1", QString::fromStdString(dir.string() + "/files/missing.htm"));
    ASSERT_EQ(user.seen.size(), 1u);
    EXPECT_EQ(user.seen[0].Text, "该文件不是有效的网页文件！");
    EXPECT_EQ(user.seen[0].Caption, "Morvath 告诉你");
    EXPECT_EQ(user.seen[0].Icon, QMessageBox::Information);
    EXPECT_EQ(StatusText("TSTPanel1"), "  [Home]");
    EXPECT_EQ(form().Preview().core().LoadedFileName(), page);
}

TEST_F(WindowTest, NoticesCarryTheirCaptionsAndAnEmptyOneBecomesInformation) {
    Open();
    ModalDriver user;
    user.Answer(QMessageBox::Ok).Answer(QMessageBox::Ok).Answer(QMessageBox::Yes);
    click("GradBtn1");            // nothing pending
    click("TransparentButton6");  // the browser while the preview is off
    EXPECT_EQ(form().ShowNotice("x", "  ", 0x04 | 0x20 | 0x100), QMessageBox::Yes);
    ASSERT_EQ(user.seen.size(), 3u);
    EXPECT_EQ(user.seen[0].Text, "您还没有选择需要转换的文件！");
    EXPECT_EQ(user.seen[0].Caption, "提示信息");
    EXPECT_EQ(user.seen[0].Buttons, QMessageBox::Ok);
    EXPECT_EQ(user.seen[1].Text, "你需要先开启文件预览功能！");
    EXPECT_EQ(user.seen[1].Caption, "Morvath 告诉你");
    EXPECT_EQ(user.seen[2].Caption, "提示信息");
    EXPECT_EQ(user.seen[2].Default, QMessageBox::No);
    EXPECT_TRUE(user.unexpected.empty());
}

TEST_F(WindowTest, ClosingAsksAndAnsweringNoKeepsTheWindow) {
    Open();
    {
        ModalDriver user;
        user.Answer(QMessageBox::No).Answer(QMessageBox::No);
        EXPECT_FALSE(form().close());
        click("GradBtn2");
        EXPECT_TRUE(form().isVisible());
        EXPECT_TRUE(form().Banner().Animating());
        ASSERT_EQ(user.seen.size(), 2u);
        for (const SeenBox& box : user.seen) {
            EXPECT_EQ(box.Text, "是否现在退出本程序？");
            EXPECT_EQ(box.Caption, "Morvath 询问您");
            EXPECT_EQ(box.Icon, QMessageBox::Question);
            EXPECT_EQ(box.Buttons, QMessageBox::Yes | QMessageBox::No);
        }
    }

    ModalDriver leaving;
    leaving.Answer(QMessageBox::Yes);
    click("GradBtn2");
    EXPECT_FALSE(form().isVisible());
    EXPECT_FALSE(form().Banner().Animating());
}

TEST_F(WindowTest, TheBrowserOpensModallyWhileTheBannerRestsOnceThePreviewIsOn) {
    write("files/page.htm", "<title>Page</title><p>text</p>");
    Open();
    openDirectory(dir / "files");
    click("CheckBox1");
    struct {
        bool browser = false;
        bool bannerRunning = true;
        QString caption;
    } seen;
    ModalDriver user;
    auto look = [&](QWidget* modal) {
        seen.browser = modal == &windows->Browser();
        seen.bannerRunning = form().Banner().Animating();
        seen.caption = modal->windowTitle();
        modal->close();
    };
    user.Then(look);
    click("TransparentButton6");
    EXPECT_TRUE(seen.browser);
    EXPECT_FALSE(seen.bannerRunning);
    EXPECT_EQ(seen.caption, "内置浏览器 []");
    EXPECT_FALSE(windows->Browser().isVisible());
    EXPECT_TRUE(form().Banner().Animating());

    // The file list's "full-screen browse" opens it too, once an entry is focused; the browser
    // shows what it showed before, not the previewed file.
    windows->Browser().Core().LoadHtmlFile(write("shown.htm", "<title>Shown</title>"));
    user.Then(look);
    clickEntry("FileListBox1", "page.htm");
    form().findChild<QAction*>("N1")->trigger();
    EXPECT_TRUE(seen.browser);
    EXPECT_EQ(seen.caption, "内置浏览器 [Shown]");
    EXPECT_TRUE(user.Done());
    EXPECT_TRUE(user.unexpected.empty());
}

TEST_F(WindowTest, TheAboutWindowIsModalAndClosedByItsButton) {
    Open();
    bool wasShown = false;
    ModalDriver user;
    user.Then([&](QWidget* modal) {
        wasShown = modal == &windows->AboutForm() && modal->isModal();
        QTest::mouseClick(modal->findChild<QWidget*>("CoolButton1"), Qt::LeftButton);
    });
    click("TransparentButton8");
    EXPECT_TRUE(wasShown);
    EXPECT_FALSE(windows->AboutForm().isVisible());
    EXPECT_TRUE(user.Done());
}

}  // namespace
}  // namespace tarnivel::testing
