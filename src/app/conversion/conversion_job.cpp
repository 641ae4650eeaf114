/*
 * Converts web pages to text files through one of two hidden viewers: the one on the caller's
 * canvas for the lines layout, or a character-grid one made on first use for the readable layout.
 * Each conversion runs Load, which turns any exception into the result's Reason and reports
 * failure, then Store, which selects the whole document and writes it through TextFileWriter.
 * SetLayoutWidth and SetTextLayout only record state, and ApplyWidth pushes it into whichever
 * viewer is active now. ConvertPending and ConvertNow wrap single conversions with the optional
 * Reports hooks and the notices shown to the user.
 */
#include "app/conversion/conversion_job.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "app/conversion/notice.h"
#include "app/conversion/stored_text.h"
#include "app/conversion/text_file_writer.h"
#include "app/conversion/web_page_name.h"
#include "html/document/extraction/readable_text.h"
#include "html/reader/scanner/reader_errors.h"

namespace tarnivel {

ConversionJob::ConversionJob(Canvas& canvas) : canvas_(canvas), viewer_(canvas) {}

ConversionJob::~ConversionJob() = default;

void ConversionJob::SetLayoutWidth(int width) {
    width_ = width;
    ApplyWidth();
}

void ConversionJob::SetTextLayout(TextLayout layout) {
    layout_ = layout;
    // The grid viewer is made only once, with its grid column width, and is kept after a switch
    // back to lines.
    if (layout_ == TextLayout::Readable && !gridViewer_) {
        gridViewer_ = std::make_unique<ConversionViewer>(gridCanvas_);
        gridViewer_->Core().SetGridColumnWidth(ColumnCanvas::ColumnWidth);
    }
    ApplyWidth();
}

ConversionViewer& ConversionJob::ActiveViewer() {
    return layout_ == TextLayout::Readable && gridViewer_ ? *gridViewer_ : viewer_;
}

void ConversionJob::ApplyWidth() {
    // layout_ becomes Readable only in SetTextLayout, which makes gridViewer_ first. Readable
    // widths are columns: 0 gives ReadableColumns columns, 40 gives 40 * ColumnWidth pixels; a
    // lines width is pixels, or 0 for the viewer's own.
    if (layout_ == TextLayout::Readable)
        gridViewer_->SetLayoutWidth((width_ > 0 ? width_ : ReadableColumns) * ColumnCanvas::ColumnWidth);
    else if (width_ > 0)
        viewer_.SetLayoutWidth(width_);
    else
        viewer_.UseOwnWidth();
}

FileConversion ConversionJob::ConvertFile(const std::string& fileName) { return Convert(fileName, true); }

FileConversion ConversionJob::ConvertPage(PageBytes page, const TextDestination& to) {
    FileConversion result;
    // EParseError is caught inside the load, so Load sees success and Store writes what was read;
    // any other exception fails the load.
    const bool loaded = Load(result, [&](ViewerCore& viewer) {
        try {
            viewer.LoadHtmlPage(std::move(page));
        } catch (const EParseError&) {
            // What was read before a comment left open at the end is kept, as for a file.
        }
    });
    return loaded ? Store(result, to, true) : result;
}

FileConversion ConversionJob::Convert(const std::string& fileName, bool reportLines) {
    FileConversion result;
    // The viewer ignores an empty name and would leave the previous page to be converted again.
    if (fileName.empty()) {
        result.Reason = "no file name";
        return result;
    }
    const bool loaded = Load(result, [&](ViewerCore& viewer) { viewer.LoadHtmlFile(fileName); });
    // The output name is a plain concatenation, so TargetDirectory must end in its separator.
    return loaded ? Store(result, {TargetDirectory + TextFileNameFor(fileName)}, reportLines) : result;
}

template <class LoadPage>
bool ConversionJob::Load(FileConversion& result, LoadPage&& load) {
    try {
        ViewerCore& viewer = ActiveViewer().Core();
        // Set before every load, since Encoding may change between files.
        viewer.SetReadAsUnicode(Encoding == OutputEncoding::Utf8 || Encoding == OutputEncoding::Gb18030);
        load(viewer);
        return true;
    } catch (const std::exception& e) {
        result.Reason = e.what();
    } catch (...) {
        result.Reason = "cannot be loaded";
    }
    return false;
}

FileConversion& ConversionJob::Store(FileConversion& result, const TextDestination& to, bool reportLines) {
    ViewerCore& viewer = ActiveViewer().Core();
    viewer.SelectAllText();
    // The whole text, from the document straight into the file: never cut, never through the
    // clipboard, and never held whole in memory.
    TSectionList& document = viewer.Document();
    result.OutputName = to.FileName;
    TextFileWriter::Written written;
    // The readable text is built whole as one string and counted before writing; the lines layout
    // counts and writes straight from the document.
    if (layout_ == TextLayout::Readable) {
        const std::string text = ReadableText(document);
        if (reportLines && Reports.LinesStarted) {
            StoredLines stored;
            stored.Take(text);
            Reports.LinesStarted(stored.Count());
        }
        written = TextFileWriter::WriteText(text, to, document.Encoding, Encoding);
    } else {
        if (reportLines && Reports.LinesStarted) Reports.LinesStarted(TextFileWriter::CountStoredLines(document));
        written = TextFileWriter::Write(document, to, Encoding);
    }
    // LineStored fires once per written line, only after the file is complete.
    if (reportLines && Reports.LineStored)
        for (std::size_t line = 0; line < written.Lines; ++line) Reports.LineStored();
    result.LostCharacters = written.LostCharacters;
    result.KeptReferences = viewer.KeptReferences();
    result.Converted = true;
    return result;
}

void ConversionJob::ConvertPending(std::vector<std::string>& pending) {
    // An empty list only shows a notice; no batch hooks run.
    if (pending.empty()) {
        if (Reports.ShowNotice) Reports.ShowNotice(NoticeNoFiles, "", NoticeInformation | NoticeOk);
        return;
    }
    if (Reports.BatchStarted) Reports.BatchStarted(pending.size());
    std::vector<std::string> lostCharacters;
    for (const std::string& entry : pending) {
        // Entries without a web-page name are skipped but still step FileDone, so the bar counts
        // every entry.
        if (IsWebPageName(entry)) {
            const FileConversion result = Convert(entry, true);
            if (result.LostCharacters || result.KeptReferences) lostCharacters.push_back(entry);
        }
        if (Reports.FileDone) Reports.FileDone();
    }
    if (Reports.BatchEnded) Reports.BatchEnded();
    // Cleared only after every entry; a throw from Convert skips this.
    pending.clear();
    ReportLostCharacters(lostCharacters);
    if (Reports.ShowNotice) Reports.ShowNotice(NoticeConversionDone, CaptionTellsYou, NoticeInformation | NoticeOk);
}

void ConversionJob::ConvertNow(const std::string& selectedFile) {
    if (selectedFile.empty()) return;
    // No line progress is reported for a single file, and a failed load returns silently.
    const FileConversion result = Convert(selectedFile, false);
    if (!result.Converted) return;
    if (result.LostCharacters || result.KeptReferences) ReportLostCharacters({selectedFile});
    if (Reports.ShowNotice) Reports.ShowNotice(NoticeConversionDone, CaptionTellsYou, NoticeInformation | NoticeOk);
}

void ConversionJob::ReportLostCharacters(const std::vector<std::string>& pages) const {
    if (pages.empty() || !Reports.ShowNotice) return;
    std::string text = NoticeCharactersLost;
    // With 25 pages the first 20 are named and the count added is 25, the total, not the 5 left
    // out.
    for (std::size_t i = 0; i < pages.size() && i < MaxPagesNamed; ++i) text += "\n" + pages[i];
    if (pages.size() > MaxPagesNamed)
        text += "\n" + NoticeMorePagesLead + std::to_string(pages.size()) + NoticePagesInAll;
    Reports.ShowNotice(text, CaptionTellsYou, NoticeWarning | NoticeOk);
}

}  // namespace tarnivel
