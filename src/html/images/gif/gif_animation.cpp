// Composing frames on the logical screen and stepping through them.
#include <algorithm>

#include "html/images/gif/gif_image.h"

namespace tarnivel {

std::uint32_t TGIFImage::ClearPixel() const {
    // A first frame without transparency is drawn as an opaque picture: what no frame covers is
    // black. Otherwise it is transparent.
    return !frames_.empty() && frames_.front()->Transparent ? 0u : OpaqueAlpha;
}

const PixelImage& TGIFImage::Composite() const {
    static const PixelImage none;
    return composite_ ? *composite_ : none;
}

PixelImage& TGIFImage::MutableComposite() {
    if (composite_.use_count() > 1) composite_ = std::make_shared<PixelImage>(*composite_);
    return *composite_;
}

void TGIFImage::DrawFrame(int n) {
    if (!composite_ || n < 1 || n > FrameCount()) return;
    const TFrame& frame = Frame(n);
    if (!frame.Decoded()) return;
    PixelImage& composite = MutableComposite();
    // The logical screen covers every frame.
    const int left = frame.Left, top = frame.Top, width = frame.FrameWidth;

    if (frame.Disposal == 3) {
        if (savedImage_.width != width || savedImage_.height != frame.FrameHeight)
            savedImage_ = PixelImage(width, frame.FrameHeight);
        for (int y = 0; y < frame.FrameHeight; ++y)
            std::copy_n(composite.row(top + y) + left, width, savedImage_.row(y));
        savedFor_ = n;
    }

    for (int y = 0; y < frame.FrameHeight; ++y) {
        const std::uint8_t* source = frame.Indices.get() + frame.RowStart(y);
        std::uint32_t* target = composite.row(top + y) + left;
        const int reached = frame.ReachedInRow(y);
        if (!frame.Transparent) {
            for (int x = 0; x < reached; ++x) target[x] = frame.Colours[source[x]];
        } else {
            for (int x = 0; x < reached; ++x) {
                const std::uint32_t colour = frame.Colours[source[x]];
                if (colour != 0) target[x] = colour;
            }
        }
    }
}

void TGIFImage::DisposeFrame(int n) {
    if (!composite_ || n < 1 || n > FrameCount()) return;
    const TFrame& frame = Frame(n);
    if (frame.Disposal == 2) {
        PixelImage& composite = MutableComposite();
        const std::uint32_t clear = ClearPixel();
        for (int y = 0; y < frame.FrameHeight; ++y)
            std::fill_n(composite.row(frame.Top + y) + frame.Left, frame.FrameWidth, clear);
    } else if (frame.Disposal == 3 && savedFor_ == n) {
        PixelImage& composite = MutableComposite();
        for (int y = 0; y < frame.FrameHeight; ++y)
            std::copy_n(savedImage_.row(y), frame.FrameWidth, composite.row(frame.Top + y) + frame.Left);
        savedFor_ = 0;
    }
}

int TGIFImage::ScaledDelay(int n) const {
    if (n < 1 || n > FrameCount()) return 1;
    return std::max(1, mulDiv(Frame(n).DelayMs, 100, speedPercent_));
}

void TGIFImage::SetAnimating(bool on, Clock::time_point now) {
    if (on == animating_) return;
    animating_ = on;
    passCount_ = 1;
    if (on && FrameCount() > 1) {
        stepDelay_ = ScaledDelay(shownFrame_);
        lastStepTime_ = now;
    }
    if (!on && shownFrame_ >= 2) {
        DisposeFrame(shownFrame_ - 1);
        shownFrame_ = 1;
        DrawFrame(1);
    }
}

void TGIFImage::ShowFrame(int n) {
    if (n == shownFrame_) return;
    DisposeFrame(shownFrame_);
    shownFrame_ = n > FrameCount() ? 1 : n <= 0 ? FrameCount() : n;
    DrawFrame(shownFrame_);
}

void TGIFImage::AnimationStep(const Invalidate& invalidate, Clock::time_point now) {
    // A single frame has nothing to step to.
    if (!animating_ || empty_ || headerOnly_ || frames_.size() < 2) return;
    if (now - lastStepTime_ < std::chrono::milliseconds(stepDelay_)) return;
    lastStepTime_ = now;

    if (loopCount_ > 0 && shownFrame_ == FrameCount()) {
        if (passCount_ >= loopCount_) {
            const bool changes = shownFrame_ >= 2;
            SetAnimating(false);
            // Back on frame 1: the window must show it too.
            if (changes && invalidate) invalidate(lastDrawRect_);
            return;
        }
        ++passCount_;
    }

    if (skipFirstStep_) {
        skipFirstStep_ = false;
    } else {
        DisposeFrame(shownFrame_ == 1 ? FrameCount() : shownFrame_ - 1);
        DrawFrame(shownFrame_);
        if (invalidate) invalidate(lastDrawRect_);
    }
    stepDelay_ = ScaledDelay(shownFrame_);
    shownFrame_ = shownFrame_ % FrameCount() + 1;
}

void TGIFImage::DrawGif(Canvas& canvas, const GifBackdrop& backdrop, int height, int width, int y, int x) {
    lastDrawRect_ = {x, y, x + width, y + height};
    if (!visible_ || empty_ || headerOnly_ || frames_.empty() || !composite_) return;
    const TFrame& first = *frames_.front();
    // A transparent first frame that keeps its pixels builds the picture up over the page's
    // own background, not over whatever the canvas holds there.
    if (first.Transparent && first.Disposal <= 1) {
        if (backdrop.Paint)
            backdrop.Paint(canvas, lastDrawRect_);
        else
            canvas.fillRect(lastDrawRect_, backdrop.Colour);
    }
    canvas.drawImage(lastDrawRect_, *composite_);
}

void TGIFImage::Draw(Canvas& canvas, const Rect& target) const {
    if (empty_ || headerOnly_ || frames_.empty() || !composite_) return;
    canvas.drawImage(target, *composite_);
}

PixelImage TGIFImage::FirstFramePicture() const {
    PixelImage picture(logicalWidth_, logicalHeight_, 0);
    if (frames_.empty() || headerOnly_) return picture;
    const TFrame& frame = *frames_.front();
    if (!frame.Decoded()) return picture;
    const PixelImage alone = frame.ToPixelImage();
    for (int y = 0; y < alone.height; ++y)
        std::copy_n(alone.row(y), alone.width, picture.row(frame.Top + y) + frame.Left);
    return picture;
}

}  // namespace tarnivel
