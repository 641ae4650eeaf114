// A page read, laid out and measured as GB2312 and the same page in UTF-8: the UTF-8 twin must
// cost little more than the GB2312 page, which itself must cost what it did.
#include <string>

#include <benchmark/benchmark.h>

#include "html/document/model/section_list.h"
#include "html/reader/html_reader.h"
#include "platform/qt/gui_application.h"
#include "platform/qt/qt_canvas.h"
#include "text/text_encoder.h"

namespace tarnivel {
namespace {

enum class Twin { Gb2312, Utf8 };

// Paragraphs of English words and runs of GB2312 level-1 characters between spaces, about half
// the characters each; the UTF-8 twin holds the same characters.
std::string twinPage(Twin twin, std::size_t characters) {
    std::string page = "<html><body>";
    unsigned state = 12345;
    auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return (state >> 16) & 0x7FFF;
    };
    for (std::size_t n = 0; n < characters;) {
        if (next() % 2 == 0) {
            const unsigned length = 1 + next() % 9;
            for (unsigned i = 0; i < length; ++i) page += static_cast<char>('a' + next() % 26);
            n += length;
        } else {
            for (unsigned k = 1 + next() % 8; k > 0; --k, ++n) {
                const auto lead = static_cast<unsigned char>(0xB0 + next() % 0x28);
                const auto trail = static_cast<unsigned char>(0xA1 + next() % 0x5E);
                if (twin == Twin::Gb2312) {
                    page += static_cast<char>(lead);
                    page += static_cast<char>(trail);
                } else {
                    appendUtf8(page, gbkPairCharacter(lead, trail));
                }
            }
        }
        page += next() % 40 == 0 ? "\n<p>" : " ";
    }
    return page;
}

void BM_ReadAndLayOut(benchmark::State& state, Twin twin) {
    ensureGuiApplication();
    const int width = static_cast<int>(state.range(0));
    const std::string page = twinPage(twin, 500000);
    QtCanvas canvas;
    for (auto _ : state) {
        TSectionList document;
        TAnchorNames names;
        ParseHtmlBuffer(document, names, page.data(), page.size());
        int maxWidth = 0, counter = 0;
        benchmark::DoNotOptimize(document.LayOut(canvas, 0, width, maxWidth, counter));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}
BENCHMARK_CAPTURE(BM_ReadAndLayOut, gb2312, Twin::Gb2312)->Arg(21)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadAndLayOut, utf8, Twin::Utf8)->Arg(21)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarnivel
