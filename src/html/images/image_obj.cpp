/*
 * Turns the attributes of an IMG tag into an inline image that fetches its picture, sizes itself
 * in the line, paints itself and answers clicks. LayOutIn must run first. On the first layout with
 * images shown it asks the document's source for the picture once and records in held_ whether a
 * picture or the error glyph stands for the image. It then sets the drawn and box sizes that
 * PaintIn and HitTest use. PaintIn draws the picture, or a glyph with the alt text in a frame, and
 * records where the picture landed; HitTest answers against that last paint. An animated GIF gets
 * a private copy, added to the document's animation list when one is given.
 */
#include "html/images/image_obj.h"

#include <algorithm>
#include <cstdlib>

#include "html/images/alt_text.h"
#include "html/images/gif/gif_image.h"
#include "html/images/image_glyphs.h"

namespace tarnivel {

namespace {

// Alt text of placeholders is measured and drawn in this font.
FontDescription altTextFont(TColor colour, PageEncoding encoding) {
    FontDescription font;
    font.encoding = encoding;
    font.face = "Arial";
    font.sizePoints = 8;
    font.color = colour;
    return font;
}

// Only ASCII a to z change, so bytes of a multibyte encoding pass through untouched.
std::string upperCased(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// Every byte up to and including the space counts as blank, so control characters are trimmed too;
// an all-blank text gives an empty string.
std::string trimmed(const std::string& text) {
    size_t from = 0, to = text.size();
    while (from < to && static_cast<unsigned char>(text[from]) <= ' ') ++from;
    while (to > from && static_cast<unsigned char>(text[to - 1]) <= ' ') --to;
    return text.substr(from, to - from);
}

// For example 0 or -5 gives 0, which means not given, and a request above MaxRequestedSize is cut
// down to it.
int requestedSize(const std::optional<int>& value) {
    // A size that is not positive is no size at all.
    return value && *value > 0 ? std::min(*value, TImageObj::MaxRequestedSize) : 0;
}

// a * b / c rounded to nearest, held within the requested-size bound.
int scaled(int a, int b, int c) {
    // The product is taken in long long because two sizes near MaxRequestedSize overflow int. For
    // example scaled(50, 200, 100): p = 10000, and (10000 + 50) / 100 gives 100.
    if (c <= 0) return b;
    const long long p = static_cast<long long>(a) * b;
    return static_cast<int>(std::min<long long>((p + c / 2) / c, TImageObj::MaxRequestedSize));
}

}  // namespace

// Align values are compared upper-cased, so case does not matter. Any other value, BOTTOM
// included, keeps the default AlignBottom.
TImageObj::TImageObj(const ImageAttributes& a) {
    SourceName = a.Src;
    AltText = a.Alt;
    if (a.Align) {
        const std::string align = upperCased(*a.Align);
        if (align == "TOP")
            ImageAlign = AlignTop;
        else if (align == "MIDDLE" || align == "ABSMIDDLE")
            ImageAlign = AlignMiddle;
        else if (align == "LEFT")
            ImageAlign = AlignLeft;
        else if (align == "RIGHT")
            ImageAlign = AlignRight;
    }
    // The border is dropped only for an explicit BORDER of 0; any other value keeps it.
    BorderSuppressed = a.Border && *a.Border == 0;
    // A percentage width requests nothing, so the width follows from the height or from the
    // picture.
    if (!a.WidthPercent) RequestedWidth = requestedSize(a.Width);
    RequestedHeight = requestedSize(a.Height);
    // Any TRANSP asks for corner transparency; the source may change the kind when the picture is
    // fetched.
    if (a.Transp) ImageTransparency = CornerTransparency;
    serverMap_ = a.IsMap;
    if (a.UseMap) {
        HasClientMap = true;
        // For example " #Nav " becomes "#NAV" and then "NAV". A lone "#" keeps its '#' because
        // only longer names lose it.
        ClientMapName = trimmed(upperCased(*a.UseMap));
        if (ClientMapName.size() > 1 && ClientMapName.front() == '#') ClientMapName.erase(0, 1);
    }
    // The absolute value is capped, so -30 gives 20 and 7 gives 7. Without HSPACE the default side
    // space stays.
    if (a.HSpace) SideSpace = static_cast<int>(std::min<long long>(MaxSideSpace, std::llabs(*a.HSpace)));
}

// SizeFixed, DrawnWidth and DrawnHeight are not copied and keep their initial values, so the
// copy's first layout sizes it afresh. The client map, control and owner cell keep their defaults
// too. Alignment and side space come with the InlineImage copy.
TImageObj::TImageObj(const TImageObj& source, bool /*forCopy*/) : InlineImage(source) {
    FloatOffset = 0;
    RequestedHeight = source.RequestedHeight;
    RequestedWidth = source.RequestedWidth;
    SourceName = source.SourceName;
    AltText = source.AltText;
    BorderSuppressed = source.BorderSuppressed;
    ImageTransparency = source.ImageTransparency;
    held_ = source.held_;
    picture_ = source.picture_;
    // The copy's GIF is its own, so its frames step apart from the source's.
    if (source.gif_) gif_ = std::make_shared<TGIFImage>(*source.gif_);
    printedFrame_ = source.printedFrame_;
    serverMap_ = source.serverMap_;
}

void TImageObj::TakePicture(std::shared_ptr<const ImagePicture> picture, const ImageDocumentState& document) {
    picture_ = std::move(picture);
    const auto* gif = dynamic_cast<const TGIFImage*>(picture_.get());
    // A missing picture, a still GIF or any other picture is drawn through picture_ alone.
    if (!gif || gif->FrameCount() < 2) return;
    // The source's GIF may be shown elsewhere too; this use animates a copy of its own, which
    // shares the decoded frames. Painting makes it visible.
    gif_ = std::make_shared<TGIFImage>(*gif);
    gif_->SetAnimating(false);
    gif_->SetVisible(false);
    if (document.AnimatedImages) document.AnimatedImages->push_back(gif_.get());
}

bool TImageObj::IsPlaceholder(const ImageDocumentState& document) const {
    // A placeholder shows while images are hidden and also while held_ is None or ErrorGlyph.
    return !document.ImagesShown || held_ != Held::Picture;
}

void TImageObj::LayOutIn(const ImageDocumentState& document, Canvas& canvas, const ImageRunState& run) {
    // held_ leaves None after the first attempt, so a failed fetch is never retried. FetchImage
    // may rewrite SourceName and ImageTransparency.
    if (document.ImagesShown && held_ == Held::None) {
        if (document.Source && SourceName)
            TakePicture(document.Source->FetchImage(*SourceName, ImageTransparency), document);
        if (picture_) {
            held_ = Held::Picture;
        } else {
            held_ = Held::ErrorGlyph;
            ImageTransparency = CornerTransparency;
        }
    }

    const bool placeholder = IsPlaceholder(document);
    // picture_ is read only when held_ is Picture, which is set only when picture_ was non-null.
    // Negative picture sizes count as 0.
    const int naturalWidth = placeholder ? GlyphSize : std::clamp(picture_->Width(), 0, MaxRequestedSize);
    const int naturalHeight = placeholder ? GlyphSize : std::clamp(picture_->Height(), 0, MaxRequestedSize);
    const bool bothRequested = RequestedWidth > 0 && RequestedHeight > 0;

    if (!SizeFixed) {
        if (placeholder) {
            // A placeholder honours a requested size only when both sides are given; a lone WIDTH
            // or HEIGHT is ignored, and the glyph size is the start.
            DrawnWidth = bothRequested ? RequestedWidth : naturalWidth;
            DrawnHeight = bothRequested ? RequestedHeight : naturalHeight;
            SizeFixed = bothRequested;
        } else {
            if (bothRequested) {
                DrawnWidth = RequestedWidth;
                DrawnHeight = RequestedHeight;
            } else if (RequestedHeight > 0) {
                DrawnHeight = RequestedHeight;
                // Keeps the picture's proportions. For example a HEIGHT of 50 on a 200×100 picture
                // gives a width of 100. A picture 0 high keeps its natural width rather than
                // dividing by zero.
                DrawnWidth = naturalHeight > 0 ? scaled(RequestedHeight, naturalWidth, naturalHeight) : naturalWidth;
            } else if (RequestedWidth > 0) {
                DrawnWidth = RequestedWidth;
                // For example a WIDTH of 30 on a 60×40 picture: (30 × 40 + 30) / 60 gives a height
                // of 20.
                DrawnHeight = naturalWidth > 0 ? scaled(RequestedWidth, naturalHeight, naturalWidth) : naturalHeight;
            } else {
                DrawnWidth = naturalWidth;
                DrawnHeight = naturalHeight;
            }
            SizeFixed = true;
        }
    }

    // This runs at every layout of an unfixed placeholder. DrawnWidth was reset to the glyph size
    // above, so the widening does not build up from one layout to the next. For example an alt
    // text 60 wide and 13 high gives 86 × 24, and no alt text gives 24 × 24.
    if (placeholder && !SizeFixed) {
        // Room for the glyph and, beside it, the alt text on one line.
        int textWidth = 0, textHeight = 0;
        if (AltText) {
            canvas.selectFont(altTextFont(run.Colour, run.Encoding));
            // The 2 is added in long long so that a huge text extent cannot overflow before the
            // cap.
            textWidth = static_cast<int>(std::min<long long>(canvas.textExtent(*AltText) + 2LL, MaxRequestedSize));
            textHeight = canvas.textMetrics().height;
        }
        DrawnWidth = std::max(DrawnWidth, textWidth + PlaceholderMinimum);
        DrawnHeight = std::max(DrawnHeight, std::clamp(textHeight, PlaceholderMinimum, MaxRequestedSize));
    }

    BoxWidth = DrawnWidth;
    BoxHeight = DrawnHeight;
    // The border is drawn only inside a link, and it adds one pixel on each side of the box.
    DrawBorder = run.InLink && !BorderSuppressed;
    if (DrawBorder) {
        BoxWidth += 2;
        BoxHeight += 2;
    }
}

void TImageObj::PaintIn(const ImageDocumentState& document, Canvas& canvas, int x, int baselineY, int lineTopY,
                        const ImageRunState& run) {
    // Canvas y is the document y less the scroll.
    const int baseline = baselineY - document.ScrollTop;
    const int lineTop = lineTopY - document.ScrollTop;
    const bool placeholder = IsPlaceholder(document);
    const int inset = placeholder ? PlaceholderInset : 0;
    const int borderShift = DrawBorder ? 1 : 0;

    int top = lineTop;
    // AlignTop and the floating alignments keep the line top. Middle centres the box on the run;
    // for example baseline 100, descent 4, run height 20 and box 30 give 100 + 4 - 10 - 15 = 79.
    // Bottom puts the box's foot on the baseline.
    if (ImageAlign == AlignMiddle)
        top = baseline + run.Descent - run.RunHeight / 2 - BoxHeight / 2;
    else if (ImageAlign == AlignBottom)
        top = baseline - BoxHeight;

    const int pictureX = x + inset + borderShift;
    const int pictureY = top + inset + borderShift;
    // Recorded also when a small placeholder has no room for its glyph, so clicks find the image
    // where it stands.
    PaintLeft = pictureX;
    // PaintTop is kept in document y so that HitTest stays right after scrolling.
    PaintTop = pictureY + document.ScrollTop;

    if (placeholder) {
        // The glyphs keep their natural size, on paper too, so that they never cover the alt
        // text beside them. The error glyph's corners show what is under it on screen and
        // print white.
        if (DrawnWidth >= PlaceholderMinimum && DrawnHeight >= PlaceholderMinimum) {
            if (!document.ImagesShown) {
                DrawDefaultImage(canvas, pictureX, pictureY);
            } else {
                if (document.Printing)
                    canvas.fillRect({pictureX, pictureY, pictureX + GlyphSize, pictureY + GlyphSize}, clWhite);
                DrawErrorImage(canvas, pictureX, pictureY);
            }
        }
    } else {
        DrawPicture(document, canvas, {pictureX, pictureY, pictureX + DrawnWidth, pictureY + DrawnHeight});
    }

    // Without a border a placeholder gets a sunken frame of its drawn size. With a border, a frame
    // of the box size in the run's colour is drawn for pictures and placeholders alike.
    if (!DrawBorder) {
        if (placeholder) {
            DrawPlaceholderText(canvas, x, top, run);
            DrawSunkenFrame(canvas, {x, top, x + DrawnWidth, top + DrawnHeight}, document);
        }
        return;
    }
    if (placeholder) DrawPlaceholderText(canvas, x, top, run);
    canvas.frameRect({x, top, x + BoxWidth, top + BoxHeight}, run.Colour);
}

void TImageObj::DrawPicture(const ImageDocumentState& document, Canvas& canvas, const Rect& target) {
    if (document.Printing) {
        // Paper shows transparent parts white, whatever lies under the picture; an animated
        // GIF prints its first frame.
        canvas.fillRect(target, clWhite);
        if (gif_) {
            // The first frame is made once and reused at every later printing.
            if (!printedFrame_) printedFrame_ = std::make_shared<const PixelImage>(gif_->FirstFramePicture());
            canvas.drawImage(target, *printedFrame_);
        } else {
            picture_->Draw(canvas, target);
        }
        return;
    }
    if (gif_) {
        gif_->MarkPainted();
        GifBackdrop backdrop;
        backdrop.Colour = document.CellBackground;
        // DrawGif takes the height and width before top and left.
        gif_->DrawGif(canvas, backdrop, target.height(), target.width(), target.top, target.left);
        return;
    }
    picture_->Draw(canvas, target);
}

void TImageObj::DrawPlaceholderText(Canvas& canvas, int x, int top, const ImageRunState& run) const {
    if (!AltText || AltText->empty()) return;
    canvas.selectFont(altTextFont(run.Colour, run.Encoding));
    const int textTop = top + PlaceholderInset + (DrawBorder ? 1 : 0);
    // The text starts past the glyph column, 24 pixels in, with the box's last row and the drawn
    // width less 2 passed as its bottom and right limits.
    DrawAltText(canvas, x + PlaceholderMinimum, textTop, *AltText, top + BoxHeight - 1, x + DrawnWidth - 2);
}

void TImageObj::DrawSunkenFrame(Canvas& canvas, const Rect& area, const ImageDocumentState& document) const {
    // Shadow on the left and top with the light colour on the right and bottom makes the frame
    // look sunken. On paper or on a white background the light edges are silver instead of the
    // button highlight colour.
    const TColor background = resolveColour(document.BackColor);
    const TColor light = document.Printing || background == clWhite ? clSilver : clBtnHighlight;
    const int right = area.right - 1, bottom = area.bottom - 1;
    canvas.drawLine({area.left, bottom}, {area.left, area.top}, clBtnShadow);
    canvas.drawLine({area.left, area.top}, {right, area.top}, clBtnShadow);
    canvas.drawLine({right, area.top}, {right, bottom}, light);
    canvas.drawLine({right, bottom}, {area.left - 1, bottom}, light);
}

bool TImageObj::HitTest(int x, int docY, int& offsetX, int& offsetY) const {
    // Only the picture counts: with a border the box is two pixels larger than the picture. For
    // example PaintLeft 10 and a BoxWidth of 52 with a border give hits for x from 10 to 59.
    const int shrink = DrawBorder ? 2 : 0;
    // The differences are taken in long long so that far-off points cannot overflow.
    const long long dx = static_cast<long long>(x) - PaintLeft;
    const long long dy = static_cast<long long>(docY) - PaintTop;
    if (dx < 0 || dy < 0 || dx >= BoxWidth - shrink || dy >= BoxHeight - shrink) return false;
    offsetX = static_cast<int>(dx);
    offsetY = static_cast<int>(dy);
    return true;
}

}  // namespace tarnivel
