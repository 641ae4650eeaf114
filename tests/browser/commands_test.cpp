/*
 * Drives the main browser window through its commands and checks the results on the viewer core,
 * the window caption, the clipboard and the child dialogs. Each browser test uses the BrowserTest
 * fixture. Files are written into its folder with write, and pages are built with page. Every
 * dialog the browser runs is handed to the answer callback, and its return value is taken as
 * accepting (true) or cancelling (false) the dialog. dialogsRun counts those dialogs. Actions are
 * fired with trigger and widgets with QTest clicks, so the same slots run as for a user.
 */
#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include "browser/dialogs/find_dialog.h"
#include "browser/dialogs/font_form.h"
#include "browser/dialogs/open_filters.h"
#include "browser/links/submit_form.h"
#include "browser_fixture.h"

namespace tarnivel::testing {
namespace {

using BrowserCommandTest = BrowserTest;

TEST(OpenFiltersTest, PlatformFiltersBecomeQtNameFilters) {
    // QtNameFilters turns each filter set into Qt's "description (patterns)" entries, with the
    // patterns separated by blanks, as the expected strings show.
    EXPECT_EQ(QtNameFilters(InitialOpenFilter), (QStringList{"html files (*.htm *.html)", "all files (*)"}));
    EXPECT_EQ(QtNameFilters(TextOpenFilter), (QStringList{QStringLiteral("网页文件 (*.htm *.html)"),
                                                          "Text Files (*.txt)", "All Files (*)"}));
    // Only the first entry of the image set is checked; it lists five picture extensions.
    EXPECT_EQ(QtNameFilters(ImageOpenFilter).front(),
              QStringLiteral("图像文件 (*.bmp *.jpg *.jpeg *.gif *.png)"));
}

TEST_F(BrowserCommandTest, OpenCommandsChooseAFileAndShowItsTitle) {
    const std::string file = write("chosen.htm", page("Chosen", "<p>x</p>"));
    QStringList filtersShown;
    // The callback sees the file dialog before it closes. It records the filters it was given and
    // picks the file, so the open goes on as if the user had chosen it.
    answer = [&](QDialog& dialog) {
        // A dynamic_cast to a reference throws if the browser ran some other kind of dialog, and
        // that fails the test.
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        filtersShown = files.nameFilters();
        files.selectFile(QString::fromStdString(file));
        return true;
    };
    // On first use, plain Open offers InitialOpenFilter, and the caption becomes the title passed
    // to page.
    browser.OpenAction()->trigger();
    EXPECT_EQ(filtersShown, QtNameFilters(InitialOpenFilter));
    EXPECT_EQ(core().LoadedFileName(), file);
    EXPECT_EQ(browser.windowTitle(), "Chosen");
    EXPECT_EQ(core().LoadedFileType(), HTMLType);

    const std::string text = write("notes.txt", "plain <b>text</b>\n");
    answer = [&](QDialog& dialog) {
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        filtersShown = files.nameFilters();
        // The next open starts in the folder of what is loaded.
        EXPECT_EQ(files.directory().absolutePath(), QString::fromStdString(dir.string()));
        files.selectFile(QString::fromStdString(text));
        return true;
    };
    // Open Text loads the same way but marks the load as TextType.
    browser.OpenTextAction()->trigger();
    EXPECT_EQ(filtersShown, QtNameFilters(TextOpenFilter));
    EXPECT_EQ(core().LoadedFileName(), text);
    EXPECT_EQ(core().LoadedFileType(), TextType);
    // Reload becomes usable once a file is loaded.
    EXPECT_TRUE(browser.ReloadButton()->isEnabled());
}

TEST_F(BrowserCommandTest, APageWithoutATitleLeavesTheCaptionBlank) {
    // An empty caption would make the window system show the application's name instead.
    const std::string file = write("untitled.htm", "<p>no title here</p>");
    answer = [&](QDialog& dialog) {
        dynamic_cast<QFileDialog&>(dialog).selectFile(QString::fromStdString(file));
        return true;
    };
    browser.OpenAction()->trigger();
    ASSERT_EQ(core().LoadedFileName(), file);
    // Together, these two checks require a caption made only of whitespace.
    EXPECT_FALSE(browser.windowTitle().isEmpty());
    EXPECT_TRUE(browser.windowTitle().trimmed().isEmpty());
}

TEST_F(BrowserCommandTest, TextFilterStaysForThePlainOpenCommand) {
    QStringList filtersShown;
    answer = [&](QDialog& dialog) {
        filtersShown = dynamic_cast<QFileDialog&>(dialog).nameFilters();
        return false;  // cancelled
    };
    // Open Text is cancelled, then plain Open is cancelled. Both dialogs run, and the second still
    // shows the text filters, so the filter set chosen last stays with the plain command.
    browser.OpenTextAction()->trigger();
    browser.OpenAction()->trigger();
    EXPECT_EQ(dialogsRun, 2);
    EXPECT_EQ(filtersShown, QtNameFilters(TextOpenFilter));
    // A cancelled dialog loads nothing.
    EXPECT_TRUE(core().LoadedFileName().empty());

    // The same holds after Open Image: plain Open then offers the image filters.
    browser.OpenImageAction()->trigger();
    browser.OpenAction()->trigger();
    EXPECT_EQ(filtersShown, QtNameFilters(ImageOpenFilter));
}

// Drops a list of files on the window as a file manager does.
void dropFiles(QWidget& target, const QList<QUrl>& urls) {
    // The mime data lives on the stack and outlives both events, which only point at it.
    QMimeData data;
    data.setUrls(urls);
    // Both events land at the middle of the target.
    const QPoint at(target.width() / 2, target.height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    // The window has to accept the drag enter before a drop is sent. A failing ASSERT here returns
    // from this helper only, and the calling test goes on.
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
}

TEST_F(BrowserCommandTest, DroppedFilesLoadByExtensionOnlyTheFirst) {
    // A file with a PNG signature and extension. Dropping it loads nothing, so the loaded name
    // stays empty.
    const std::string png = write("picture.png", "\x89PNG\r\n\x1a\n");
    dropFiles(browser, {QUrl::fromLocalFile(QString::fromStdString(png))});
    EXPECT_TRUE(core().LoadedFileName().empty());

    // The extension is matched regardless of case, so Notes.TXT loads as text, and the second
    // dropped file is ignored.
    const std::string text = write("Notes.TXT", "text\n");
    const std::string other = write("other.htm", page("Other", "<p>o</p>"));
    dropFiles(browser, {QUrl::fromLocalFile(QString::fromStdString(text)),
                        QUrl::fromLocalFile(QString::fromStdString(other))});
    EXPECT_EQ(core().LoadedFileName(), text);
    EXPECT_EQ(core().LoadedFileType(), TextType);
}

TEST_F(BrowserCommandTest, DroppedFileKeepsItsWholeLongName) {
    // A path far beyond 199 characters, in folders short enough for any file system.
    std::string relative;
    // Six folders of 40 letters plus a slash give 246 characters. With deep.html that makes 255
    // before the fixture folder is prepended, and the assert below confirms the total exceeds 250.
    for (int i = 0; i < 6; ++i) relative += std::string(40, static_cast<char>('a' + i)) + "/";
    const std::string file = write(relative + "deep.html", page("Deep", "<p>d</p>"));
    ASSERT_GT(file.size(), 250u);
    dropFiles(browser, {QUrl::fromLocalFile(QString::fromStdString(file))});
    // The loaded name must equal the whole path, and the title must have been read, so the file
    // really opened.
    EXPECT_EQ(core().LoadedFileName(), file);
    EXPECT_EQ(core().PageTitle(), "Deep");
}

TEST_F(BrowserCommandTest, FindWalksTheMatchesThenSaysThereAreNoMore) {
    // In "Apple pie and apple juice" the second match starts at offset 14 (Apple, space, pie,
    // space, and, space), so a caret left at the end of that match sits at 19.
    core().LoadHtmlFile(write("find.htm", page("F", "<p>Apple pie and apple juice</p>")));
    browser.FindAction()->trigger();
    TFindDialog* find = browser.FindDialog();
    EXPECT_TRUE(find->isVisible());
    // The find dialog is modeless, so the page stays usable while it is open.
    EXPECT_FALSE(find->isModal());
    QTest::keyClicks(find->findChild<QLineEdit*>("FindText"), "apple");
    QPushButton* next = find->findChild<QPushButton*>("FindNext");

    QString told;
    QString okText;
    // Only the end-of-search message box reaches this callback; its text and the caption of its OK
    // button are recorded.
    answer = [&](QDialog& dialog) {
        auto& box = dynamic_cast<QMessageBox&>(dialog);
        told = box.text();
        okText = box.button(QMessageBox::Ok)->text();
        return true;
    };
    QTest::mouseClick(next, Qt::LeftButton);  // "Apple"
    QTest::mouseClick(next, Qt::LeftButton);  // "apple"
    // Two matches are found without any message.
    EXPECT_TRUE(told.isEmpty());
    EXPECT_EQ(core().CaretPosition(), 19);
    // A third click finds nothing further and reports it, quoting the search text.
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(told, QStringLiteral("没有更多的 \"apple\""));
    EXPECT_EQ(okText, QStringLiteral("确定"));

    // Matching case from the start finds only the second.
    told.clear();
    // Loading the page afresh makes the next search start from the top again.
    core().LoadHtmlFile(write("find2.htm", page("F", "<p>Apple pie and apple juice</p>")));
    // With case matched, "Apple" at offset 0 is skipped, and the first click lands on the
    // lowercase match ending at 19. A second click then reports that there are no more.
    find->setMatchCase(true);
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(core().CaretPosition(), 19);
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(told, QStringLiteral("没有更多的 \"apple\""));
}

TEST_F(BrowserCommandTest, EditMenuEnablesCopyOnlyWithASelection) {
    core().LoadHtmlFile(write("copy.htm", page("C", "<p>copy me</p>")));
    // Copy's enabled state is refreshed when the Edit menu is about to show, so the signal is
    // emitted by hand before each check.
    emit browser.EditMenu()->aboutToShow();
    EXPECT_FALSE(browser.CopyAction()->isEnabled());
    browser.SelectAllAction()->trigger();
    emit browser.EditMenu()->aboutToShow();
    EXPECT_TRUE(browser.CopyAction()->isEnabled());
    // A small selection copies without asking, so no dialog runs. The paragraph reaches the
    // clipboard ending in a CR LF pair.
    browser.CopyAction()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "copy me\r\n");
    EXPECT_EQ(dialogsRun, 0);
}

TEST_F(BrowserCommandTest, LargeSelectionAsksBeforeCopying) {
    std::string body;
    // 700 paragraphs make a selection longer than MaxQuietCopy, which the assert below guards. If
    // that limit grows, the loop must grow with it.
    for (int i = 0; i < 700; ++i) body += "<p>line " + std::to_string(i) + " of a page that is far too long to copy</p>";
    core().LoadHtmlFile(write("big.htm", page("Big", body)));
    browser.SelectAllAction()->trigger();
    ASSERT_GT(core().SelectionLength(), TForm1::MaxQuietCopy);
    // A known clipboard value shows whether the cancelled copy left the clipboard alone.
    QGuiApplication::clipboard()->setText("before");

    QString asked;
    QStringList buttons;
    answer = [&](QDialog& dialog) {
        auto& box = dynamic_cast<QMessageBox&>(dialog);
        asked = box.text();
        // The box must offer both OK and Cancel; their captions are checked below.
        buttons = {box.button(QMessageBox::Ok)->text(), box.button(QMessageBox::Cancel)->text()};
        return false;  // Cancel
    };
    // Cancelling the question leaves the clipboard as it was.
    browser.CopyAction()->trigger();
    EXPECT_EQ(asked, QStringLiteral("行太多"));
    EXPECT_EQ(buttons, QStringList({QStringLiteral("确定"), QStringLiteral("取消")}));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");

    // Accepting it copies the whole selection, starting with the first paragraph.
    answer = [](QDialog&) { return true; };
    browser.CopyAction()->trigger();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("line 0 of a page"));
}

TEST_F(BrowserCommandTest, ShowImagesTogglesTheViewerAndTheCheck) {
    // Images are shown by default, and the menu check mirrors the viewer setting through each
    // toggle.
    EXPECT_TRUE(core().ViewImages());
    EXPECT_TRUE(browser.ShowImagesAction()->isChecked());
    browser.ShowImagesAction()->trigger();
    EXPECT_FALSE(core().ViewImages());
    EXPECT_FALSE(browser.ShowImagesAction()->isChecked());
    browser.ShowImagesAction()->trigger();
    EXPECT_TRUE(core().ViewImages());
    EXPECT_TRUE(browser.ShowImagesAction()->isChecked());
}

TEST_F(BrowserCommandTest, FontDialogValuesApplyToTheViewerOnOkOnly) {
    const std::string file = write("fonts.htm", page("Fonts", "<p>text</p>"));
    core().LoadHtmlFile(file);
    // These are the viewer's starting defaults, which the dialog is expected to receive.
    EXPECT_EQ(core().DefFontName(), "Times New Roman");
    EXPECT_EQ(core().DefBackground(), clWindow);

    // The form is filled with new values but then cancelled, so none of them may reach the viewer.
    answer = [](QDialog& dialog) {
        auto& form = dynamic_cast<TFontForm&>(dialog);
        // What the browser handed over.
        EXPECT_EQ(form.fontName(), "Times New Roman");
        // The dialog also receives the viewer's size, 12.
        EXPECT_EQ(form.fontSize(), 12);
        EXPECT_EQ(form.background(), clWindow);
        form.setFontName("Courier New");
        form.setFontSize(16);
        form.setFontColor(rgb(128, 0, 0));
        form.setHotSpotColor(rgb(0, 128, 0));
        form.setBackground(clSilver);
        return false;  // cancelled
    };
    browser.FontColorAction()->trigger();
    EXPECT_EQ(core().DefFontName(), "Times New Roman");
    EXPECT_EQ(core().DefFontSize(), 12);

    // The same edits are now accepted, and all five values land on the viewer.
    answer = [](QDialog& dialog) {
        auto& form = dynamic_cast<TFontForm&>(dialog);
        form.setFontName("Courier New");
        form.setFontSize(16);
        form.setFontColor(rgb(128, 0, 0));
        form.setHotSpotColor(rgb(0, 128, 0));
        form.setBackground(clSilver);
        return true;
    };
    browser.FontColorAction()->trigger();
    EXPECT_EQ(core().DefFontName(), "Courier New");
    EXPECT_EQ(core().DefFontSize(), 16);
    EXPECT_EQ(core().DefFontColor(), rgb(128, 0, 0));
    EXPECT_EQ(core().DefHotSpotColor(), rgb(0, 128, 0));
    EXPECT_EQ(core().DefBackground(), clSilver);
    // Applying the fonts keeps the same file loaded and Reload enabled.
    EXPECT_EQ(core().LoadedFileName(), file);
    EXPECT_TRUE(browser.ReloadButton()->isEnabled());
}

TEST_F(BrowserCommandTest, FormSubmissionShowsInTheSubmissionDialogWithoutWaiting) {
    // The third field holds code-page bytes while no page is loaded; the expected list row shows
    // them read as the characters given below.
    core().SubmitForm("/cgi/order", "POST", {"name=Li Wei", "qty=2", "note=\xC4\xE3\xBA\xC3"});
    // Events are pumped twice so that anything the submission queued is delivered before the
    // dialog is inspected.
    QApplication::processEvents();
    QApplication::processEvents();
    TSubmitForm* form = browser.SubmitForm();
    ASSERT_TRUE(form->isVisible());
    // The submission dialog is modeless, so SubmitForm does not block until it closes.
    EXPECT_FALSE(form->isModal());
    EXPECT_EQ(form->ActionText()->text(), "/cgi/order");
    EXPECT_EQ(form->MethodText()->text(), "POST");
    // There is one list row per submitted field, in the order given.
    ASSERT_EQ(form->ResultBox()->count(), 3);
    EXPECT_EQ(form->ResultBox()->item(0)->text(), "name=Li Wei");
    EXPECT_EQ(form->ResultBox()->item(2)->text(), QStringLiteral("note=你好"));
    // Clicking Close hides the dialog.
    QTest::mouseClick(form->CloseButton(), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(BrowserCommandTest, SubmissionOfAUtf8PageShowsItsCharacters) {
    // Once this UTF-8 page is loaded, both the action and the field bytes are expected to read as
    // UTF-8 characters.
    core().LoadHtmlFile(write("form.htm", page("Form", "<p>caf\xC3\xA9</p>")));
    core().SubmitForm("/cgi/caf\xC3\xA9", "POST", {"name=Caf\xC3\xA9 \xE4\xB8\xAD\xE6\x96\x87"});
    QApplication::processEvents();
    QApplication::processEvents();
    TSubmitForm* form = browser.SubmitForm();
    ASSERT_TRUE(form->isVisible());
    EXPECT_EQ(form->ActionText()->text(), QStringLiteral("/cgi/café"));
    ASSERT_EQ(form->ResultBox()->count(), 1);
    EXPECT_EQ(form->ResultBox()->item(0)->text(), QStringLiteral("name=Café 中文"));
}

TEST_F(BrowserCommandTest, HoveredLinkShowsInTheBottomPanel) {
    // The panel follows the hovered link and clears when the link is empty.
    core().SetHoverLink("next.htm", "");
    EXPECT_EQ(browser.Panel1()->text(), "next.htm");
    core().SetHoverLink("", "");
    EXPECT_EQ(browser.Panel1()->text(), "");
}

}  // namespace
}  // namespace tarnivel::testing
