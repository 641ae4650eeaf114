// What the browser does when its viewer reports something.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include "browser/links/link_launch.h"
#include "browser/links/program_starter.h"
#include "browser/links/submit_form.h"
#include "browser/window/browser_text.h"
#include "browser/window/browser_window.h"
#include "browser/window/history_caption.h"
#include "html/viewer/widget/html_viewer.h"

namespace tarnivel {

// Routes the core's callbacks to this window's handlers. Each lambda captures this, so the
// callbacks are only valid while the window exists.
void TForm1::connectViewerEvents() {
    ViewerCore& core = Core();
    core.OnHotSpotCovered = [this](ViewerCore&, const std::string& src) { ViewerHotSpotCovered(src); };
    core.OnHotSpotClick = [this](ViewerCore&, const std::string& src, bool& handled) { ViewerHotSpotClick(src, handled); };
    core.SetOnFormSubmit([this](ViewerCore&, const std::string& action, const std::string& method,
                                std::vector<std::string>& results) { ViewerFormSubmit(action, method, results); });
    core.OnHistoryChange = [this](ViewerCore&) { ViewerHistoryChange(); };
    core.OnProcessing = [this](ViewerCore&, bool on) { ViewerProcessing(on); };
}

void TForm1::ViewerHotSpotCovered(const std::string& src) { panel1_->setText(DocumentText(src, Core().Document().Encoding)); }

void TForm1::ViewerHotSpotClick(const std::string& src, bool& handled) {
    // handled starts false, so the viewer follows every link this method does not launch:
    // non-local links and kind None.
    handled = false;
    if (IsLocalLink(src)) {
        const LinkLaunch launch =
            ClassifyLocalLink(src, [this](const std::string& name) { return Core().ResolveHotSpotFile(name); });
        switch (launch.kind) {
            case LinkLaunch::Kind::Sound:
            case LinkLaunch::Kind::Media:
                handled = true;
                starter_->openWithDesktop(FileNameText(launch.file));
                break;
            case LinkLaunch::Kind::Program: {
                handled = true;
                QStringList arguments;
                // Each argument is decoded in the page's encoding. "tool.exe a b" gives the two
                // arguments "a" and "b", passed without a shell.
                for (const std::string& argument : launch.arguments)
                    arguments << DocumentText(argument, Core().Document().Encoding);
                starter_->startProgram(FileNameText(launch.file), arguments);
                break;
            }
            case LinkLaunch::Kind::None:
                break;
        }
    }
    // The address box shows every clicked link, launched or not, scrolled to its start.
    edit1_->setText(DocumentText(src, Core().Document().Encoding));
    edit1_->setCursorPosition(0);
}

void TForm1::ViewerFormSubmit(const std::string& action, const std::string& method, std::vector<std::string>& results) {
    // With no submission form, the submission is dropped.
    if (submitForm_) submitForm_->ShowSubmission(action, method, results, Core().Document().Encoding);
}

// Index 0 is the newest entry: Forward needs a newer one and Back an older one. With three entries
// at position 0, only Back is enabled.
void TForm1::EnableHistoryButtons() {
    const int position = Core().HistoryPosition();
    const int count = static_cast<int>(Core().HistoryFiles().size());
    fwdAction_->setEnabled(position > 0);
    backAction_->setEnabled(position < count - 1);
}

void TForm1::ViewerHistoryChange() {
    const ViewerCore& core = Core();
    const auto& files = core.HistoryFiles();
    const auto& titles = core.HistoryTitles();
    const auto& encodings = core.HistoryTitleEncodings();
    const int count = static_cast<int>(files.size());
    EnableHistoryButtons();
    historyMenu_->menuAction()->setVisible(count > 0);
    // Each fixed menu item is either filled from the history or hidden; items past the history's
    // length stay hidden.
    for (int i = 0; i < HistoryItemCount; ++i) {
        QAction* item = HistoryItem(i);
        if (i >= count) {
            item->setVisible(false);
            continue;
        }
        const std::size_t at = static_cast<std::size_t>(i);
        // A title is used only when both the title list and the encoding list reach this index.
        // Otherwise the caption is the file name alone, decoded as code page 936.
        const bool titled = at < titles.size() && at < encodings.size();
        // MenuCaption keeps an '&' in a file name or title from becoming a mnemonic.
        item->setText(MenuCaption(HistoryCaption(files[at], titled ? titles[at] : std::string(),
                                                 titled ? encodings[at] : PageEncoding::CodePage936)));
        item->setChecked(i == core.HistoryPosition());
        item->setVisible(true);
    }
    ShowPageTitle();
    viewer_->setFocus();
}

void TForm1::ViewerProcessing(bool processingOn) {
    if (processingOn) {
        // While the core is processing, commands that act on the document are off. Copy and the
        // text and image open actions keep their state.
        for (QAction* a : {fwdAction_, backAction_, reloadAction_, printAction_, findAction_, selectAllAction_, openAction_})
            a->setEnabled(false);
        return;
    }
    EnableHistoryButtons();
    // Afterwards the document commands follow whether a file is loaded, and Open is always turned
    // back on.
    const bool loaded = !Core().LoadedFileName().empty();
    reloadAction_->setEnabled(loaded);
    printAction_->setEnabled(loaded);
    findAction_->setEnabled(loaded);
    selectAllAction_->setEnabled(loaded);
    openAction_->setEnabled(true);
}

}  // namespace tarnivel
