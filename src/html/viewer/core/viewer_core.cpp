/*
 * Implements the core's constructor, its settings setters and its form-submission queue. Several
 * setters follow one pattern. They return early when the value is unchanged (some also while busy)
 * and set the value on the document. If the document has content, they lay it out again inside a
 * BusyScope, restoring DocumentPosition afterwards so the view stays on the same place, and then
 * repaint. SubmitForm queues submissions, and DeliverPostedSubmissions hands them to the handler
 * later.
 */
#include "html/viewer/core/viewer_core.h"

#include <algorithm>

#include "html/viewer/core/viewer_scopes.h"

namespace tarnivel {
namespace {

// Folds ASCII letters only and leaves other bytes as they are; strings of different lengths never
// match.
bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return upper(x) == upper(y); });
}

}  // namespace

// The document is bound to this host and to view_ before anything else touches it.
ViewerCore::ViewerCore(Canvas& canvas, Clipboard& clipboard) : canvas_(canvas), clipboard_(clipboard) {
    document_.SetHost(this);
    document_.SetView(&view_);
    // A new viewer gives the shared cache its own count, whatever an older viewer set.
    images_.Cache().SetCacheCapacity(imageCacheCount_);
    // Image names are resolved the way links are, through the virtual ResolveHotSpotFile.
    images_.ResolveFileName = [this](const std::string& name) { return ResolveHotSpotFile(name); };
    // The requests are built anew on each call, so handlers set after construction are seen. A
    // handler that is unset leaves its request empty.
    images_.Requests = [this] {
        ImageRequests requests;
        if (OnBitmapRequest)
            requests.BitmapRequest = [this](const std::string& src, std::optional<PixelImage>& bitmap, TColor& colour) {
                OnBitmapRequest(*this, src, bitmap, colour);
            };
        if (OnImageRequest)
            requests.ImageRequest = [this](const std::string& src, const MemoryStream*& stream) {
                OnImageRequest(*this, src, stream);
            };
        return requests;
    };
    // BaseSize must be set before ApplyDocumentDefaults, which passes it on.
    document_.ImagesShown = false;
    document_.BaseSize = 12;
    ApplyDocumentDefaults();
    // Arranges the bars for an empty document, so Arrangement is valid before the first load.
    arrangement_ = ArrangeScrollBars(frame_, 0, 0);
}

ViewerCore::~ViewerCore() = default;

void ViewerCore::SetBusy(bool busy) {
    // OnProcessing fires only on a real change of state.
    if (busy == busy_) return;
    busy_ = busy;
    if (OnProcessing) OnProcessing(*this, busy);
}

void ViewerCore::Repaint() {
    events_->RepaintRequested();
}

void ViewerCore::RaiseHistoryChange() {
    if (OnHistoryChange) OnHistoryChange(*this);
}

void ViewerCore::ApplyDocumentDefaults() {
    document_.ApplyDefaults(defFontName_, defPreFontName_, defBackground_, defHotSpotColor_, defFontColor_,
                            document_.BaseSize);
}

void ViewerCore::FetchBackground() {
    if (document_.ImagesShown) document_.FetchBackPicture(&images_);
}

void ViewerCore::SetBaseLocation(const std::string& base) {
    if (baseLocation_.empty()) baseLocation_ = base;
}

void ViewerCore::SetHoverLink(const std::string& url, const std::string& target) {
    // Only the URL is compared: a new target with the same URL is not stored.
    if (url == hoverUrl_) return;
    hoverUrl_ = url;
    hoverTarget_ = target;
    if (OnHotSpotCovered) OnHotSpotCovered(*this, hoverUrl_);
}

// ---- settings ----

void ViewerCore::SetViewImages(bool show) {
    // Ignored while busy; the flag then keeps its old value.
    if (show == document_.ImagesShown || busy_) return;
    WaitCursorScope cursor(*this);
    BusyScope busy(*this);
    document_.ImagesShown = show;
    // With no sections only the flag is set, and nothing is laid out.
    if (document_.Count() == 0) return;
    // The background picture is fetched only if it was never tried, for example because images
    // were off when the page loaded.
    if (!document_.BackPictureTried) FetchBackground();
    // The position is taken before the layout, because shown images change section heights.
    const int position = DocumentPosition();
    LayOutDocument();
    SetDocumentPosition(position);
    Repaint();
}

void ViewerCore::SetGridColumnWidth(int pixels) {
    // Unlike font changes, this layout does not keep the view's position.
    if (pixels == document_.GridColumnWidth || busy_) return;
    BusyScope busy(*this);
    document_.GridColumnWidth = pixels;
    if (document_.Count() > 0) LayOutDocument();
}

void ViewerCore::SetDefBackground(TColor colour) {
    if (busy_) return;
    defBackground_ = colour;
    document_.SetBackColor(colour);
    Repaint();
}

void ViewerCore::SetDefFontColor(TColor colour) {
    defFontColor_ = colour;
    document_.DefaultTextColor = colour;
    document_.ApplyDefaultFonts();
    Repaint();
}

void ViewerCore::SetDefHotSpotColor(TColor colour) {
    defHotSpotColor_ = colour;
    document_.DefaultLinkColor = colour;
    document_.ApplyDefaultFonts();
    Repaint();
}

void ViewerCore::SetDefFontSize(int size) {
    // Sizes below MinFontSize are raised, so 4 becomes 6; a result equal to the current size does
    // nothing.
    size = std::max(size, MinFontSize);
    if (size == document_.BaseSize) return;
    document_.BaseSize = size;
    ApplyFontChange();
}

void ViewerCore::SetDefFontName(const std::string& name) {
    // Compared ignoring ASCII case, so "arial" after "Arial" changes nothing, not even the stored
    // spelling.
    if (SameNameIgnoringCase(name, defFontName_)) return;
    defFontName_ = name;
    // The document gets the name cut to MaxFaceLength, while DefFontName keeps it in full.
    document_.DefaultFace = name.substr(0, TSectionList::MaxFaceLength);
    ApplyFontChange();
}

void ViewerCore::SetDefPreFontName(const std::string& name) {
    if (SameNameIgnoringCase(name, defPreFontName_)) return;
    defPreFontName_ = name;
    document_.DefaultFixedFace = name.substr(0, TSectionList::MaxFaceLength);
    ApplyFontChange();
}

void ViewerCore::SetCharSet(int charSet) {
    if (charSet == document_.CharSet) return;
    document_.CharSet = charSet;
    ApplyFontChange();
}

void ViewerCore::ApplyFontChange() {
    document_.ApplyDefaultFonts();
    // The fonts are applied even to an empty document; only the layout waits for content.
    if (document_.Count() > 0) {
        BusyScope busy(*this);
        const int position = DocumentPosition();
        LayOutDocument();
        SetDocumentPosition(position);
    }
    Repaint();
}

void ViewerCore::SetImageCacheCount(int count) {
    // Clamped to 0–20, so 50 becomes 20; a count equal to the current one does nothing.
    count = std::clamp(count, 0, MaxImageCacheCount);
    if (count == imageCacheCount_) return;
    imageCacheCount_ = count;
    images_.Cache().SetCacheCapacity(count);
}

void ViewerCore::SetNoSelect(bool noSelect) {
    // Turning selection off clears any selection; turning it on leaves the selection empty.
    noSelect_ = noSelect;
    if (noSelect) {
        document_.View().SelFrom = -1;
        document_.View().SelTo = -1;
        Repaint();
    }
}

// ---- form submissions ----

void ViewerCore::SetOnFormSubmit(TFormSubmitEvent handler) {
    onFormSubmit_ = std::move(handler);
}

void ViewerCore::SubmitForm(const std::string& action, const std::string& method, std::vector<std::string> results) {
    // Without a handler the submission is dropped rather than queued.
    if (!onFormSubmit_) return;
    pendingSubmissions_.Post({action, method, std::move(results)});
    // The window is only told that a submission is waiting; the handler runs when
    // DeliverPostedSubmissions is called.
    events_->SubmissionPosted();
}

void ViewerCore::DeliverPostedSubmissions() {
    // Loops until the queue is empty, so submissions posted by a handler during delivery are
    // delivered too. If the handler is cleared meanwhile, the rest are taken and dropped.
    while (!pendingSubmissions_.Empty()) {
        FormSubmission submission = pendingSubmissions_.Take();
        if (onFormSubmit_) onFormSubmit_(*this, submission.Action, submission.Method, submission.Results);
    }
}

}  // namespace tarnivel
