#include "app/conversion/conversion_viewer.h"

#include "html/viewer/core/scroll_arrangement.h"
#include "platform/clipboard.h"
#include "platform/font.h"

namespace tarnivel {

// Conversion takes the text straight from the document; nothing may reach the user's
// clipboard, which other programs share.
class ConversionViewer::NoClipboard : public Clipboard {
public:
    void setText(std::string_view) override {}
    std::string text() const override { return {}; }
};

ConversionViewer::ConversionViewer(Canvas& canvas)
    : clipboard_(std::make_unique<NoClipboard>()), core_(std::make_unique<ViewerCore>(canvas, *clipboard_)) {
    ViewerCore& core = *core_;
    core.SetScrollBars(TScrollStyle::ssBoth);
    core.SetBounds(Width, Height);
    core.SetViewImages(false);
    core.SetHistoryMaxCount(0);
    core.SetNoSelect(false);
    core.SetDefFontName("Times New Roman");
    core.SetDefPreFontName("Courier New");
    core.SetCharSet(DEFAULT_CHARSET);
}

ConversionViewer::~ConversionViewer() = default;

void ConversionViewer::SetLayoutWidth(int pixels) {
    // The width given is the text's; the control is that much wider again.
    core_->SetBounds(pixels + ViewerScrollBarWidth + ViewerTextMargin, Height);
}

void ConversionViewer::UseOwnWidth() { core_->SetBounds(Width, Height); }

}  // namespace tarnivel
