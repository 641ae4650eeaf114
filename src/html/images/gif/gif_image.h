#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "html/images/gif/gif_frame.h"
#include "html/images/image_source.h"
#include "platform/canvas.h"
#include "platform/display_colours.h"
#include "platform/pixel_image.h"

namespace tarnivel {

enum class GifLoadMode {
    HeaderOnly,  // count the frames and read their settings, decode no pixels
    Full,        // decode every frame and compose frame 1
};

// What shows through the transparent parts of a GIF whose first frame keeps what it leaves:
// the background behind the picture. `Paint` (when given) paints it into a canvas rectangle;
// otherwise the rectangle is filled with `Colour` when there is one (a table cell's own
// colour); with neither, the page's background the canvas already holds there shows.
struct GifBackdrop {
    std::optional<TColor> Colour;
    std::function<void(Canvas&, const Rect&)> Paint;
};

// A GIF with its frames: read in a header-only pass (to count frames) or fully (every frame
// decoded), composed frame by frame on a picture of the logical screen as each frame's
// disposal asks, and stepped through on the document's animation timer.
class TGIFImage final : public ImagePicture {
   public:
    using Clock = std::chrono::steady_clock;
    // Asks the window to repaint a rectangle (canvas coordinates of the last draw).
    using Invalidate = std::function<void(const Rect&)>;

    TGIFImage();
    // A copy for one more use of the picture: it shares the decoded frames, shows what the
    // source shows and animates on its own.
    TGIFImage(const TGIFImage& source);
    TGIFImage& operator=(const TGIFImage&) = delete;
    ~TGIFImage() override;

    // Reads the GIF; false (with nothing kept) when it is not a GIF, cannot be read or would
    // need more memory than one picture may take. `palette` is the shared palette the frames'
    // colours are reduced to, or none on a true-colour screen.
    bool LoadFromBuffer(std::span<const std::uint8_t> bytes, GifLoadMode mode,
                        const SharedPalette* palette = ActiveSharedPalette());
    bool LoadFromFile(const std::string& path, GifLoadMode mode,
                      const SharedPalette* palette = ActiveSharedPalette());

    // ---- what was read ----
    bool Animated() const { return animated_; }
    bool Empty() const { return empty_; }
    bool HeaderOnly() const { return headerOnly_; }
    int FrameCount() const { return static_cast<int>(frames_.size()); }
    // Frame n, 1-based.
    const TFrame& Frame(int n) const { return *frames_.at(static_cast<std::size_t>(n - 1)); }
    int LogicalWidth() const { return logicalWidth_; }
    int LogicalHeight() const { return logicalHeight_; }
    // Passes to play; 0 plays on until stopped.
    int LoopCount() const { return loopCount_; }
    bool HasTransparency() const { return hasTransparency_; }
    int MaxColourBits() const { return maxColourBits_; }
    bool IsCopy() const { return isCopy_; }

    // ---- animation ----
    // 1-based frame that the next step shows; 1 after loading.
    int ShownFrame() const { return shownFrame_; }
    bool Animating() const { return animating_; }
    int PassCount() const { return passCount_; }
    int StepDelay() const { return stepDelay_; }
    int SpeedPercent() const { return speedPercent_; }
    void SetSpeedPercent(int percent) { speedPercent_ = percent > 0 ? percent : 100; }
    void SetAnimating(bool on, Clock::time_point now = Clock::now());
    // Shows frame n at once (past the last: frame 1; below 1: the last).
    void ShowFrame(int n);
    // One tick of the document's timer: when the current frame's delay has passed, the next
    // frame is composed and `invalidate` asked to repaint where the picture was last drawn.
    void AnimationStep(const Invalidate& invalidate, Clock::time_point now = Clock::now());

    // ---- drawing ----
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    // Only images a document has painted are stepped by its timer.
    bool PaintedOnce() const { return paintedOnce_; }
    void MarkPainted() {
        paintedOnce_ = true;
        visible_ = true;
    }
    // Draws the composed picture stretched to width x height at (x, y); a first frame with
    // transparency that keeps its pixels shows `backdrop` through its transparent parts.
    void DrawGif(Canvas& canvas, const GifBackdrop& backdrop, int height, int width, int y, int x);
    // Where the last DrawGif drew.
    Rect LastDrawRect() const { return lastDrawRect_; }
    // The picture as composed now, LogicalWidth x LogicalHeight; alpha 0 where transparent.
    const PixelImage& Composite() const;
    // Frame 1 alone on the logical screen, transparent elsewhere: what paper shows.
    PixelImage FirstFramePicture() const;

    // ImagePicture: the logical screen, drawn as composed now over what is on the canvas.
    int Width() const override { return logicalWidth_; }
    int Height() const override { return logicalHeight_; }
    void Draw(Canvas& canvas, const Rect& target) const override;

   private:
    class Parser;
    struct TransitionMemo;
    static std::shared_ptr<TransitionMemo> NewMemo();
    void Reset();
    bool Parse(std::span<const std::uint8_t> bytes, GifLoadMode mode, const SharedPalette* palette);
    // The composite's pixel where nothing is drawn or a frame restores to background.
    std::uint32_t ClearPixel() const;
    // Disposes frame `disposed` (none when 0) and draws frame `drawn` (none when 0).
    void Transition(int disposed, int drawn);
    void DisposeFrame(int n, PixelImage& composite);
    void DrawFrame(int n, PixelImage& composite);
    int ScaledDelay(int n) const;

    bool animated_ = false;
    int shownFrame_ = 1;
    bool empty_ = true;
    int logicalWidth_ = 0;
    int logicalHeight_ = 0;
    int loopCount_ = 1;
    int speedPercent_ = 100;
    bool hasTransparency_ = false;
    bool visible_ = true;
    int maxColourBits_ = 0;
    std::array<std::uint8_t, 768> globalColourTable_{};

    // Decoded frames never change, so copies share them.
    std::vector<std::shared_ptr<const TFrame>> frames_;
    // Shared with copies until one of them composes another frame; never changed once shared.
    std::shared_ptr<const PixelImage> composite_;
    // The composite under the frame being shown when that frame restores to previous.
    std::shared_ptr<const PixelImage> savedImage_;
    int savedFor_ = 0;
    // Shared by an image and all its copies: the frame changes composed lately, so that copies
    // stepping alike share their composites instead of each holding its own.
    std::shared_ptr<TransitionMemo> memo_;

    bool animating_ = false;
    Rect lastDrawRect_{};
    int passCount_ = 1;
    bool skipFirstStep_ = false;
    bool headerOnly_ = false;
    Clock::time_point lastStepTime_{};
    int stepDelay_ = 0;
    bool paintedOnce_ = false;
    bool isCopy_ = false;
};

}  // namespace tarnivel
