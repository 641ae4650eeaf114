// A page that shows one picture in 1000 IMG tags, loaded into a viewer core: the picture is
// decoded once for the page, and a reload decodes nothing. The "decodes" counter gives the
// decodes per load; DecodeEveryTag is what the page would cost if every tag decoded its own
// copy. The page and the picture (a 64 x 64 PNG) are written to the temporary directory.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>

#include "html/viewer/core/viewer_core.h"
#include "platform/qt/qt_image_decoder.h"
#include "support/fixed_metrics_canvas.h"
#include "support/memory_clipboard.h"

namespace tarnivel {
namespace {

constexpr int Tags = 1000;

// Qt's decoder, counting what it decodes.
class CountingDecoder final : public ImageDecoder {
   public:
    std::optional<PixelImage> Decode(std::span<const std::uint8_t> bytes, PictureFormat format,
                                     const SharedPalette* palette) const override {
        ++decodes;
        return QtImageDecoder::Instance().Decode(bytes, format, palette);
    }
    std::optional<PixelImage> DecodeFile(const std::string& path, PictureFormat format,
                                         const SharedPalette* palette) const override {
        ++decodes;
        return QtImageDecoder::Instance().DecodeFile(path, format, palette);
    }
    mutable std::atomic<long> decodes{0};
};

struct BenchFiles {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "tarnivel-image-cache-bench";
    std::string page;
    std::string picture;

    BenchFiles() {
        std::filesystem::create_directories(dir);
        QImage image(64, 64, QImage::Format_RGB32);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) image.setPixel(x, y, qRgb(x * 4, y * 4, (x ^ y) * 4));
        picture = (dir / "picture.png").string();
        image.save(QString::fromStdString(picture), "PNG");
        std::string html = "<html><body>";
        for (int i = 0; i < Tags; ++i) html += "<img src=\"picture.png\" alt=\"p\"> ";
        html += "</body></html>";
        page = (dir / "page.htm").string();
        std::ofstream(page, std::ios::binary) << html;
    }
};

const BenchFiles& Files() {
    static const BenchFiles files;
    return files;
}

struct Viewer {
    testing::FixedMetricsCanvas canvas;
    testing::MemoryClipboard clipboard;
    ViewerCore core{canvas, clipboard};
    CountingDecoder decoder;
    Viewer() {
        core.SetImageDecoder(&decoder);
        core.SetViewImages(true);
        core.SetBounds(800, 600);
    }
};

void FirstLoad(benchmark::State& state) {
    Viewer viewer;
    long loads = 0;
    for (auto _ : state) {
        state.PauseTiming();
        viewer.core.ClearDocument();
        ProcessImageCache()->ClearImageCache();
        state.ResumeTiming();
        viewer.core.LoadHtmlFile(Files().page);
        ++loads;
    }
    state.counters["decodes"] = static_cast<double>(viewer.decoder.decodes) / static_cast<double>(loads);
}
BENCHMARK(FirstLoad)->Unit(benchmark::kMillisecond);

void Reload(benchmark::State& state) {
    Viewer viewer;
    viewer.core.LoadHtmlFile(Files().page);
    viewer.decoder.decodes = 0;
    long loads = 0;
    for (auto _ : state) {
        viewer.core.ReloadFile();
        ++loads;
    }
    state.counters["decodes"] = static_cast<double>(viewer.decoder.decodes) / static_cast<double>(loads);
}
BENCHMARK(Reload)->Unit(benchmark::kMillisecond);

// The cost the cache saves: every tag decoding the picture itself.
void DecodeEveryTag(benchmark::State& state) {
    std::ifstream file(Files().picture, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    for (auto _ : state)
        for (int i = 0; i < Tags; ++i)
            benchmark::DoNotOptimize(QtImageDecoder::Instance().Decode(bytes, PictureFormat::Png, nullptr));
    state.counters["decodes"] = Tags;
}
BENCHMARK(DecodeEveryTag)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarnivel
