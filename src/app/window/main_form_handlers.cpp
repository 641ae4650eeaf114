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

#include "app/desktop_entry.h"
#include "app/notice.h"
#include "app/web_page_search.h"
#include "app/window/banner_animator.h"
#include "app/window/directory_list_box.h"
#include "app/window/elided_label.h"
#include "app/window/file_list_box.h"
#include "app/window/main_form.h"
#include "app/window/modal_window.h"
#include "app/window/notice_box.h"
#include "app/window/tray_icon.h"
#include "app/window/window_texts.h"
#include "browser/browser_window.h"
#include "html/viewer/widget/html_viewer.h"
#include "app/window/file_entry.h"
#include "platform/qt/code_page_936.h"
#include "platform/qt/file_name_text.h"
#include "platform/qt/page_text.h"

namespace tarnivel {
namespace {

QString T(const char* utf8) { return QString::fromUtf8(utf8); }

// The preview's load by the filter chosen: pictures and text files have loads of their own.
enum FilterIndex { WebPages = 0, Pictures = 1, TextFiles = 2, AllFiles = 3 };

// The hourglass for work that handles no events until it is done.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

QString TMainForm::WithTrailingBackslash(const QString& path) {
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

QMessageBox::StandardButton TMainForm::ShowNotice(const QString& text, const QString& caption, int flags) {
    return tarnivel::ShowNotice(this, text, caption, flags);
}

std::vector<std::string> TMainForm::PendingEntries() const {
    std::vector<std::string> entries;
    entries.reserve(static_cast<std::size_t>(ListBox1->count()));
    for (int i = 0; i < ListBox1->count(); ++i) entries.push_back(EntryBytes(*ListBox1->item(i)));
    return entries;
}

void TMainForm::FormCreate(const std::optional<std::string>& startFile) {
    // No drive letters here: the text files go to the user's home directory until another is
    // chosen.
    ZHDR.TargetDirectory = FileNameBytes(WithTrailingBackslash(QDir::homePath()));
    ShowTargetDirectory();
    GIFAnimator1->Start();
    TrayIcon1->Show();
    if (startFile) AddPending(*startFile);
}

void TMainForm::ShowTargetDirectory() {
    statusTarget_->SetParts(T(texts::TargetFolderPrefix), FileNameForDisplay(ZHDR.TargetDirectory));
}

void TMainForm::closeEvent(QCloseEvent* event) {
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

bool TMainForm::FormCloseQuery() {
    return ShowNotice(T(texts::QuitNow), T(texts::CaptionAsksYou), NoticeQuestion | NoticeYesNo) == QMessageBox::Yes;
}

void TMainForm::FormClose() { GIFAnimator1->Stop(); }

void TMainForm::AddPending(const std::string& fullName) {
    for (int i = 0; i < ListBox1->count(); ++i)
        if (EntryBytes(*ListBox1->item(i)) == fullName) return;
    ListBox1->addItem(MakeFileEntry(fullName));
}

void TMainForm::PreviewFile(const std::string& name) {
    ViewerCore& viewer = YL->core();
    try {
        switch (FilterComboBox1->currentIndex()) {
        case Pictures: viewer.LoadPictureFile(name); break;
        case TextFiles: viewer.LoadPlainTextFile(name); break;
        default: viewer.LoadHtmlFile(name); break;
        }
    } catch (...) {
        YL->update();
        ShowNotice(T(texts::NotAWebPage), T(texts::CaptionTellsYouToo), NoticeInformation);
        return;
    }
    YL->update();
    statusTitle_->SetParts(T(texts::TitlePrefix) + QStringLiteral(" ["),
                           decodePageText(viewer.PageTitle(), viewer.Document().Encoding), QStringLiteral("]"));
}

void TMainForm::FileListBox1Click() {
    if (!CheckBox1->isChecked()) return;
    PreviewFile(FileListBox1->SelectedFileName());
}

void TMainForm::CheckBox1Click() { FileListBox1Click(); }

void TMainForm::ListBox1Click() {
    if (!CheckBox1->isChecked()) return;
    const QListWidgetItem* focused = ListBox1->currentItem();
    if (!focused) return;
    PreviewFile(EntryBytes(*focused));
}

void TMainForm::TransparentButton1Click() {
    for (int i = 0; i < FileListBox1->count(); ++i) {
        QListWidgetItem* entry = FileListBox1->item(i);
        if (!entry->isSelected()) continue;
        AddPending(FileListBox1->FileNameOf(*entry));
        entry->setSelected(false);
    }
}

void TMainForm::TransparentButton2Click() {
    if (FileListBox1->count() == 0) return;
    FileListBox1->selectAll();
    TransparentButton1Click();
}

void TMainForm::TransparentButton3Click() {
    const int row = ListBox1->currentRow();
    if (row < 0 || !ListBox1->currentItem()->isSelected()) return;
    delete ListBox1->takeItem(row);
}

void TMainForm::TransparentButton4Click() { ListBox1->clear(); }

void TMainForm::TransparentButton7Click() {
    // The folder dialog of our own, not the desktop's, so that it looks and answers alike everywhere.
    QFileDialog MBML(this, T(texts::DirectoryDialogCaption), FileNameText(ZHDR.TargetDirectory));
    MBML.setObjectName(QStringLiteral("MBML"));
    MBML.setFileMode(QFileDialog::Directory);
    MBML.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    MBML.setLabelText(QFileDialog::LookIn, T(texts::DirectoryDialogTitle));
    if (MBML.exec() != QDialog::Accepted || MBML.selectedFiles().isEmpty()) return;
    ZHDR.TargetDirectory = FileNameBytes(WithTrailingBackslash(MBML.selectedFiles().constFirst()));
    ShowTargetDirectory();
}

void TMainForm::CheckBox2Click() {
    YL->core().SetViewImages(CheckBox2->isChecked());
    YL->update();
}

void TMainForm::TransparentButton6Click() {
    if (!CheckBox1->isChecked()) {
        ShowNotice(T(texts::PreviewFirst), T(texts::CaptionTellsYouToo), NoticeInformation);
        return;
    }
    OpenBuiltInBrowser();
}

void TMainForm::N1Click() {
    if (FileListBox1->currentItem()) TransparentButton6Click();
}

// The built-in browser, shown modally while the banner rests. It keeps what it showed last time
// and is not handed the previewed file.
void TMainForm::OpenBuiltInBrowser() {
    if (!browser_) return;
    browser_->setWindowTitle(T(texts::BrowserCaptionStart) + decodePageText(browser_->Core().PageTitle(), browser_->Core().Document().Encoding) +
                             QStringLiteral("]"));
    GIFAnimator1->Stop();
    ShowModally(*browser_);
    GIFAnimator1->Start();
}

void TMainForm::N4Click() {
    const QString directory = DirectoryListBox1->Directory();
    const QString question = T(texts::SearchQuestionStart) + directory + T(texts::SearchQuestionEnd);
    if (ShowNotice(question, T(texts::CaptionAsksYou), NoticeQuestion | NoticeYesNo | NoticeDefaultSecond) !=
        QMessageBox::Yes)
        return;
    {
        const WaitCursor busy;
        for (const std::string& page : FindWebPagesBelow(FileNameBytes(directory))) AddPending(page);
    }
    ShowNotice(T(texts::ScanFinished), T(texts::CaptionTellsYou), NoticeInformation);
}

void TMainForm::TransparentButton5Click() {
    const DesktopEntryResult result =
        RegisterDesktopEntry(FileNameBytes(QCoreApplication::applicationFilePath()), "tarnivel");
    if (result.Done)
        ShowNotice(T(texts::Registered), T(texts::CaptionTellsYou), NoticeInformation);
    else
        ShowFailure(this, T(texts::RegisterFailed) + FileNameForDisplay(result.Path) + QStringLiteral("：") +
                              QString::fromLocal8Bit(result.Reason.c_str()));
}

void TMainForm::TransparentButton9Click() {
    const DesktopEntryResult result = UnregisterDesktopEntry();
    if (result.Done)
        ShowNotice(T(texts::Unregistered), T(texts::CaptionTellsYou), NoticeInformation);
    else
        ShowFailure(this, T(texts::UnregisterFailed) + FileNameForDisplay(result.Path) + QStringLiteral("：") +
                              QString::fromLocal8Bit(result.Reason.c_str()));
}

void TMainForm::TransparentButton8Click() {
    if (auto* dialog = qobject_cast<QDialog*>(aboutForm_)) dialog->exec();
}

void TMainForm::GradBtn2Click() { close(); }

}  // namespace tarnivel
