// Measuring and drawing speed of the Qt canvas over mixed English and GB2312 text.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include <QImage>
#include <QPainter>

#include "platform/qt/gui_application.h"
#include "platform/qt/qt_canvas.h"

namespace {

using namespace tarnivel;

// Words of English and runs of GB2312 characters (lead 0xB0-0xD7, trail 0xA1-0xFE) separated by
// spaces, about half of the bytes each; fixed seed so every run measures the same text.
std::string mixedText(std::size_t size) {
    static const char* words[] = {"the",  "quick", "brown", "fox",  "jumps",
                                  "over", "lazy",  "dog,",  "HTML", "1999."};
    std::mt19937 random(42);
    std::string text;
    text.reserve(size + 64);
    while (text.size() < size) {
        if (random() % 2 == 0) {
            text += words[random() % std::size(words)];
        } else {
            for (unsigned n = 1 + random() % 8; n > 0; --n) {
                text += static_cast<char>(0xB0 + random() % 40);
                text += static_cast<char>(0xA1 + random() % 94);
            }
        }
        text += ' ';
    }
    return text;
}

const FontDescription timesNewRoman{.face = "Times New Roman", .sizePoints = 12};

void setBytesPerIteration(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    // Shown with an SI prefix: "25n" is 25 ns per byte.
    state.counters["seconds_per_byte"] =
        benchmark::Counter(static_cast<double>(bytes),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// One extent over the whole text: the table walk.
void BM_TextExtentMixed(benchmark::State& state) {
    ensureGuiApplication();
    const std::string text = mixedText(static_cast<std::size_t>(state.range(0)));
    QtCanvas canvas;
    canvas.selectFont(timesNewRoman);
    canvas.textExtent(text);  // every character met once, as a page's first layout does
    for (auto _ : state) benchmark::DoNotOptimize(canvas.textExtent(text));
    setBytesPerIteration(state, text.size());
}
BENCHMARK(BM_TextExtentMixed)->Arg(4 << 20);

// The cost of meeting characters for the first time: every GB2312 hanzi once, in a font not
// measured before (a new common size each iteration), so every advance comes from the font system.
void BM_FirstMeasureOfEveryHanzi(benchmark::State& state) {
    ensureGuiApplication();
    std::string text;
    for (int lead = 0xB0; lead <= 0xD7; ++lead) {
        for (int trail = 0xA1; trail <= 0xFE; ++trail) {
            text += static_cast<char>(lead);
            text += static_cast<char>(trail);
        }
    }
    QtCanvas canvas;
    int points = 9;
    for (auto _ : state) {
        canvas.selectFont({.face = "\xCB\xCE\xCC\xE5", .sizePoints = points++});
        benchmark::DoNotOptimize(canvas.textExtent(text));
    }
    setBytesPerIteration(state, text.size());
}
BENCHMARK(BM_FirstMeasureOfEveryHanzi)->Unit(benchmark::kMillisecond)->Iterations(5);

// Short measurements as line layout makes them: a fresh measuring canvas, the font selected
// again before each word (mostly the same one).
void BM_LayoutStyleMeasuring(benchmark::State& state) {
    ensureGuiApplication();
    const std::string text = mixedText(1 << 20);
    for (auto _ : state) {
        QtCanvas canvas;
        long long total = 0;
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find(' ', start);
            if (end == std::string::npos) end = text.size();
            canvas.selectFont(timesNewRoman);
            total += canvas.fitCount(std::string_view(text).substr(start, end + 1 - start), 21);
            total += canvas.textExtent(std::string_view(text).substr(start, end - start));
            start = end + 1;
        }
        benchmark::DoNotOptimize(total);
    }
    setBytesPerIteration(state, text.size());
}
BENCHMARK(BM_LayoutStyleMeasuring);

// A page's words in its handful of fonts (body, bold, link, bold link, heading, code): the font
// changes before nearly every word, as runs alternate.
void BM_SwitchingAmongPageFonts(benchmark::State& state) {
    ensureGuiApplication();
    const FontDescription fonts[] = {
        timesNewRoman,
        {.face = "Times New Roman", .sizePoints = 12, .style = fsBold},
        {.face = "Times New Roman", .sizePoints = 12, .style = fsUnderline, .color = 0xFF0000},
        {.face = "Times New Roman", .sizePoints = 12, .style = fsBold | fsUnderline, .color = 0xFF0000},
        {.face = "Times New Roman", .sizePoints = 18, .style = fsBold},
        {.face = "Courier New", .sizePoints = 10},
    };
    QtCanvas canvas;
    std::size_t next = 0;
    for (auto _ : state) {
        canvas.selectFont(fonts[next]);
        next = (next + 1) % std::size(fonts);
        benchmark::DoNotOptimize(canvas.textExtent("word"));
    }
}
BENCHMARK(BM_SwitchingAmongPageFonts);

// Drawing a screenful of lines on an image, character by character at measured positions.
void BM_DrawTextOnImage(benchmark::State& state) {
    ensureGuiApplication();
    const std::string text = mixedText(100 * 80);
    QImage image(800, 2000, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QtCanvas canvas(painter);
    canvas.selectFont(timesNewRoman);
    for (auto _ : state) {
        for (std::size_t line = 0; line < 100; ++line) {
            canvas.drawText(0, 16 + static_cast<int>(line) * 18,
                            std::string_view(text).substr(line * 80, 80));
        }
    }
    setBytesPerIteration(state, 100 * 80);
}
BENCHMARK(BM_DrawTextOnImage);

}  // namespace
