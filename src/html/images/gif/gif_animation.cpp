// Composing frames on the logical screen and stepping through them.
#include <algorithm>
#include <array>
#include <mutex>

#include "html/images/gif/gif_image.h"

namespace tarnivel {

std::uint32_t TGIFImage::ClearPixel() const {
    // A first frame without transparency is drawn as an opaque picture: what no frame covers is
    // black. Otherwise it is transparent.
    return !frames_.empty() && frames_.front()->Transparent ? 0u : OpaqueAlpha;
}

const PixelImage& TGIFImage::Composite() const {
    // Before a full load, or after a failed one, there is no composite; a default-constructed
    // PixelImage shared by all callers is returned so a reference can always be given.
    static const PixelImage none;
    return composite_ ? *composite_ : none;
}

// A few recent changes of composite, held weakly: an entry serves while its result is still
// held by the image that made it.
struct TGIFImage::TransitionMemo {
    // The first six fields are the state a transition starts from and what it does; the last four
    // are what it left. The None flags tell an entry recorded with no saved image from one whose
    // saved image has since been freed, as both weak pointers lock to null.
    struct Entry {
        std::weak_ptr<const PixelImage> from;
        std::weak_ptr<const PixelImage> savedIn;
        bool savedInNone = true;
        int savedForIn = 0;
        int disposed = 0;
        int drawn = 0;
        std::weak_ptr<const PixelImage> result;
        std::weak_ptr<const PixelImage> savedOut;
        bool savedOutNone = true;
        int savedForOut = 0;
    };
    // Guards entries and next, as the memo is shared by an image and its copies.
    std::mutex lock;
    // Eight slots reused in turn: next points at the oldest, which the next recorded transition
    // overwrites.
    std::array<Entry, 8> entries;
    std::size_t next = 0;
};

std::shared_ptr<TGIFImage::TransitionMemo> TGIFImage::NewMemo() { return std::make_shared<TransitionMemo>(); }

// Looks for an entry that started from this very composite and saved state and did the same
// dispose and draw; when its results are still alive they are adopted, so copies stepping alike
// hold one composite. Otherwise the step is composed afresh and recorded.
void TGIFImage::Transition(int disposed, int drawn) {
    if (!composite_) return;
    const auto matches = [&](const TransitionMemo::Entry& e) {
        // With a saved image the entry must have recorded that same object; with none, it must
        // have recorded none.
        return e.disposed == disposed && e.drawn == drawn && e.savedForIn == savedFor_ &&
               e.from.lock() == composite_ &&
               (savedImage_ ? !e.savedInNone && e.savedIn.lock() == savedImage_ : e.savedInNone);
    };
    if (memo_) {
        const std::lock_guard<std::mutex> hold(memo_->lock);
        for (const TransitionMemo::Entry& e : memo_->entries) {
            if (!matches(e)) continue;
            std::shared_ptr<const PixelImage> result = e.result.lock();
            std::shared_ptr<const PixelImage> saved = e.savedOut.lock();
            // A freed result cannot be shared, and adopting a freed saved image would lose the
            // area a restore-to-previous frame needs.
            if (!result || (!e.savedOutNone && !saved)) continue;
            composite_ = std::move(result);
            savedImage_ = std::move(saved);
            savedFor_ = e.savedForOut;
            return;
        }
    }

    TransitionMemo::Entry entry;
    entry.from = composite_;
    entry.savedIn = savedImage_;
    entry.savedInNone = !savedImage_;
    entry.savedForIn = savedFor_;
    entry.disposed = disposed;
    entry.drawn = drawn;

    // composite_ may be shared with copies and the memo, so it is never changed in place; a new
    // picture replaces it.
    auto next = std::make_shared<PixelImage>(*composite_);
    DisposeFrame(disposed, *next);
    DrawFrame(drawn, *next);
    composite_ = std::move(next);

    if (memo_) {
        entry.result = composite_;
        entry.savedOut = savedImage_;
        entry.savedOutNone = !savedImage_;
        entry.savedForOut = savedFor_;
        const std::lock_guard<std::mutex> hold(memo_->lock);
        memo_->entries[memo_->next] = entry;
        memo_->next = (memo_->next + 1) % memo_->entries.size();
    }
}

void TGIFImage::DrawFrame(int n, PixelImage& composite) {
    if (n < 1 || n > FrameCount()) return;
    const TFrame& frame = Frame(n);
    if (!frame.Decoded()) return;
    // The logical screen covers every frame.
    const int left = frame.Left, top = frame.Top, width = frame.FrameWidth;

    // Restore to previous: the area under the frame is saved before drawing so DisposeFrame can
    // put it back.
    if (frame.Disposal == 3) {
        auto saved = std::make_shared<PixelImage>(width, frame.FrameHeight);
        for (int y = 0; y < frame.FrameHeight; ++y)
            std::copy_n(composite.row(top + y) + left, width, saved->row(y));
        savedImage_ = std::move(saved);
        savedFor_ = n;
    }

    for (int y = 0; y < frame.FrameHeight; ++y) {
        // Stored rows run in coding order, so row y is found through RowStart; only reached pixels
        // are written, the rest of the row stays as it was.
        const std::uint8_t* source = frame.Indices.get() + frame.RowStart(y);
        std::uint32_t* target = composite.row(top + y) + left;
        const int reached = frame.ReachedInRow(y);
        // Colour 0 is what DecodePixels gives the transparent index, so a transparent frame leaves
        // those pixels showing what lies under it.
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

void TGIFImage::DisposeFrame(int n, PixelImage& composite) {
    if (n < 1 || n > FrameCount()) return;
    const TFrame& frame = Frame(n);
    // Disposal 2 clears the frame's area to ClearPixel. Disposal 3 restores only a save made for
    // this same frame, then drops it: drawing frame 3 sets savedFor_ to 3, and disposing frame 3
    // puts the area back.
    if (frame.Disposal == 2) {
        const std::uint32_t clear = ClearPixel();
        for (int y = 0; y < frame.FrameHeight; ++y)
            std::fill_n(composite.row(frame.Top + y) + frame.Left, frame.FrameWidth, clear);
    } else if (frame.Disposal == 3 && savedFor_ == n && savedImage_) {
        for (int y = 0; y < frame.FrameHeight; ++y)
            std::copy_n(savedImage_->row(y), frame.FrameWidth, composite.row(frame.Top + y) + frame.Left);
        savedImage_.reset();
        savedFor_ = 0;
    }
}

int TGIFImage::ScaledDelay(int n) const {
    if (n < 1 || n > FrameCount()) return 1;
    // The delay is scaled by 100 / speedPercent_, e.g. 100 ms at 200 % gives 50 ms, and never
    // falls below 1 ms; out-of-range frames get 1.
    return std::max(1, mulDiv(Frame(n).DelayMs, 100, speedPercent_));
}

// Each switch restarts the pass count. Switching on with several frames times the shown frame's
// delay from now; switching off disposes frame shownFrame_ - 1 and draws frame 1.
void TGIFImage::SetAnimating(bool on, Clock::time_point now) {
    if (on == animating_) return;
    animating_ = on;
    passCount_ = 1;
    if (on && FrameCount() > 1) {
        stepDelay_ = ScaledDelay(shownFrame_);
        lastStepTime_ = now;
    }
    if (!on && shownFrame_ >= 2) {
        const int shown = shownFrame_ - 1;
        shownFrame_ = 1;
        Transition(shown, 1);
    }
}

void TGIFImage::ShowFrame(int n) {
    if (n == shownFrame_) return;
    const int shown = shownFrame_;
    // With 4 frames, 5 shows frame 1 and 0 shows frame 4.
    shownFrame_ = n > FrameCount() ? 1 : n <= 0 ? FrameCount() : n;
    Transition(shown, shownFrame_);
}

void TGIFImage::AnimationStep(const Invalidate& invalidate, Clock::time_point now) {
    // A single frame has nothing to step to.
    if (!animating_ || empty_ || headerOnly_ || frames_.size() < 2) return;
    if (now - lastStepTime_ < std::chrono::milliseconds(stepDelay_)) return;
    lastStepTime_ = now;

    // With a finite loop count, passCount_ rises each time the next frame to show is the last;
    // once it has reached loopCount_ the animation stops instead.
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

    // What is shown is already composed after a load or copy, so the first step only sets the
    // delay and advances shownFrame_.
    if (skipFirstStep_) {
        skipFirstStep_ = false;
    } else {
        // Disposes the frame before shownFrame_ (the last one when wrapping to frame 1) and draws
        // shownFrame_.
        Transition(shownFrame_ == 1 ? FrameCount() : shownFrame_ - 1, shownFrame_);
        if (invalidate) invalidate(lastDrawRect_);
    }
    stepDelay_ = ScaledDelay(shownFrame_);
    // With 3 frames, 3 % 3 + 1 = 1 and 1 % 3 + 1 = 2.
    shownFrame_ = shownFrame_ % FrameCount() + 1;
}

void TGIFImage::DrawGif(Canvas& canvas, const GifBackdrop& backdrop, int height, int width, int y, int x) {
    // Recorded even when nothing is drawn, since AnimationStep invalidates this rectangle.
    lastDrawRect_ = {x, y, x + width, y + height};
    if (!visible_ || empty_ || headerOnly_ || frames_.empty() || !composite_) return;
    const TFrame& first = *frames_.front();
    // A transparent first frame that keeps its pixels builds the picture up over the page's
    // own background, not over whatever the canvas holds there.
    if (first.Transparent && first.Disposal <= 1) {
        if (backdrop.Paint)
            backdrop.Paint(canvas, lastDrawRect_);
        else if (backdrop.Colour)
            canvas.fillRect(lastDrawRect_, *backdrop.Colour);
    }
    canvas.drawImage(lastDrawRect_, *composite_);
}

// Unlike DrawGif, no backdrop and no check of visible_.
void TGIFImage::Draw(Canvas& canvas, const Rect& target) const {
    if (empty_ || headerOnly_ || frames_.empty() || !composite_) return;
    canvas.drawImage(target, *composite_);
}

PixelImage TGIFImage::FirstFramePicture() const {
    // Starts fully transparent; the frame's unreached and transparent pixels copy across as alpha
    // 0. Run grew the logical screen to cover every frame, so the copy at Left, Top stays inside.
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
