// Line layout cost per byte of text, on the fixed-metrics canvas and on the Qt canvas, at the
// conversion viewer's 21 pixels and at a window's 600; and the cost of one paragraph as it grows,
// which must stay linear.
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "html/document/model/inline_image.h"
#include "html/document/model/section_list.h"
#include "html/document/text/text_section.h"
#include "platform/qt/gui_application.h"
#include "platform/qt/qt_canvas.h"
#include "support/fixed_metrics_canvas.h"

namespace tarnivel {
namespace {

enum class Text { English, Chinese };

constexpr int DocumentBytes = 2 * 1024 * 1024;

// Words of 1 to 9 letters with single spaces, or GB2312 characters with no space at all.
std::string generate(Text kind, int bytes, unsigned seed = 12345) {
    std::string out;
    out.reserve(static_cast<size_t>(bytes) + 16);
    unsigned state = seed;
    auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return (state >> 16) & 0x7FFF;
    };
    while (static_cast<int>(out.size()) < bytes) {
        if (kind == Text::English) {
            const unsigned length = 1 + next() % 9;
            for (unsigned i = 0; i < length; ++i) out += static_cast<char>('a' + next() % 26);
            out += ' ';
        } else {
            out += static_cast<char>(0xB0 + next() % 0x28);  // lead bytes of the level-1 characters
            out += static_cast<char>(0xA1 + next() % 0x5E);
        }
    }
    out.resize(static_cast<size_t>(bytes) & ~size_t{1});
    return out;
}

// A document of paragraphs of about `paragraphBytes` each, `total` bytes in all.
std::unique_ptr<TSectionList> makeDocument(Text kind, int total, int paragraphBytes) {
    auto document = std::make_unique<TSectionList>();
    const std::string text = generate(kind, total);
    TMyFont font;
    if (kind == Text::Chinese) {
        font.face = "\xCB\xCE\xCC\xE5";  // 宋体
        font.charSet = GB2312_CHARSET;
    }
    for (size_t at = 0; at < text.size(); at += static_cast<size_t>(paragraphBytes)) {
        auto section = std::make_unique<TSection>(0, AlignTextLeft, nullptr, font);
        section->AppendText(std::string_view(text).substr(at, static_cast<size_t>(paragraphBytes)));
        document->Add(std::move(section));
    }
    return document;
}

void report(benchmark::State& state, int bytes) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes);
    state.counters["ns_per_byte"] =
        benchmark::Counter(bytes * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

template <class CanvasKind>
std::unique_ptr<Canvas> makeCanvas() {
    if constexpr (std::is_same_v<CanvasKind, QtCanvas>) ensureGuiApplication();
    return std::make_unique<CanvasKind>();
}

template <class CanvasKind>
void BM_LayOutDocument(benchmark::State& state, Text kind) {
    const int width = static_cast<int>(state.range(0));
    auto canvas = makeCanvas<CanvasKind>();
    auto document = makeDocument(kind, DocumentBytes, 2000);
    for (auto _ : state) {
        int maxWidth = 0, counter = 0;
        benchmark::DoNotOptimize(document->LayOut(*canvas, 0, width, maxWidth, counter));
    }
    report(state, document->TextLength());
}

// One paragraph of range(1) bytes: twice the text must cost twice the time.
void BM_LayOutParagraph(benchmark::State& state, Text kind) {
    const int width = static_cast<int>(state.range(0));
    const int bytes = static_cast<int>(state.range(1));
    testing::FixedMetricsCanvas canvas;
    auto document = makeDocument(kind, bytes, bytes);
    for (auto _ : state) {
        int maxWidth = 0, counter = 0;
        benchmark::DoNotOptimize(document->LayOut(canvas, 0, width, maxWidth, counter));
    }
    report(state, bytes);
    state.SetComplexityN(bytes);
}

void BM_LayOutDocumentFixed(benchmark::State& state, Text kind) {
    BM_LayOutDocument<testing::FixedMetricsCanvas>(state, kind);
}
void BM_LayOutDocumentQt(benchmark::State& state, Text kind) { BM_LayOutDocument<QtCanvas>(state, kind); }

BENCHMARK_CAPTURE(BM_LayOutDocumentFixed, english, Text::English)->Arg(21)->Arg(600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LayOutDocumentFixed, chinese, Text::Chinese)->Arg(21)->Arg(600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LayOutDocumentQt, english, Text::English)->Arg(21)->Arg(600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LayOutDocumentQt, chinese, Text::Chinese)->Arg(21)->Arg(600)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(BM_LayOutParagraph, english_21, Text::English)
    ->ArgsProduct({{21}, {256 << 10, 512 << 10, 1024 << 10, 2048 << 10}})
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LayOutParagraph, english_600, Text::English)
    ->ArgsProduct({{600}, {256 << 10, 512 << 10, 1024 << 10, 2048 << 10}})
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LayOutParagraph, chinese_21, Text::Chinese)
    ->ArgsProduct({{21}, {256 << 10, 512 << 10, 1024 << 10, 2048 << 10}})
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// A picture of a fixed box, for floats.
class BoxImage : public InlineImage {
public:
    BoxImage(int width, int height, TImageAlign align) {
        BoxWidth = width;
        BoxHeight = height;
        ImageAlign = align;
    }
    std::unique_ptr<InlineImage> CloneFor(TSectionList&) const override {
        return std::make_unique<BoxImage>(BoxWidth, BoxHeight, ImageAlign);
    }
    void LayOut(TSectionList&, Canvas&, const TFontObj&) override {}
    void Draw(Canvas&, int, int, int, const TFontObj&) override {}
    bool HitTest(int, int, int&, int&) const override { return false; }
};

// range(0) paragraphs, each opening or closing a list level and starting with a floating
// picture: the records of floats and closed levels pile up, yet each paragraph must cost the same.
void BM_LayOutFloatsAndLists(benchmark::State& state) {
    const int paragraphs = static_cast<int>(state.range(0));
    testing::FixedMetricsCanvas canvas;
    TSectionList document;
    const std::string words = generate(Text::English, 200);
    TMyFont font;
    int bytes = 0;
    for (int i = 0; i < paragraphs; ++i) {
        auto section = std::make_unique<TSection>(i % 3, AlignTextLeft, nullptr, font);
        section->InsertImage(std::make_unique<BoxImage>(20 + i % 7, 30, i % 2 ? AlignLeft : AlignRight));
        section->AppendText(words);
        bytes += section->PosCount;
        document.Add(std::move(section));
    }
    for (auto _ : state) {
        int maxWidth = 0, counter = 0;
        benchmark::DoNotOptimize(document.LayOut(canvas, 0, 300, maxWidth, counter));
    }
    report(state, bytes);
    state.SetComplexityN(paragraphs);
}
BENCHMARK(BM_LayOutFloatsAndLists)->RangeMultiplier(2)->Range(2500, 20000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// 10000 short paragraphs alternating between nesting levels range(0) and range(0) - 1: however
// deep the lists, each paragraph must cost the same.
void BM_LayOutDeepLists(benchmark::State& state) {
    const int depth = static_cast<int>(state.range(0));
    testing::FixedMetricsCanvas canvas;
    TSectionList document;
    TMyFont font;
    int bytes = 0;
    for (int i = 0; i < 10000; ++i) {
        auto section = std::make_unique<TSection>(depth - i % 2, AlignTextLeft, nullptr, font);
        section->AppendText("item text");
        bytes += section->PosCount;
        document.Add(std::move(section));
    }
    for (auto _ : state) {
        int maxWidth = 0, counter = 0;
        benchmark::DoNotOptimize(document.LayOut(canvas, 0, 1 << 27, maxWidth, counter));
    }
    report(state, bytes);
}
BENCHMARK(BM_LayOutDeepLists)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarnivel
