/*
 * Loads content into the viewer's document and keeps the history in step. File loads run LoadFile,
 * then CoreLoad, which calls StartContent, Parse and FinishContent and then scrolls. Buffer loads
 * wrap a caller's parse in the same start and finish through LoadParsed. The public entry points
 * return at once while busy, and a parse failure is laid out and shown before it is rethrown.
 * LoadFile records history only after a load that changed file or type; SetHistoryPosition moves
 * through the history without recording.
 */
#include <exception>
#include <utility>

#include "html/reader/builder/load_defaults.h"
#include "html/reader/html_reader.h"
#include "html/reader/scanner/reader_errors.h"
#include "html/viewer/core/load_name.h"
#include "html/viewer/core/viewer_core.h"
#include "html/viewer/core/viewer_scopes.h"

namespace tarnivel {

void ViewerCore::LoadHtmlFile(const std::string& name) { LoadFile(name, HTMLType); }
void ViewerCore::LoadPlainTextFile(const std::string& name) { LoadFile(name, TextType); }
void ViewerCore::LoadPictureFile(const std::string& name) { LoadFile(name, ImgType); }

HistoryState ViewerCore::CurrentState() const {
    return {loadedFileName_, pageTitle_, loadedFileType_, DocumentPosition(), document_.Encoding};
}

void ViewerCore::LoadFile(const std::string& name, TViewerFileType type) {
    // Nothing happens while a load is already running.
    if (busy_ || name.empty()) return;
    const HistoryState previous = CurrentState();
    CoreLoad(name, type);
    // If CoreLoad throws, even after showing a partial parse, no history is recorded. A reload of
    // the same file and type records none either.
    if (loadedFileName_ != previous.File || loadedFileType_ != previous.FileType) RecordHistory(previous);
}

void ViewerCore::RecordHistory(const HistoryState& previous) {
    if (history_.Record(previous, CurrentState())) RaiseHistoryChange();
}

TParseExtras ViewerCore::NewExtras() {
    TParseExtras extras;
    extras.Images = &images_;
    extras.ReadAsUnicode = readAsUnicode_;
    if (OnScript)
        extras.OnScript = [this](std::string_view language, std::string_view script) {
            if (OnScript) OnScript(*this, language, script);
        };
    return extras;
}

void ViewerCore::StartContent() {
    // The old document gives its pictures back before the cache ages, so that with a count
    // of 0 a picture the new document does not show is freed at this load.
    document_.Clear();
    images_.Cache().AgeCache();
    // The one set-up every load gives its document, shared with the reader's own callers.
    TViewerDefaults defaults;
    defaults.DefFontName = defFontName_;
    defaults.DefPreFontName = defPreFontName_;
    defaults.DefBackground = defBackground_;
    defaults.DefFontColor = defFontColor_;
    defaults.DefHotSpotColor = defHotSpotColor_;
    defaults.DefFontSize = document_.BaseSize;
    defaults.CharSet = document_.CharSet;
    PrepareDocumentForLoad(document_, anchorNames_, defaults);
    caretPosition_ = 0;
    selectionAnchor_ = -1;
}

void ViewerCore::FinishContent(const TParseExtras& extras) {
    pageTitle_ = extras.PageTitle;
    keptReferences_ = extras.KeptReferences;
    baseLocation_ = extras.BaseLocation;
    baseFrameTarget_ = extras.BaseFrameTarget;
    // Layout comes last, so the document height and scroll range already reflect the new content
    // when CoreLoad or LoadParsed scrolls.
    FetchBackground();
    LayOutDocument();
}

void ViewerCore::Parse(int type, const std::string& fileName, TParseExtras& extras) {
    switch (type) {
        case TextType:
            ParseTextFile(document_, anchorNames_, fileName, &extras);
            break;
        // A picture is shown by parsing a small HTML page built around it.
        case ImgType: {
            const std::string page = PictureElementText(fileName);
            ParseHtmlBuffer(document_, anchorNames_, page.data(), page.size(), &extras);
            break;
        }
        // HTMLType and any unknown type are read as HTML.
        default:
            ParseHtmlFile(document_, anchorNames_, fileName, &extras);
            break;
    }
}

void ViewerCore::CoreLoad(const std::string& name, int type) {
    // The cursor scope is made before the busy scope, so it ends last, after Busy has been put
    // back.
    WaitCursorScope cursor(*this);
    const SplitLoadName split = SplitAtAnchor(name);
    BusyScope busy(*this);
    // A file that cannot be found throws before StartContent, so the page already shown stays as
    // it was.
    if (!LoadableFileExists(split.File)) throw EInOutError("Can't locate file: " + split.File);
    const std::string fileBefore = loadedFileName_;
    StartContent();
    TParseExtras extras = NewExtras();
    // What was read before a failure is still laid out and shown; the failure goes on after.
    std::exception_ptr failure;
    try {
        Parse(type, split.File, extras);
    } catch (...) {
        failure = std::current_exception();
    }
    // This is set even when the parse failed, so the partial page counts as this file.
    loadedFileName_ = ExpandFileName(split.File);
    loadedFileType_ = type;
    FinishContent(extras);
    // A found anchor does its own scrolling. A new file without an anchor starts at the top-left.
    if (split.Anchor.empty() || !JumpToAnchor(split.Anchor)) {
        if (split.Anchor.empty() && loadedFileName_ != fileBefore) {
            ScrollTo(0);
            SetHorizontalOffset(0);
        } else {
            // The same page again, or an anchor it lacks: stay, within the new height.
            ScrollTo(document_.View().ScrollTop);
        }
    }
    Repaint();
    if (failure) std::rethrow_exception(failure);
}

void ViewerCore::LoadHtmlBuffer(const char* text, std::size_t length) {
    LoadParsed([&](TParseExtras& extras) { ParseHtmlBuffer(document_, anchorNames_, text, length, &extras); });
}

void ViewerCore::LoadHtmlPage(PageBytes page) {
    LoadParsed([&](TParseExtras& extras) {
        const PageBytes read = std::move(page);  // gone when the parse ends, however it ends
        ParseHtmlBuffer(document_, anchorNames_, read.data.get(), read.size, &extras);
    });
}

template <class ParseContent>
void ViewerCore::LoadParsed(ParseContent&& parse) {
    // Ignored while busy. Unlike CoreLoad, there is no wait cursor here and no history is
    // recorded.
    if (busy_) return;
    BusyScope busy(*this);
    StartContent();
    TParseExtras extras = NewExtras();
    std::exception_ptr failure;
    try {
        parse(extras);
    } catch (...) {
        failure = std::current_exception();
    }
    // Finished also after an error, so that what is shown is laid out and no longer claims to
    // be the file loaded before.
    FinishContent(extras);
    ScrollTo(0);
    SetHorizontalOffset(0);
    // With the name cleared, ReloadFile does nothing for this content.
    loadedFileName_.clear();
    Repaint();
    if (failure) std::rethrow_exception(failure);
}

void ViewerCore::ReloadFile() {
    if (loadedFileName_.empty()) return;
    // The scroll place is kept as a section index and an offset, so it can be restored after the
    // reload's relayout.
    const int position = DocumentPosition();
    const std::string name = loadedFileName_;
    switch (loadedFileType_) {
        case TextType:
            LoadPlainTextFile(name);
            break;
        case ImgType:
            LoadPictureFile(name);
            break;
        default:
            LoadHtmlFile(name);
            break;
    }
    // Reloading the same file and type records no history. If the load throws, this line is not
    // reached and the place is not restored.
    SetDocumentPosition(position);
}

void ViewerCore::ClearDocument() {
    if (busy_) return;
    document_.Clear();
    ApplyDocumentDefaults();
    anchorNames_.clear();
    baseLocation_.clear();
    baseFrameTarget_.clear();
    pageTitle_.clear();
    documentHeight_ = 0;
    widestLine_ = 0;
    // With zero height and width, the scroll bars are arranged for an empty page.
    arrangement_ = ArrangeScrollBars(frame_, 0, 0);
    document_.SetScrollTop(0);
    horizontalOffset_ = 0;
    caretPosition_ = 0;
    selectionAnchor_ = -1;
    Repaint();
}

// ---- history ----

void ViewerCore::SetHistoryMaxCount(int count) {
    if (history_.SetMaxCount(count)) RaiseHistoryChange();
}

void ViewerCore::SetHistoryPosition(int index) {
    // Nothing happens for the same entry, an index out of range, or while busy.
    if (index == history_.Position() || index < 0 || index >= history_.Count() || busy_) return;
    // The entry being left keeps its current scroll place and title, so returning to it lands
    // where the reader was.
    if (!loadedFileName_.empty()) history_.Store(history_.Position(), CurrentState());
    const HistoryState entry = history_.At(index);
    // CoreLoad is called rather than LoadFile, so moving through history adds no entry. When the
    // entry is the page already shown, only the scroll place changes.
    if (entry.File != loadedFileName_ || entry.FileType != loadedFileType_) CoreLoad(entry.File, entry.FileType);
    SetDocumentPosition(entry.Position);
    // Reached only if the load did not throw; a failed load leaves the history position and
    // listeners unchanged.
    history_.SetPosition(index);
    RaiseHistoryChange();
}

}  // namespace tarnivel
