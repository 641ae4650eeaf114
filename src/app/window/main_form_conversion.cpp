// Conversion from the window: the same job as the command-line converter, reporting to the bars.
#include <algorithm>
#include <climits>
#include <exception>

#include <QListWidget>
#include <QProgressBar>

#include "app/window/file_list_box.h"
#include "app/window/main_form.h"
#include "app/window/notice_box.h"

namespace tarnivel {

void TMainForm::WireConversionReports() {
    ConversionReports& reports = conversion_.Reports;
    // The batch handles no events until it ends; a bar repaints itself at once whenever its
    // value moves far enough to show, so the user sees it advance.
    reports.LinesStarted = [this](std::size_t count) {
        linesBar_->setRange(0, static_cast<int>(std::min<std::size_t>(count, INT_MAX)));
        linesBar_->setValue(0);
    };
    reports.LineStored = [this] { linesBar_->setValue(linesBar_->value() + 1); };
    reports.BatchStarted = [this](std::size_t count) {
        filesBar_->show();
        linesBar_->show();
        filesBar_->setRange(0, static_cast<int>(std::min<std::size_t>(count, INT_MAX)));
        filesBar_->setValue(0);
        filesBar_->repaint();
        linesBar_->repaint();
    };
    reports.FileDone = [this] { filesBar_->setValue(filesBar_->value() + 1); };
    // Reached only when every entry was handled: then the list is done with.
    reports.BatchEnded = [this] {
        filesBar_->hide();
        linesBar_->hide();
        pendingList_->clear();
    };
    reports.ShowNotice = [this](const std::string& text, const std::string& caption, int flags) {
        ShowNotice(QString::fromStdString(text), QString::fromStdString(caption), flags);
    };
}

void TMainForm::startConversion() {
    std::vector<std::string> pending = PendingEntries();
    try {
        conversion_.ConvertPending(pending);
    } catch (const std::exception& e) {
        // The batch ends at the file that could not be written; what was written stays, and so
        // does the list.
        ShowFailure(this, QString::fromLocal8Bit(e.what()));
    }
}

void TMainForm::convertSelectedNow() {
    try {
        conversion_.ConvertNow(fileList_->SelectedFileName());
    } catch (const std::exception& e) {
        ShowFailure(this, QString::fromLocal8Bit(e.what()));
    }
}

}  // namespace tarnivel
