// The browser's commands: its menus, its buttons and dropped files.
#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QToolButton>

#include "browser/dialogs/find_dialog.h"
#include "browser/dialogs/font_form.h"
#include "browser/dialogs/open_filters.h"
#include "browser/window/browser_text.h"
#include "browser/window/browser_window.h"
#include "html/viewer/widget/html_viewer.h"
#include "platform/qt/code_page_936.h"
#include "platform/qt/message_box_look.h"
#include "platform/qt/page_text.h"

namespace tarnivel {

// The dialog opens in the loaded file's directory if there is one, otherwise where it was left.
// The result is empty when the dialog is cancelled or nothing is selected.
QString TForm1::ChooseFile() {
    const std::string& loaded = Core().LoadedFileName();
    if (!loaded.empty()) openDialog_->setDirectory(QFileInfo(FileNameText(loaded)).absolutePath());
    if (!RunDialog(*openDialog_)) return {};
    const QStringList files = openDialog_->selectedFiles();
    return files.isEmpty() ? QString() : files.front();
}

void TForm1::OpenHtmlFileClick() {
    // The dialog keeps whichever filter the last open command set.
    const QString file = ChooseFile();
    if (file.isEmpty()) return;
    // A failed load becomes an error box, and the title is refreshed either way so the caption
    // follows the core's current page.
    Guarded([&] { Core().LoadHtmlFile(FileNameBytes(file)); });
    ShowPageTitle();
}

void TForm1::OpenTextFileClick() {
    openDialog_->setNameFilters(QtNameFilters(TextOpenFilter));
    const QString file = ChooseFile();
    if (file.isEmpty()) return;
    // Reload stays off during the load and comes back only if the core then reports a loaded file,
    // so a failed load leaves it off.
    reloadAction_->setEnabled(false);
    Guarded([&] { Core().LoadPlainTextFile(FileNameBytes(file)); });
    if (!Core().LoadedFileName().empty()) {
        ShowPageTitle();
        reloadAction_->setEnabled(true);
    }
}

void TForm1::OpenImageFileClick() {
    // The dialog keeps these image filters, so a later plain open also starts with them.
    openDialog_->setNameFilters(QtNameFilters(ImageOpenFilter));
    const QString file = ChooseFile();
    if (file.isEmpty()) return;
    reloadAction_->setEnabled(false);
    Guarded([&] { Core().LoadPictureFile(FileNameBytes(file)); });
    if (!Core().LoadedFileName().empty()) {
        ShowPageTitle();
        reloadAction_->setEnabled(true);
    }
}

void TForm1::PrintClick() {
    QPrintDialog dialog(&printer_, this);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    // Pages 1 to 9999 are the bounds the dialog offers. The same bounds are printed when no page
    // range is chosen.
    dialog.setMinMax(1, 9999);
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintToFile |
                      QAbstractPrintDialog::PrintShowPageSize);
    if (!RunDialog(dialog)) return;
    int first = 1;
    int last = 9999;
    // Only an explicit page range replaces the 1 to 9999 default.
    if (printer_.printRange() == QPrinter::PageRange) {
        first = printer_.fromPage();
        last = printer_.toPage();
    }
    Guarded([&] { PrintPages(first, last); });
}

void TForm1::PrintPages(int first, int last) { viewer_->PrintDocument(first, last); }

void TForm1::FindClick() {
    findDialog_->show();
    findDialog_->raise();
    findDialog_->activateWindow();
}

void TForm1::FindDialogFind() {
    const QString text = findDialog_->findText();
    // The search text is encoded in the page's encoding so the core compares it with document
    // bytes. When nothing more is found, a box is shown with the find dialog as its parent.
    if (Core().SearchText(encodePageText(text, Core().Document().Encoding), findDialog_->matchCase())) return;
    QMessageBox box(QMessageBox::Information, QStringLiteral("信息"),
                    QStringLiteral("没有更多的 \"") + text + QLatin1Char('"'), QMessageBox::Ok, findDialog_);
    box.setObjectName(QStringLiteral("NoMoreBox"));
    DressMessageBox(box);
    RunDialog(box);
}

// Copy is enabled only if there is a selection when the menu opens. Closing the menu turns it back
// on for the shortcut.
void TForm1::EditMenuOpened() { copyAction_->setEnabled(Core().SelectionLength() > 0); }

void TForm1::CopyClick() {
    // Selections up to MaxQuietCopy are copied at once. Longer ones need Ok, and Cancel copies
    // nothing.
    if (Core().SelectionLength() <= MaxQuietCopy) {
        Core().CopySelection();
        return;
    }
    QMessageBox box(QMessageBox::Warning, QStringLiteral("警告"), QStringLiteral("行太多"),
                    QMessageBox::Ok | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("TooManyLinesBox"));
    DressMessageBox(box);
    if (RunDialog(box)) Core().CopySelection();
}

void TForm1::SelectAllClick() { Core().SelectAllText(); }

void TForm1::ShowImagesClick() {
    // The check mark is read back from the core after the toggle, so it shows the real state even
    // if the setter threw.
    Guarded([this] { Core().SetViewImages(!Core().ViewImages()); });
    showImagesAction_->setChecked(Core().ViewImages());
}

void TForm1::FontColorClick() {
    ViewerCore& core = Core();
    TFontForm form(this);
    form.setFontName(core.DefFontName());
    form.setFontColor(core.DefFontColor());
    form.setFontSize(core.DefFontSize());
    form.setHotSpotColor(core.DefHotSpotColor());
    form.setBackground(core.DefBackground());
    if (!RunDialog(form)) return;
    // The five settings are applied in order inside one guard, so a throw skips the rest. The
    // reload still runs, so the page shows whatever took effect.
    Guarded([&] {
        core.SetDefFontName(form.fontName());
        core.SetDefFontColor(form.fontColor());
        core.SetDefFontSize(form.fontSize());
        core.SetDefHotSpotColor(form.hotSpotColor());
        core.SetDefBackground(form.background());
    });
    ReloadButtonClick();
}

void TForm1::ReloadButtonClick() {
    reloadAction_->setEnabled(false);
    Guarded([this] { Core().ReloadFile(); });
    // Reload is enabled again only if a file is still loaded after the attempt.
    reloadAction_->setEnabled(!Core().LoadedFileName().empty());
    viewer_->setFocus();
}

void TForm1::BackButtonClick() {
    // History index 0 is the newest page, so Back moves to a higher index and Forward to a lower
    // one.
    Guarded([this] { Core().SetHistoryPosition(Core().HistoryPosition() + 1); });
    ShowPageTitle();
}

void TForm1::FwdButtonClick() {
    Guarded([this] { Core().SetHistoryPosition(Core().HistoryPosition() - 1); });
    ShowPageTitle();
}

void TForm1::HistoryItemClick(int index) {
    Guarded([&] { Core().SetHistoryPosition(index); });
    // A click on the entry shown changes nothing, but the item's check must not toggle.
    for (int i = 0; i < HistoryItemCount; ++i) HistoryItem(i)->setChecked(i == Core().HistoryPosition());
}

// Only drags that carry URLs are accepted, so dropEvent sees only those.
void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty()) return;
    event->acceptProposedAction();
    // Only the first file counts, its whole name however long.
    DropFile(urls.front().toLocalFile());
}

void TForm1::DropFile(const QString& file) {
    if (file.isEmpty()) return;
    // The suffix picks the loader, ignoring case; "Page.HTML" gives "html" and the HTML loader.
    // Any other suffix, or none, is ignored without a message.
    const QString extension = QFileInfo(file).suffix().toLower();
    const std::string name = FileNameBytes(file);
    if (extension == QLatin1String("htm") || extension == QLatin1String("html")) {
        Guarded([&] { Core().LoadHtmlFile(name); });
    } else if (extension == QLatin1String("txt")) {
        Guarded([&] { Core().LoadPlainTextFile(name); });
    } else if (extension == QLatin1String("bmp") || extension == QLatin1String("gif") ||
               extension == QLatin1String("jpg") || extension == QLatin1String("jpeg")) {
        Guarded([&] { Core().LoadPictureFile(name); });
    }
}

}  // namespace tarnivel
