// Feeds arbitrary bytes to the GIF reader in both passes and plays what it read: nothing may
// crash, hang, leak, read outside the input or grow without bound, and both passes must agree
// on the frames.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>

#include "html/images/gif/gif_image.h"

using namespace tarnivel;

namespace {

// Counts what would be drawn, so that drawing runs without a screen.
class NullCanvas final : public Canvas {
   public:
    void selectFont(const FontDescription&) override {}
    TextMetrics textMetrics() override { return {}; }
    int textExtent(std::string_view) override { return 0; }
    int fitCount(std::string_view, int) override { return 0; }
    void drawText(int, int, std::string_view, bool, TColor) override {}
    void fillRect(const Rect&, TColor) override {}
    void frameRect(const Rect&, TColor) override {}
    void drawLine(Point, Point, TColor, int) override {}
    void drawEllipse(const Rect&, TColor, TColor, bool) override {}
    void drawImage(const Rect&, const PixelImage& image) override {
        if (image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height))
            __builtin_trap();
    }
    void pushClip(const Rect&) override {}
    void restoreClip() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    TGIFImage header;
    const bool headerRead = header.LoadFromBuffer(bytes, GifLoadMode::HeaderOnly, nullptr);

    static const SharedPalette palette;
    TGIFImage gif;
    const bool fullRead = gif.LoadFromBuffer(bytes, GifLoadMode::Full, size % 2 ? &palette : nullptr);
    if (fullRead && (!headerRead || header.FrameCount() != gif.FrameCount())) __builtin_trap();
    if (!fullRead) return 0;

    NullCanvas canvas;
    auto now = TGIFImage::Clock::time_point() + std::chrono::hours(1);
    gif.MarkPainted();
    gif.SetAnimating(true, now);
    TGIFImage copy(gif);
    copy.SetAnimating(true, now);
    // Two passes of a short animation, or enough steps to wrap round the first frames.
    const int steps = std::min(2 * gif.FrameCount() + 2, 24);
    for (int step = 0; step < steps; ++step) {
        now += std::chrono::seconds(700);
        gif.AnimationStep([](const Rect&) {}, now);
        copy.AnimationStep({}, now);
        gif.DrawGif(canvas, {}, 3, 3, 0, 0);
    }
    for (int n = -1; n <= gif.FrameCount() + 1; ++n) gif.ShowFrame(n);
    (void)gif.FirstFramePicture();
    copy.Draw(canvas, {0, 0, 2, 2});
    return 0;
}
