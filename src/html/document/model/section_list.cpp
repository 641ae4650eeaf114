/*
 * Holds a whole page as the outermost flow, together with the settings, fonts, forms, maps and
 * listed controls and animated images that its sections read. LayOut and Draw wrap the flow's own
 * versions and keep the animation timer off while they run. Form controls follow a cycle. A scroll
 * or a layout clears every control's Shown flag and sets ScrollMoved. The next paint places the
 * controls it reaches, and then hides every windowed control still unshown. CloneInto builds a
 * printing copy whose host only passes errors on to the source's host.
 */
#include "html/document/model/section_list.h"

#include <algorithm>

#include "html/document/model/coordinate_limits.h"
#include "html/document/model/inline_control.h"
#include "html/document/model/layout_scratch.h"
#include "html/document/text/text_section.h"
#include "html/images/gif/gif_image.h"
#include "html/images/image_source.h"

namespace tarnivel {

// Only error messages are forwarded; every other host request keeps DocumentHost's own behaviour.
class TSectionList::ErrorsOnlyHost : public DocumentHost {
public:
    explicit ErrorsOnlyHost(DocumentHost& errors) : errors_(errors) {}
    void ShowError(const std::string& message) override { errors_.ShowError(message); }

private:
    DocumentHost& errors_;
};

// The document owns its own outermost flow, so TCell is handed this document.
TSectionList::TSectionList() : TCell(this) {}

TSectionList::~TSectionList() { Clear(); }

void TSectionList::CloneInto(const TSectionList& source) {
    BaseSize = source.BaseSize;
    ImagesShown = source.ImagesShown;
    GridColumnWidth = source.GridColumnWidth;
    View().IsPrintCopy = source.View().IsPrintCopy;
    View().ScrollTop = source.View().ScrollTop;
    View().ScrollMoved = source.View().ScrollMoved;
    View().SelFrom = source.View().SelFrom;
    View().SelTo = source.View().SelTo;
    DefaultFace = source.DefaultFace;
    DefaultFixedFace = source.DefaultFixedFace;
    DefaultTextColor = source.DefaultTextColor;
    DefaultLinkColor = source.DefaultLinkColor;
    CharSet = source.CharSet;
    Encoding = source.Encoding;
    BackColor = source.BackColor;
    // A section dropped while laying out the copy is reported the same way.
    printCopyHost_ = std::make_unique<ErrorsOnlyHost>(source.Host());
    host_ = printCopyHost_.get();
    // The sections are copied last, once every setting and the host are in place on the copy.
    TCell::CloneInto(*this, source);
}

void TSectionList::Clear() {
    BackPicture.reset();
    BackPictureName.reset();
    BackPictureTried = false;
    DocumentForms.clear();
    AllControls.clear();
    AnimatedImages.clear();
    View().SelFrom = 0;
    View().SelTo = 0;
    ImageMaps.clear();
    // Sections and dropped sections are released before the font pool that their runs share.
    Sections.clear();
    DroppedSections.clear();
    Fonts.Clear();
    PosCount = 0;
}

void TSectionList::ApplyDefaults(const std::string& fontName, const std::string& fixedFontName, TColor background,
                                 TColor linkColour, TColor textColour, int fontSize) {
    // Face names longer than MaxFaceLength (33) characters are cut.
    DefaultFace = fontName.substr(0, MaxFaceLength);
    DefaultFixedFace = fixedFontName.substr(0, MaxFaceLength);
    BaseSize = fontSize;
    DefaultLinkColor = linkColour;
    DefaultTextColor = textColour;
    SetBackColor(background);
    ApplyDefaultFonts();
}

void TSectionList::SetBackColor(TColor colour) {
    BackColor = colour;
    Host().BackColorChanged(*this);
}

void TSectionList::SetBackPictureName(const std::string& name) {
    BackPicture.reset();
    BackPictureName = name;
    BackPictureTried = false;
}

const ImagePicture* TSectionList::FetchBackPicture(ImageSource* source) {
    // With images hidden or no name set, this returns what is kept and does not mark a try. The
    // picture is then fetched on a later call once images are shown and a name is set.
    if (BackPictureTried || !ImagesShown || !BackPictureName) return BackPicture.get();
    BackPictureTried = true;
    // With no source the one try is still used up, so later calls return nothing until
    // SetBackPictureName resets it.
    if (!source) return nullptr;
    std::string name = *BackPictureName;
    int transparency = NoTransparency;
    std::shared_ptr<const ImagePicture> picture = source->FetchImage(name, transparency);
    // An animated GIF would need a timer of its own behind the text; it is not tiled.
    if (picture && !dynamic_cast<const TGIFImage*>(picture.get())) BackPicture = std::move(picture);
    return BackPicture.get();
}

void TSectionList::SetScrollTop(int y) {
    // An unchanged offset leaves ScrollMoved and the Shown flags alone, so no control is hidden
    // for nothing.
    if (y == View().ScrollTop) return;
    View().ScrollTop = y;
    View().ScrollMoved = true;
    for (InlineControl* control : AllControls) control->Shown = false;
}

int TSectionList::LayOut(Canvas& canvas, int y, int width, int& maxWidth, int& counter) {
    AnimationTimerEnabled = false;
    // Controls are sized first so that the sections holding them lay out with their real width and
    // height.
    for (InlineControl* control : AllControls) control->SizeControl(canvas);
    // A new scratch for each layout keeps layouts of different documents from ever sharing
    // buffers.
    LayoutScratch scratch;
    const int height = TCell::LayOut(canvas, scratch, y, width, maxWidth, counter);
    // Animated images start afresh from frame 1 (a printing copy leaves them still).
    for (TGIFImage* image : AnimatedImages) {
        // Stopping and then starting again resets each animation; a printing copy stays stopped on
        // frame 1.
        image->ShowFrame(1);
        image->SetAnimating(false);
        if (!View().IsPrintCopy) image->SetAnimating(true);
    }
    // Controls may have moved, even out of the view: the next paint places them all anew and
    // hides those it does not reach, as after a scroll.
    View().ScrollMoved = true;
    for (InlineControl* control : AllControls) control->Shown = false;
    AnimationTimerEnabled = !AnimatedImages.empty();
    return height;
}


int TSectionList::Draw(Canvas& canvas, const Rect& clip, int paintWidth, int x, int y) {
    View().PageLimitY = clip.bottom;
    AnimationTimerEnabled = false;
    const int bottom = TCell::Draw(canvas, clip, paintWidth, x, y);
    // Controls this paint did not place have their windows hidden here: those scrolled out of view
    // or moved out by a layout.
    if (View().ScrollMoved) {
        for (InlineControl* control : AllControls)
            if (!control->Shown && control->HasWindowControl()) control->HideWindow();
        View().ScrollMoved = false;
    }
    AnimationTimerEnabled = !AnimatedImages.empty();
    return bottom;
}

int TSectionList::GetSectionTop(int index) const {
    // An index past the end is cut back to the last section, so the result is the top of the last
    // section, not the document's end. With heights 10, 20 and 30 and index 5, the sum stops at
    // 30. The sum runs in 64 bits and is then clamped.
    const int limit = std::min(index, Count() - 1);
    long long top = 0;
    for (int i = 0; i < limit; ++i) top += Sections[static_cast<size_t>(i)]->BlockHeight;
    return clampCoordinate(top);
}

TSectionList::LineAtY TSectionList::FindLineAtY(int y) const {
    const SectionAtY found = FindSectionAtY(y);
    LineAtY result{found.section, found.top};
    if (const TSection* text = found.section ? found.section->AsText() : nullptr) {
        long long top = found.top;
        // When y lies below every line, top stays at the section's top.
        for (size_t k = 0; k < text->LineList.size(); ++k) {
            const int height = text->ShapeOfLine(k).FullHeight();
            if (y < top + height) {
                result.top = clampCoordinate(top);
                break;
            }
            top += height;
        }
    }
    return result;
}

int TSectionList::TextLength() const {
    // This relies on the positions handed out by the last layout. An empty document has length 0.
    if (Sections.empty()) return 0;
    return Sections.back()->FirstPos + Sections.back()->PosCount;
}

}  // namespace tarnivel
