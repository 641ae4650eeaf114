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
    ConversionReports& reports = ZHDR.Reports;
    // The batch handles no events until it ends; a bar repaints itself at once whenever its
    // value moves far enough to show, so the user sees it advance.
    reports.LinesStarted = [this](std::size_t count) {
        JDT2->setRange(0, static_cast<int>(std::min<std::size_t>(count, INT_MAX)));
        JDT2->setValue(0);
    };
    reports.LineStored = [this] { JDT2->setValue(JDT2->value() + 1); };
    reports.BatchStarted = [this](std::size_t count) {
        JDT1->show();
        JDT2->show();
        JDT1->setRange(0, static_cast<int>(std::min<std::size_t>(count, INT_MAX)));
        JDT1->setValue(0);
        JDT1->repaint();
        JDT2->repaint();
    };
    reports.FileDone = [this] { JDT1->setValue(JDT1->value() + 1); };
    // Reached only when every entry was handled: then the list is done with.
    reports.BatchEnded = [this] {
        JDT1->hide();
        JDT2->hide();
        ListBox1->clear();
    };
    reports.ShowNotice = [this](const std::string& text, const std::string& caption, int flags) {
        ShowNotice(QString::fromStdString(text), QString::fromStdString(caption), flags);
    };
}

void TMainForm::GradBtn1Click() {
    std::vector<std::string> pending = PendingEntries();
    try {
        ZHDR.ConvertPending(pending);
    } catch (const std::exception& e) {
        // The batch ends at the file that could not be written; what was written stays, and so
        // does the list.
        ShowFailure(this, QString::fromLocal8Bit(e.what()));
    }
}

void TMainForm::N2Click() {
    try {
        ZHDR.ConvertNow(FileListBox1->SelectedFileName());
    } catch (const std::exception& e) {
        ShowFailure(this, QString::fromLocal8Bit(e.what()));
    }
}

}  // namespace tarnivel
