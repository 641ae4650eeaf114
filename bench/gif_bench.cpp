// Our GIF decoder against Qt's GIF reader on the same multi-frame files, all frames decoded,
// side by side. Our full load decodes every frame; composing all of them on the logical screen
// (what Qt's reader returns frame by frame) is measured as well.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <cmath>
#include <span>

#include "html/images/gif/gif_image.h"
#include "platform/qt/gui_application.h"
#include "support/gif_writer.h"

using namespace tarnivel;
using namespace tarnivel::testing;

namespace {

// Builds a full 256-entry colour table by multiplying the index by a different factor for each
// channel and keeping the low eight bits. For example, index 1 gives red 37, green 91 and blue 13.
// Neighbouring indices therefore get clearly different colours.
std::vector<std::uint32_t> Palette256() {
    std::vector<std::uint32_t> table;
    for (int i = 0; i < 256; ++i)
        table.push_back(static_cast<std::uint32_t>(((i * 37) & 0xFF) << 16 | ((i * 91) & 0xFF) << 8 | (i * 13 & 0xFF)));
    return table;
}

// A banner: a full first frame, then moving shapes over a transparent background that each
// restore to background, 32 colours, as animated page decorations are made.
std::vector<std::uint8_t> Banner() {
    // The banner has 41 frames, which matches its label. The first frame is opaque and fills the
    // whole 468 x 60 screen. It is followed by 40 frames of 120 x 50.
    GifBlueprint blueprint;
    blueprint.width = 468;
    blueprint.height = 60;
    blueprint.globalTable = Palette256();
    blueprint.loopCount = 0;
    GifFrameBlueprint first;
    first.width = blueprint.width;
    first.height = blueprint.height;
    for (int y = 0; y < blueprint.height; ++y)
        for (int x = 0; x < blueprint.width; ++x) first.indices.push_back(static_cast<std::uint8_t>((x / 12 + y / 6) % 32));
    blueprint.frames.push_back(first);
    for (int n = 0; n < 40; ++n) {
        GifFrameBlueprint frame;
        // The frame slides 11 pixels per frame and wraps within 468 - 120 = 348 pixels, so it
        // always fits on the screen. Frame 39 sits at 429 % 348 = 81.
        frame.left = (n * 11) % (blueprint.width - 120);
        frame.top = 5;
        frame.width = 120;
        frame.height = 50;
        frame.transparentIndex = 255;
        frame.disposal = 2;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) {
                const int dx = x - 60, dy = y - 25;
                // A disc that grows with n: its squared radius goes from 400 on frame 0 to 790 on
                // frame 39. Pixels inside it use indices 32 to 95. Pixels outside use 255, the
                // transparent index, so they leave the background showing.
                frame.indices.push_back(dx * dx + dy * dy < 400 + n * 10 ? static_cast<std::uint8_t>(32 + (x + n) % 64)
                                                                         : 255);
            }
        blueprint.frames.push_back(frame);
    }
    return EncodeGif(blueprint);
}

// Full-screen frames of smooth shading, 256 colours: long LZW strings.
std::vector<std::uint8_t> Movie() {
    GifBlueprint blueprint;
    blueprint.width = 320;
    blueprint.height = 240;
    blueprint.globalTable = Palette256();
    blueprint.loopCount = 0;
    for (int n = 0; n < 24; ++n) {
        GifFrameBlueprint frame;
        frame.width = blueprint.width;
        frame.height = blueprint.height;
        // Every third frame (n = 0, 3, ..., 21) is interlaced, which is 8 of the 24 frames. This
        // way both row orders are decoded.
        frame.interlaced = n % 3 == 0;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x)
                frame.indices.push_back(static_cast<std::uint8_t>(
                    128 + 127 * std::sin((x + n * 4) / 23.0) * std::cos((y - n * 3) / 31.0)));
        blueprint.frames.push_back(frame);
    }
    return EncodeGif(blueprint);
}

// Noise in 256 colours: the LZW table fills and clears over and over.
std::vector<std::uint8_t> Noise() {
    GifBlueprint blueprint;
    blueprint.width = 200;
    blueprint.height = 200;
    blueprint.globalTable = Palette256();
    std::uint32_t seed = 12345;
    for (int n = 0; n < 12; ++n) {
        GifFrameBlueprint frame;
        frame.width = blueprint.width;
        frame.height = blueprint.height;
        for (int i = 0; i < frame.width * frame.height; ++i) {
            seed = seed * 1103515245u + 12345u;
            // Takes the top byte of a 32-bit linear congruential step, so every index from 0 to
            // 255 comes up about evenly.
            frame.indices.push_back(static_cast<std::uint8_t>(seed >> 24));
        }
        blueprint.frames.push_back(frame);
    }
    return EncodeGif(blueprint);
}

const std::vector<std::uint8_t>& File(int which) {
    // The three files are encoded once, on the first call, and every later call shares them. The
    // benchmark argument 0, 1 or 2 picks the banner, the movie or the noise.
    static const std::vector<std::uint8_t> files[] = {Banner(), Movie(), Noise()};
    return files[which];
}

// Labels in the same order as the files in File: size and frame count.
const char* const Names[] = {"banner_468x60x41", "movie_320x240x24", "noise_200x200x12"};

void Ours(benchmark::State& state) {
    const auto& bytes = File(static_cast<int>(state.range(0)));
    state.SetLabel(Names[state.range(0)]);
    for (auto _ : state) {
        TGIFImage gif;
        if (!gif.LoadFromBuffer(bytes, GifLoadMode::Full, nullptr)) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(gif.Composite().pixels.data());
    }
}

void OursComposingEveryFrame(benchmark::State& state) {
    const auto& bytes = File(static_cast<int>(state.range(0)));
    state.SetLabel(Names[state.range(0)]);
    for (auto _ : state) {
        TGIFImage gif;
        if (!gif.LoadFromBuffer(bytes, GifLoadMode::Full, nullptr)) state.SkipWithError("load failed");
        // Frames are numbered from 1. This loop shows frames 2 through the last, then asks for the
        // composed screen after each one.
        for (int n = 2; n <= gif.FrameCount(); ++n) {
            gif.ShowFrame(n);
            benchmark::DoNotOptimize(gif.Composite().pixels.data());
        }
    }
}

// Frames as Qt's reader gives them, for the check that both readers agree.
std::vector<QImage> QtFrames(const std::vector<std::uint8_t>& bytes) {
    const QByteArray data(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    std::vector<QImage> frames;
    QImage image;
    while (reader.read(&image)) frames.push_back(image.convertToFormat(QImage::Format_ARGB32));
    return frames;
}

// Pixels where our composed frame differs from Qt's; frames whose disposal both readers treat
// alike (the banner's restore-to-background is compared on its first frame only).
long Disagreements(int which) {
    const auto& bytes = File(which);
    const std::vector<QImage> theirs = QtFrames(bytes);
    TGIFImage gif;
    // Returns -1 when our load fails or when the two readers count different numbers of frames. In
    // that case no pixels are compared.
    if (!gif.LoadFromBuffer(bytes, GifLoadMode::Full, nullptr) || theirs.size() != static_cast<std::size_t>(gif.FrameCount()))
        return -1;
    long differences = 0;
    // For the banner (which == 0) only frame 1 is compared. The other files compare every frame.
    const int compared = which == 0 ? 1 : gif.FrameCount();
    for (int n = 1; n <= compared; ++n) {
        gif.ShowFrame(n);
        const PixelImage& ours = gif.Composite();
        const QImage& qt = theirs[static_cast<std::size_t>(n - 1)];
        for (int y = 0; y < ours.height; ++y)
            for (int x = 0; x < ours.width; ++x) {
                const std::uint32_t a = ours.pixel(x, y), b = qt.pixel(x, y);
                // When our pixel is fully transparent, its colour is ignored: it counts as a
                // difference only if Qt's pixel is not transparent too. Any other pixel must match
                // exactly.
                if ((a >> 24) == 0 ? (b >> 24) != 0 : a != b) ++differences;
            }
    }
    return differences;
}

void QtReader(benchmark::State& state) {
    ensureGuiApplication();
    const auto& bytes = File(static_cast<int>(state.range(0)));
    state.SetLabel(Names[state.range(0)]);
    const QByteArray data(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    int frames = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.setData(data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "gif");
        QImage image;
        // Reset on each pass, so after the loop it holds the frame count of the last pass.
        frames = 0;
        while (reader.read(&image)) {
            benchmark::DoNotOptimize(image.constBits());
            ++frames;
        }
    }
    if (frames < 2) state.SkipWithError("Qt read fewer than two frames");
    state.counters["frames"] = frames;
    // Computed once, after the timed loop, so the comparison adds nothing to the measured time.
    state.counters["differing_pixels"] = static_cast<double>(Disagreements(static_cast<int>(state.range(0))));
}

}  // namespace

// DenseRange(0, 2) runs each benchmark with arguments 0, 1 and 2, one run per file.
BENCHMARK(Ours)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(OursComposingEveryFrame)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(QtReader)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
