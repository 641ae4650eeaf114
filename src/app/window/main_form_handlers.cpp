// What the workbench does when the user acts on it.
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>

#include "app/conversion/notice.h"
#include "app/conversion/web_page_search.h"
#include "app/startup/desktop_entry.h"
#include "app/window/banner_animator.h"
#include "app/window/directory_list_box.h"
#include "app/window/elided_label.h"
#include "app/window/file_entry.h"
#include "app/window/file_list_box.h"
#include "app/window/main_form.h"
#include "app/window/modal_window.h"
#include "app/window/notice_box.h"
#include "app/window/tray_icon.h"
#include "app/window/window_texts.h"
#include "browser/window/browser_window.h"
#include "html/viewer/widget/html_viewer.h"
#include "platform/qt/code_page_936.h"
#include "platform/qt/file_name_text.h"
#include "platform/qt/page_text.h"

namespace tarnivel {
namespace {

// Turns a UTF-8 literal into a QString; every texts:: constant shown to the user goes through it.
QString T(const char* utf8) { return QString::fromUtf8(utf8); }

// The preview's load by the filter chosen: pictures and text files have loads of their own.
enum FilterIndex { WebPages = 0, Pictures = 1, TextFiles = 2, AllFiles = 3 };

// The hourglass for work that handles no events until it is done.
class WaitCursor {
public:
    // Puts the busy cursor over every window for as long as the object lives. The destructor
    // restores it, so leaving the scope, even by an exception, undoes it. Copying is deleted so
    // that each object sets and restores the cursor exactly once.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

// Example: "/home/u" becomes "/home/u/" and "/home/u/" stays as it is. An empty path becomes "/".
QString TMainForm::WithTrailingBackslash(const QString& path) {
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

// Passes this window only as the fallback owner; the shared ShowNotice still prefers an active
// modal widget or active window.
QMessageBox::StandardButton TMainForm::ShowNotice(const QString& text, const QString& caption, int flags) {
    return tarnivel::ShowNotice(this, text, caption, flags);
}

// Reads the pending list top to bottom through EntryBytes, so the conversion gets each entry's
// file-system bytes in list order.
std::vector<std::string> TMainForm::PendingEntries() const {
    std::vector<std::string> entries;
    entries.reserve(static_cast<std::size_t>(pendingList_->count()));
    for (int i = 0; i < pendingList_->count(); ++i) entries.push_back(EntryBytes(*pendingList_->item(i)));
    return entries;
}

// The target directory is set before ShowTargetDirectory because that method reads it for the
// status panel. The start file is added last, through AddPending, like any other file.
void TMainForm::setUpAtStart(const std::optional<std::string>& startFile) {
    // No drive letters here: the text files go to the user's home directory until another is
    // chosen.
    conversion_.TargetDirectory = FileNameBytes(WithTrailingBackslash(QDir::homePath()));
    ShowTargetDirectory();
    banner_->Start();
    trayIcon_->Show();
    if (startFile) AddPending(*startFile);
}

void TMainForm::ShowTargetDirectory() {
    // Called after every change to TargetDirectory, so that the status panel never shows a folder
    // other than the one the conversion writes to.
    statusTarget_->SetParts(T(texts::TargetFolderPrefix), FileNameForDisplay(conversion_.TargetDirectory));
}

// Only a yes to the question lets the close go on. Ignoring the event keeps the window open with
// the banner still running.
void TMainForm::closeEvent(QCloseEvent* event) {
    if (!confirmClose()) {
        event->ignore();
        return;
    }
    onClosing();
    event->accept();
}

bool TMainForm::confirmClose() {
    // Pressing No or closing the box both count as no, because ShowNotice turns any answer other
    // than Yes from a yes/no box into No.
    return ShowNotice(T(texts::QuitNow), T(texts::CaptionAsksYou), NoticeQuestion | NoticeYesNo) == QMessageBox::Yes;
}

void TMainForm::onClosing() { banner_->Stop(); }

// Compares the new name's bytes with each entry in turn, so adding a file that is already listed
// changes nothing. Each add is a linear scan, which makes a large folder-tree add quadratic.
void TMainForm::AddPending(const std::string& fullName) {
    for (int i = 0; i < pendingList_->count(); ++i)
        if (EntryBytes(*pendingList_->item(i)) == fullName) return;
    pendingList_->addItem(MakeFileEntry(fullName));
}

// The loader follows the filter box: Pictures and TextFiles have their own loaders, while
// WebPages, AllFiles and any other index load as HTML. On success, the title panel shows the page
// title, decoded with the document's encoding, inside brackets.
void TMainForm::PreviewFile(const std::string& name) {
    ViewerCore& viewer = previewViewer_->core();
    try {
        switch (filterBox_->currentIndex()) {
        case Pictures: viewer.LoadPictureFile(name); break;
        case TextFiles: viewer.LoadPlainTextFile(name); break;
        default: viewer.LoadHtmlFile(name); break;
        }
    } catch (...) {
        // Repaints even when the load threw, then tells the user. It returns before the title
        // panel is touched, so the panel keeps the previous page's title.
        previewViewer_->update();
        ShowNotice(T(texts::NotAWebPage), T(texts::CaptionTellsYouToo), NoticeInformation);
        return;
    }
    previewViewer_->update();
    statusTitle_->SetParts(T(texts::TitlePrefix) + QStringLiteral(" ["),
                           decodePageText(viewer.PageTitle(), viewer.Document().Encoding), QStringLiteral("]"));
}

// Does nothing while preview is off. previewToggled reuses this handler, so switching preview on
// previews the selected file at once.
void TMainForm::fileListClicked() {
    if (!previewCheck_->isChecked()) return;
    PreviewFile(fileList_->SelectedFileName());
}

void TMainForm::previewToggled() { fileListClicked(); }

// Previews the pending list's current item, whether or not it is selected. With no current item,
// nothing happens.
void TMainForm::pendingListClicked() {
    if (!previewCheck_->isChecked()) return;
    const QListWidgetItem* focused = pendingList_->currentItem();
    if (!focused) return;
    PreviewFile(EntryBytes(*focused));
}

// Each selected file is added and then deselected, so a second click adds nothing new. Files
// already pending are skipped by AddPending.
void TMainForm::addSelectedFiles() {
    for (int i = 0; i < fileList_->count(); ++i) {
        QListWidgetItem* entry = fileList_->item(i);
        if (!entry->isSelected()) continue;
        AddPending(fileList_->FileNameOf(*entry));
        entry->setSelected(false);
    }
}

// Selects everything, then reuses addSelectedFiles, which clears the selection again. An empty
// file list returns before selectAll.
void TMainForm::addAllFiles() {
    if (fileList_->count() == 0) return;
    fileList_->selectAll();
    addSelectedFiles();
}

void TMainForm::removePending() {
    const int row = pendingList_->currentRow();
    // The current row must still be selected; a row that was clicked and then deselected is not
    // removed.
    if (row < 0 || !pendingList_->currentItem()->isSelected()) return;
    // takeItem hands ownership of the item back to the caller, so it is deleted here.
    delete pendingList_->takeItem(row);
}

void TMainForm::clearPending() { pendingList_->clear(); }

void TMainForm::chooseTargetFolder() {
    // The folder dialog of our own, not the desktop's, so that it looks and answers alike everywhere.
    QFileDialog MBML(this, T(texts::DirectoryDialogCaption), FileNameText(conversion_.TargetDirectory));
    // The dialog opens at the current target. Cancelling it, or accepting with nothing chosen,
    // leaves the target unchanged.
    MBML.setObjectName(QStringLiteral("MBML"));
    MBML.setFileMode(QFileDialog::Directory);
    MBML.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    MBML.setLabelText(QFileDialog::LookIn, T(texts::DirectoryDialogTitle));
    if (MBML.exec() != QDialog::Accepted || MBML.selectedFiles().isEmpty()) return;
    // The chosen folder gets a trailing '/' and is stored as file-system bytes, keeping the
    // TargetDirectory rule that every output name starts with it.
    conversion_.TargetDirectory = FileNameBytes(WithTrailingBackslash(MBML.selectedFiles().constFirst()));
    ShowTargetDirectory();
}

void TMainForm::imagesToggled() {
    // Sends the checkbox state into the preview core; the repaint then shows or drops the images.
    previewViewer_->core().SetViewImages(imagesCheck_->isChecked());
    previewViewer_->update();
}

void TMainForm::showBrowser() {
    // The browser opens only while preview is on. browseSelectedFile also requires a current item
    // in the file list.
    if (!previewCheck_->isChecked()) {
        ShowNotice(T(texts::PreviewFirst), T(texts::CaptionTellsYouToo), NoticeInformation);
        return;
    }
    OpenBuiltInBrowser();
}

void TMainForm::browseSelectedFile() {
    if (fileList_->currentItem()) showBrowser();
}

// The built-in browser, shown modally while the banner rests. It keeps what it showed last time
// and is not handed the previewed file.
void TMainForm::OpenBuiltInBrowser() {
    // With no browser set, nothing happens. The title comes from the browser's own last page,
    // decoded with that page's encoding.
    if (!browser_) return;
    browser_->setWindowTitle(T(texts::BrowserCaptionStart) + decodePageText(browser_->Core().PageTitle(), browser_->Core().Document().Encoding) +
                             QStringLiteral("]"));
    // The banner rests while the browser is modal and restarts once ShowModally returns.
    banner_->Stop();
    ShowModally(*browser_);
    banner_->Start();
}

void TMainForm::addFolderTree() {
    const std::string directory = folderList_->Directory().native();
    const QString question =
        T(texts::SearchQuestionStart) + FileNameForDisplay(directory) + T(texts::SearchQuestionEnd);
    // Asks about the folder list's current directory, with No as the default button, because the
    // scan can take long.
    if (ShowNotice(question, T(texts::CaptionAsksYou), NoticeQuestion | NoticeYesNo | NoticeDefaultSecond) !=
        QMessageBox::Yes)
        return;
    {
        // The busy cursor covers only the scan and the adds; it is restored before the finished
        // notice appears.
        const WaitCursor busy;
        for (const std::string& page : FindWebPagesBelow(directory)) AddPending(page);
    }
    ShowNotice(T(texts::ScanFinished), T(texts::CaptionTellsYou), NoticeInformation);
}

void TMainForm::registerWithDesktop() {
    // Registers under the fixed name "tarnivel" with the running executable's path. On failure,
    // the path and reason from the result are shown, with the reason decoded from the local 8-bit
    // encoding.
    const DesktopEntryResult result =
        RegisterDesktopEntry(FileNameBytes(QCoreApplication::applicationFilePath()), "tarnivel");
    if (result.Done)
        ShowNotice(T(texts::Registered), T(texts::CaptionTellsYou), NoticeInformation);
    else
        ShowFailure(this, T(texts::RegisterFailed) + FileNameForDisplay(result.Path) + QStringLiteral("：") +
                              QString::fromLocal8Bit(result.Reason.c_str()));
}

void TMainForm::unregisterFromDesktop() {
    // Reports in the same way as registerWithDesktop.
    const DesktopEntryResult result = UnregisterDesktopEntry();
    if (result.Done)
        ShowNotice(T(texts::Unregistered), T(texts::CaptionTellsYou), NoticeInformation);
    else
        ShowFailure(this, T(texts::UnregisterFailed) + FileNameForDisplay(result.Path) + QStringLiteral("：") +
                              QString::fromLocal8Bit(result.Reason.c_str()));
}

void TMainForm::showAbout() {
    // Runs only when the about form is a QDialog. A null form or any other widget does nothing.
    if (auto* dialog = qobject_cast<QDialog*>(aboutForm_)) dialog->exec();
}

// close() goes through closeEvent, so the exit button asks the same quit question as the window's
// close box.
void TMainForm::exitClicked() { close(); }

}  // namespace tarnivel
