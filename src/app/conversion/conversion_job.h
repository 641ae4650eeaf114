#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/conversion/conversion_viewer.h"
#include "app/conversion/conversion_write_error.h"
#include "app/conversion/output_encoding.h"
#include "app/conversion/text_file_writer.h"
#include "html/reader/page_file.h"
#include "platform/column_canvas.h"

namespace tarnivel {

// How the laid-out lines of a page become text: one text line per laid-out line, or text placed
// on a character grid for reading (see ReadableText).
enum class TextLayout { Lines, Readable };

// What became of one file handed to ConvertFile.
struct FileConversion {
    bool Converted = false;
    std::string OutputName;  // the file written, when converted
    std::string Reason;      // why the page could not be loaded, when not
    bool LostCharacters = false;  // some characters were written as '?': the encoding lacks them
    // Some reference named a character the page's own encoding cannot hold: it was written as it
    // stood. Never so when the output is UTF-8 or GB18030, which read every page as Unicode.
    bool KeptReferences = false;
};

// What the job tells the window that runs it. Every hook may be left empty.
struct ConversionReports {
    // The lines of the current file: `count` to store, then one step per line stored.
    std::function<void(std::size_t count)> LinesStarted;
    std::function<void()> LineStored;
    // A batch of `count` pending entries starts (the bars are shown), steps once per entry
    // whatever became of it, and ends (the bars are hidden).
    std::function<void(std::size_t count)> BatchStarted;
    std::function<void()> FileDone;
    std::function<void()> BatchEnded;
    // A message box: text, caption (empty for the default one) and NoticeFlags.
    std::function<void(const std::string& text, const std::string& caption, int flags)> ShowNotice;
};

// Turns web pages into plain-text files through its own hidden viewer: each page is loaded,
// laid out at the viewer's width, selected whole and its text stored, line by line, as
// TargetDirectory + base name + ".TXT". One job converts one file at a time; jobs on different
// threads need a canvas each.
class ConversionJob {
public:
    // `canvas` measures the pages and must outlive the job.
    explicit ConversionJob(Canvas& canvas);
    ~ConversionJob();
    ConversionJob(const ConversionJob&) = delete;
    ConversionJob& operator=(const ConversionJob&) = delete;

    // A plain prefix of every output name, so it ends in '/' (empty: the current directory).
    std::string TargetDirectory;
    ConversionReports Reports;
    // The encoding of the files written: each page's own unless the user chose one. With UTF-8
    // or GB18030 pages are read as Unicode, so that every reference becomes its character.
    OutputEncoding Encoding = OutputEncoding::PageOwn;

    // Converts one file as HTML, whatever its name. A file that cannot be loaded (missing, or a
    // name the viewer cuts at a "#") is left quietly: nothing is written and the result says
    // why. Raises EConversionWriteError when the output cannot be written.
    FileConversion ConvertFile(const std::string& fileName);

    // Converts a page's bytes, already read, and writes its text to `to` (TargetDirectory is
    // not used). The bytes are freed once read, before the page is laid out. A comment left
    // open at the end keeps what was read before it, as for a file.
    FileConversion ConvertPage(PageBytes page, const TextDestination& to);

    // Converts every pending entry with a web-page name, in order, then empties the list and
    // tells the user. A write failure ends the batch there: the exception goes on to the
    // caller, the list keeps all its entries and the bars stay as they are.
    void ConvertPending(std::vector<std::string>& pending);

    // The file list's "convert now": converts the selected file whatever its name and tells the
    // user, or does nothing when no file is selected (an empty name) or it cannot be loaded.
    void ConvertNow(const std::string& selectedFile);

    // For the command line: lay pages out this wide instead of the layout's own width, in pixels
    // for the lines layout and in columns for the readable one.
    void SetLayoutWidth(int width);
    // Lines by default. The lines layout lays pages out with the job's canvas, at the viewer's
    // width unless one is set; the readable layout on a character grid (ColumnCanvas), at
    // ReadableColumns columns unless a width is set, whatever the fonts.
    void SetTextLayout(TextLayout layout);
    TextLayout Layout() const { return layout_; }
    ViewerCore& Viewer() { return ActiveViewer().Core(); }

    // At most this many pages are named in the notice of lost characters; it counts the rest.
    static constexpr std::size_t MaxPagesNamed = 20;

private:
    FileConversion Convert(const std::string& fileName, bool reportLines);
    // Runs `load` on the viewer; false, with the reason in `result`, when it raised.
    template <class LoadPage>
    bool Load(FileConversion& result, LoadPage&& load);
    // Writes the text of the page loaded to `to`.
    FileConversion& Store(FileConversion& result, const TextDestination& to, bool reportLines);
    // Tells the user which of the pages had characters written as '?' or references kept as
    // written, if any did.
    void ReportLostCharacters(const std::vector<std::string>& pages) const;
    void ApplyWidth();
    ConversionViewer& ActiveViewer();

    Canvas& canvas_;
    ConversionViewer viewer_;
    // The readable layout's grid and its viewer, made when that layout is first chosen.
    ColumnCanvas gridCanvas_;
    std::unique_ptr<ConversionViewer> gridViewer_;
    TextLayout layout_ = TextLayout::Lines;
    int width_ = 0;  // the width set, 0 for the layout's own
};

}  // namespace tarnivel
