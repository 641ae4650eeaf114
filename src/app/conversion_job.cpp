/*
 * Turns a web page file into a stored text file. The page is loaded into the viewer and all of its
 * text is selected. That text is taken from the document and written under TargetDirectory, with a
 * name made from the page's name. Convert is the common path for all three entry points.
 * ConvertFile reports line progress, ConvertPending works through a list and reports each file and
 * the batch, and ConvertNow converts one file quietly and shows a notice only when it succeeds.
 * Each Reports callback is optional and is checked before it is called.
 */
#include "app/conversion_job.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>

#include "app/notice.h"
#include "app/stored_text.h"
#include "app/web_page_name.h"
#include "html/document/selection_text.h"

namespace tarnivel {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string WriteFailure(const std::string& name, int error) {
    // When nothing set errno, EIO stands in, so that a failure that gave no code still gets a
    // reason rather than the text for no error.
    return name + ": " + std::strerror(error ? error : EIO);
}

}  // namespace

ConversionJob::ConversionJob(Canvas& canvas) : viewer_(canvas) {}

FileConversion ConversionJob::ConvertFile(const std::string& fileName) { return Convert(fileName, true); }

// Returns Converted false, with Reason set, for an empty name or a page that throws while loading.
// A failure while writing is not caught here: EConversionWriteError from Store passes on to the
// caller.
FileConversion ConversionJob::Convert(const std::string& fileName, bool reportLines) {
    FileConversion result;
    // The viewer ignores an empty name and would leave the previous page to be converted again.
    if (fileName.empty()) {
        result.Reason = "no file name";
        return result;
    }
    ViewerCore& viewer = viewer_.Core();
    try {
        viewer.LoadHtmlFile(fileName);
    } catch (const std::exception& e) {
        result.Reason = e.what();
        return result;
    } catch (...) {
        result.Reason = "cannot be loaded";
        return result;
    }
    viewer.SelectAllText();
    // The whole text, straight from the document: never cut, never through the clipboard.
    const std::string text = SelectedText(viewer.Document());
    // The two parts are joined as they stand, with no separator added between the directory and
    // the file name.
    result.OutputName = TargetDirectory + TextFileNameFor(fileName);
    Store(result.OutputName, text, reportLines);
    result.Converted = true;
    return result;
}

void ConversionJob::Store(const std::string& outputName, const std::string& text, bool reportLines) {
    // The total is reported before anything is written. LineStored follows only after the file was
    // written and closed without failure, so a listener sees the count first and then that many
    // ticks.
    if (reportLines && Reports.LinesStarted) Reports.LinesStarted(StoredLineCount(text));
    // Cleared so that an fopen failure that sets no errno is not blamed on an older error;
    // WriteFailure then falls back to EIO.
    errno = 0;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(outputName.c_str(), "wb"));
    if (!file) throw EConversionWriteError(WriteFailure(outputName, errno));
    const std::string_view finalBreak = FinalLineBreakFor(text);
    auto put = [&](std::string_view bytes) {
        // An empty piece counts as written without calling fwrite. The final break is empty when
        // the text is empty or already ends in CR LF.
        return bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    };
    bool written = put(text) && put(finalBreak);
    // Flushed even after a failed write, so the buffer is drained before closing; `written` stays
    // false in that case.
    written = std::fflush(file.get()) == 0 && written;
    const int error = errno;
    // release() passes the stream to fclose so that the deleter does not close it a second time. A
    // failing close also counts as a failed store.
    if (std::fclose(file.release()) != 0) written = false;
    if (!written) throw EConversionWriteError(WriteFailure(outputName, error ? error : errno));
    if (reportLines && Reports.LineStored)
        for (std::size_t line = StoredLineCount(text); line > 0; --line) Reports.LineStored();
}

// Entries that are not web page names are skipped but still count toward FileDone, so the ticks
// match the number given to BatchStarted. A page that fails to load does not stop the batch, and
// the list is cleared only after every entry was tried.
void ConversionJob::ConvertPending(std::vector<std::string>& pending) {
    if (pending.empty()) {
        if (Reports.ShowNotice) Reports.ShowNotice(NoticeNoFiles, "", NoticeInformation | NoticeOk);
        return;
    }
    if (Reports.BatchStarted) Reports.BatchStarted(pending.size());
    for (const std::string& entry : pending) {
        if (IsWebPageName(entry)) Convert(entry, true);
        if (Reports.FileDone) Reports.FileDone();
    }
    if (Reports.BatchEnded) Reports.BatchEnded();
    pending.clear();
    if (Reports.ShowNotice) Reports.ShowNotice(NoticeConversionDone, CaptionTellsYou, NoticeInformation | NoticeOk);
}

void ConversionJob::ConvertNow(const std::string& selectedFile) {
    if (selectedFile.empty()) return;
    // Nothing is shown when the conversion failed; the Reason is dropped here.
    if (!Convert(selectedFile, false).Converted) return;
    if (Reports.ShowNotice) Reports.ShowNotice(NoticeConversionDone, CaptionTellsYou, NoticeInformation | NoticeOk);
}

}  // namespace tarnivel
