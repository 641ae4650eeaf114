// The workbench's other commands: the target folder, the preview, the notices and closing.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "app/window/about_form.h"
#include "app/window/banner_animator.h"
#include "app/window/elided_label.h"
#include "browser/window/browser_window.h"
#include "html/document/text/text_section.h"
#include "html/images/image_obj.h"
#include "html/viewer/widget/html_viewer.h"
#include "window_fixture.h"

namespace tarnivel::testing {
namespace {


// Checks the target folder's first value and how a chosen folder is stored and shown, then that
// cancelling the chooser keeps the last one.
TEST_F(WindowTest, TheTargetFolderStartsAtHomeAndAlwaysEndsInASlash) {
    std::filesystem::create_directories(dir / "out");
    Open();
    const std::string home = QDir::homePath().toStdString();
    // A home of "/" already ends in a slash, so only other homes gain one: "/home/u" becomes
    // "/home/u/".
    EXPECT_EQ(form().TargetDirectory(), home == "/" ? "/" : home + "/");

    // The root stays "/", a folder without a slash gains one, and a folder that already ends in
    // one is not given a second.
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
        // A fresh driver for each case, so each case must show exactly one chooser with the
        // expected title.
        ModalDriver user;
        user.ChooseDirectory(QString::fromStdString(c.chosen));
        click("TransparentButton7");
        EXPECT_EQ(user.dialogTitles, std::vector<QString>{"选择目标文件存放目录"});
        EXPECT_EQ(form().TargetDirectory(), c.target);
        EXPECT_EQ(StatusText("TSTPanel0"), QString::fromStdString("目标文件夹 ==> " + c.target));
    }

    // Cancelling changes nothing.
    ModalDriver user;
    // An empty choice stands for cancelling, and the target must stay at the last case's folder.
    user.ChooseDirectory({});
    click("TransparentButton7");
    EXPECT_EQ(form().TargetDirectory(), (dir / "out").string() + "/");
}

// Every inline image of the previewed document.
std::vector<const TImageObj*> Images(THTMLViewer& viewer) {
    // Walks the preview's sections and keeps only text sections' inline images that are TImageObj;
    // other sections and other kinds of inline object are passed over by the casts.
    std::vector<const TImageObj*> images;
    for (const auto& section : viewer.core().Document().Sections)
        if (const auto* text = dynamic_cast<const TSection*>(section.get()))
            for (const auto& image : text->InlineImages())
                if (const auto* picture = dynamic_cast<const TImageObj*>(image.get())) images.push_back(picture);
    return images;
}

// The pending page is previewed through the picture filter, so its HTML is loaded as an image that
// cannot be decoded and is held as the error glyph.
TEST_F(WindowTest, ThePictureFilterShowsAPendingPageAsAPictureThatCouldNotBeHad) {
    const std::string page = write("page.htm", "<title>Home</title><p>text</p>");
    Open(page);
    click("CheckBox1");
    // Index 1 is the picture filter this test is named for.
    control<QComboBox>("FilterComboBox1")->setCurrentIndex(1);
    ModalDriver user;
    clickEntry("ListBox1", QString::fromStdString(page));
    EXPECT_TRUE(user.unexpected.empty());
    ViewerCore& preview = form().Preview().core();
    // The file type is the image type, yet the name is still that of the page.
    EXPECT_EQ(preview.LoadedFileType(), ImgType);
    EXPECT_EQ(preview.LoadedFileName(), page);
    const std::vector<const TImageObj*> images = Images(form().Preview());
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images.front()->HeldPicture(), TImageObj::Held::ErrorGlyph);
    // A picture has no title, so the status shows empty brackets.
    EXPECT_EQ(StatusText("TSTPanel1"), "  []");
}

TEST_F(WindowTest, APreviewShowsThePageTitleAndAFailedOneSaysSoAndLeavesTheStatus) {
    const std::string page = write("files/home.htm", "<title>Home</title><p>Hello</p>");
    // Starting with a file that does not exist puts it in the pending list, to be clicked near the
    // end of the test.
    Open(dir.string() + "/files/missing.htm");
    openDirectory(dir / "files");

    // Off, a click previews nothing.
    clickEntry("FileListBox1", "home.htm");
    EXPECT_EQ(form().Preview().core().LoadedFileName(), "");
    click("CheckBox1");  // turning it on previews the selected file
    EXPECT_EQ(form().Preview().core().LoadedFileName(), page);
    EXPECT_EQ(StatusText("TSTPanel1"), "  [Home]");
    // A page that sets no background shows on the window colour, as in the browser.
    const QImage shot = form().Preview().grab().toImage();
    // The point sampled is in the lower middle, below the single line of text, where only the
    // background shows.
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() * 3 / 4), QColor(Qt::white));
    const ViewerCore& preview = form().Preview().core();
    EXPECT_EQ(preview.DefBackground(), clWindow);
    // The preview keeps no image cache and no history, and its print margins are fixed at 2.5,
    // 2.0, 2.5 and 2.0 for left, right, top and bottom.
    EXPECT_EQ(preview.ImageCacheCount(), 0);
    EXPECT_EQ(preview.HistoryMaxCount(), 0);
    EXPECT_EQ((std::vector<double>{preview.PrintMarginLeft, preview.PrintMarginRight, preview.PrintMarginTop,
                                   preview.PrintMarginBottom}),
              (std::vector<double>{2.5, 2.0, 2.5, 2.0}));

    ModalDriver user;
    user.Answer(QMessageBox::Ok);
    // Clicking the missing pending file fails to load; its box is answered, and the title in the
    // status bar and the previewed page stay those of the earlier page.
    clickEntry("ListBox1", QString::fromStdString(dir.string() + "/files/missing.htm"));
    ASSERT_EQ(user.seen.size(), 1u);
    EXPECT_EQ(user.seen[0].Text, "该文件不是有效的网页文件！");
    EXPECT_EQ(user.seen[0].Caption, "Morvath 告诉你");
    EXPECT_EQ(user.seen[0].Icon, QMessageBox::Information);
    EXPECT_EQ(StatusText("TSTPanel1"), "  [Home]");
    EXPECT_EQ(form().Preview().core().LoadedFileName(), page);
}

// A target folder deep down and a previewed page with a long title, as the status bar meets them.
class StatusBarTest : public WindowTest {
protected:
    void SetUp() override {
        // Three levels of long names make the target text far wider than its panel.
        folder = dir / "a-folder-with-a-rather-long-name" / "and-another-one-below-it" / "pages";
        // The scratch helper takes a name relative to the scratch folder, hence the relative path.
        page = write((folder / "long.htm").lexically_relative(dir).string(),
                     "<title>" + std::string(LongTitle) + "</title><p>Hello</p>");
        Open();
        ModalDriver user;
        user.ChooseDirectory(QString::fromStdString(folder.string()));
        click("TransparentButton7");
        // The order matters: the target is chosen, the folder opened and the file selected before
        // the preview is turned on, which then previews the selected file.
        openDirectory(folder);
        clickEntry("FileListBox1", "long.htm");
        click("CheckBox1");
        // Processing events lets the layout settle so the widths checked afterwards are final.
        QApplication::processEvents();
    }
    // The title includes UTF-8 bytes beyond ASCII, which is why the expected text is built with
    // fromUtf8.
    static constexpr std::string_view LongTitle =
        "A page whose title is much longer than any status bar \xE4\xB8\xAD\xE6\x96\x87 can show";
    std::filesystem::path folder;
    std::string page;
};

// The choices take what their texts need, the title keeps a useful width, and long texts are
// cut inside instead of pushing the panels out of the window; whole in their tool tips.
TEST_F(StatusBarTest, ThePanelsShareTheWidthAndCutLongTextsInside) {
    EXPECT_EQ(form().width(), TMainForm::ClientWidth);
    auto* target = control<ElidedLabel>("TSTPanel0");
    auto* title = control<ElidedLabel>("TSTPanel1");
    const QString folderText = QString::fromStdString(folder.string() + "/");
    const QString titleText = QString::fromUtf8(LongTitle.data(), static_cast<qsizetype>(LongTitle.size()));
    EXPECT_EQ(target->text(), QString::fromUtf8("目标文件夹 ==> ") + folderText);
    EXPECT_EQ(target->toolTip(), folderText);
    EXPECT_EQ(title->toolTip(), titleText);
    // Each panel keeps at least 200 pixels, however long its text.
    EXPECT_GE(title->width(), 200);
    EXPECT_GE(target->width(), 200);

    const QString shownTarget = target->ShownText();
    EXPECT_TRUE(shownTarget.startsWith(QString::fromUtf8("目标文件夹 ==> /"))) << shownTarget.toStdString();
    // U+2026 is the horizontal ellipsis: the target is cut in the middle, keeping its start and
    // the final "/pages/".
    EXPECT_TRUE(shownTarget.contains(QChar(0x2026))) << shownTarget.toStdString();
    EXPECT_TRUE(shownTarget.endsWith(QStringLiteral("/pages/"))) << shownTarget.toStdString();
    const QString shownTitle = title->ShownText();
    EXPECT_TRUE(shownTitle.startsWith(QStringLiteral("  [A page whose"))) << shownTitle.toStdString();
    // The title is cut at its end, and the closing bracket is kept after the ellipsis.
    EXPECT_TRUE(shownTitle.endsWith(QChar(0x2026) + QStringLiteral("]"))) << shownTitle.toStdString();
    // The width of each panel's shown text must fit inside its contents rectangle.
    for (const ElidedLabel* panel : {target, title})
        EXPECT_LE(panel->fontMetrics().horizontalAdvance(panel->ShownText()), panel->contentsRect().width());

    // Every choice fits in the box's text field.
    for (const char* name : {"LayoutComboBox1", "EncodingBox"}) {
        auto* box = control<QComboBox>(name);
        // The option is filled as the box itself would fill it, so the style returns the same text
        // field the box draws into.
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.frame = true;
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        for (int i = 0; i < box->count(); ++i)
            EXPECT_GE(field.width(), box->fontMetrics().horizontalAdvance(box->itemText(i))) << name << " " << i;
        // Each box must lie between the target panel on its left and the title panel on its right.
        EXPECT_GE(box->geometry().left(), target->geometry().right());
        EXPECT_LE(box->geometry().right(), title->geometry().left());
    }
}

// A picture of the window with both long texts, for a person to look at; run with
// --gtest_also_run_disabled_tests. It goes to the folder in TARNIVEL_SHOTS, or /tmp.
TEST_F(StatusBarTest, DISABLED_StatusBarWithLongTexts) {
    const QString shots = qEnvironmentVariableIsEmpty("TARNIVEL_SHOTS") ? QDir::tempPath()
                                                                        : qEnvironmentVariable("TARNIVEL_SHOTS");
    ASSERT_TRUE(form().grab().save(shots + QStringLiteral("/tarnivel-main-status.png")));
    // The status bar alone, twice as large, to see each character.
    const QPixmap bar = control("TST")->grab();
    ASSERT_TRUE(bar.scaled(bar.size() * 2).save(shots + QStringLiteral("/tarnivel-main-status-bar.png")));
}

TEST_F(WindowTest, NoticesCarryTheirCaptionsAndAnEmptyOneBecomesInformation) {
    Open();
    ModalDriver user;
    // Three answers are queued in the order of the boxes: two notices from the clicks, then Yes
    // for the direct call.
    user.Answer(QMessageBox::Ok).Answer(QMessageBox::Ok).Answer(QMessageBox::Yes);
    click("GradBtn1");            // nothing pending
    click("TransparentButton6");  // the browser while the preview is off
    // A caption of blanks only is treated as empty and replaced with the default caption, as the
    // third box's caption then shows.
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
        // One No for the close request and one for the exit button.
        user.Answer(QMessageBox::No).Answer(QMessageBox::No);
        // close returns false because the question was answered No.
        EXPECT_FALSE(form().close());
        click("GradBtn2");
        EXPECT_TRUE(form().isVisible());
        // Refusing to exit leaves the banner running.
        EXPECT_TRUE(form().Banner().Animating());
        ASSERT_EQ(user.seen.size(), 2u);
        for (const SeenBox& box : user.seen) {
            EXPECT_EQ(box.Text, "是否现在退出本程序？");
            EXPECT_EQ(box.Caption, "Morvath 询问您");
            EXPECT_EQ(box.Icon, QMessageBox::Question);
            EXPECT_EQ(box.Buttons, QMessageBox::Yes | QMessageBox::No);
        }
    }

    // A new driver after the block ends, so the earlier driver's answers cannot be used by
    // mistake; Yes hides the window and stops the banner.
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
    // The defaults are the opposite of what is expected, so a handler that never runs fails the
    // checks.
    struct {
        bool browser = false;
        bool bannerRunning = true;
        QString caption;
    } seen;
    ModalDriver user;
    // The state is read while the browser is open as a modal, the only moment the banner's state
    // during browsing can be seen; closing the browser then lets the click return.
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
    // The browser has loaded nothing yet, so its caption ends in empty brackets.
    EXPECT_EQ(seen.caption, "内置浏览器 []");
    EXPECT_FALSE(windows->Browser().isVisible());
    // Once the browser closes, the banner runs again.
    EXPECT_TRUE(form().Banner().Animating());

    // The file list's "full-screen browse" opens it too, once an entry is focused; the browser
    // shows what it showed before, not the previewed file, its title read in its own encoding.
    windows->Browser().Core().LoadHtmlFile(write("shown.htm", "<title>Shown \xE2\x80\x99 \xE4\xB8\xAD</title>"));
    user.Then(look);
    clickEntry("FileListBox1", "page.htm");
    form().findChild<QAction*>("N1")->trigger();
    EXPECT_TRUE(seen.browser);
    EXPECT_EQ(seen.caption, QString::fromUtf8("内置浏览器 [Shown ’ 中]"));
    EXPECT_TRUE(user.Done());
    EXPECT_TRUE(user.unexpected.empty());
}

TEST_F(WindowTest, TheAboutWindowIsModalAndClosedByItsButton) {
    Open();
    bool wasShown = false;
    ModalDriver user;
    user.Then([&](QWidget* modal) {
        wasShown = modal == &windows->AboutForm() && modal->isModal();
        // Clicking the button inside the modal closes it and lets the opening click return.
        QTest::mouseClick(modal->findChild<QWidget*>("CoolButton1"), Qt::LeftButton);
    });
    click("TransparentButton8");
    EXPECT_TRUE(wasShown);
    EXPECT_FALSE(windows->AboutForm().isVisible());
    EXPECT_TRUE(user.Done());
}

}  // namespace
}  // namespace tarnivel::testing
