// Throughput of the HTML scanner, the reader and the whole conversion pipeline over a few
// megabytes of generated pages: English and GB2312-looking text, tags with attributes,
// references and comments.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "html/document/extraction/selection_text.h"
#include "html/document/model/section_list.h"
#include "html/reader/builder/load_defaults.h"
#include "html/reader/html_reader.h"
#include "html/reader/scanner/scanner.h"
#include "platform/qt/gui_application.h"
#include "platform/qt/qt_canvas.h"

namespace {

using namespace tarnivel;

// A small linear congruential generator keeps the corpus the same on every run.
class Random {
public:
    // Steps the state as state * 1664525 + 1013904223, wrapping modulo 2^32, then drops the low 8
    // bits before the modulo; below must be nonzero. The first call takes 12345 to 87628868, which
    // shifts to 342300, so Next(3) gives 0 and the page opens with a run of words.
    std::uint32_t Next(std::uint32_t below) {
        state_ = state_ * 1664525u + 1013904223u;
        return (state_ >> 8) % below;
    }

private:
    std::uint32_t state_ = 12345;
};

// Appends one of three things per round until the target size is reached: 5 to 24 English words,
// 10 to 49 two-byte pairs ended by a fixed pair, or one tag, reference, comment or line break. The
// page can overshoot by the last piece plus the closing tags.
std::string GeneratePage(std::size_t targetBytes) {
    static const char* const words[] = {"the",  "reader",  "converts", "pages", "into",  "plain",
                                        "text", "quickly", "and",      "keeps", "every", "line"};
    static const char* const blocks[] = {
        "<P ALIGN=center>",
        "<TABLE BORDER=1 CELLPADDING=\"4\" WIDTH=\"90%\"><TR><TD VALIGN=top>",
        "</TD></TR></TABLE>",
        "<A HREF=\"page2.htm#top\" TARGET=_blank>",
        "</A>",
        "<FONT FACE=\"\xCB\xCE\xCC\xE5\" COLOR=#336699 SIZE=+1>",
        "</FONT>",
        "<BR>",
        "<IMG SRC=\"images/logo.gif\" ALT='logo' WIDTH=120 HEIGHT=60 BORDER=0>",
        "<!-- navigation -- generated -->",
        "&nbsp;",
        "&amp;",
        "&#169;",
        "&lt;b&gt;",
        "<H2>",
        "</H2>",
        "\r\n",
    };
    Random random;
    std::string page =
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\r\n<HTML><HEAD><TITLE>Bench</TITLE></HEAD><BODY>\r\n";
    while (page.size() < targetBytes) {
        switch (random.Next(3)) {
            case 0:
                for (int i = 0, n = 5 + static_cast<int>(random.Next(20)); i < n; ++i) {
                    page += words[random.Next(std::size(words))];
                    page += ' ';
                }
                break;
            case 1:
                for (int i = 0, n = 10 + static_cast<int>(random.Next(40)); i < n; ++i) {
                    // The lead byte falls in 0xB0..0xF7 and the trail byte in 0xA1..0xFE, so every
                    // pair has both bytes at or above 0x80.
                    page += static_cast<char>(0xB0 + random.Next(0x48));
                    page += static_cast<char>(0xA1 + random.Next(0x5E));
                }
                page += "\xA1\xA3";
                break;
            default:
                page += blocks[random.Next(std::size(blocks))];
                break;
        }
    }
    page += "</BODY></HTML>\r\n";
    return page;
}

const std::string& Page() {
    // 4 << 20 is 4194304 bytes. The local static is built on the first call, so every benchmark
    // scans the same page and generating it is never timed.
    static const std::string page = GeneratePage(4 << 20);
    return page;
}

void BM_ScannerTokens(benchmark::State& state) {
    const std::string& page = Page();
    for (auto _ : state) {
        // A fresh scanner over the page's own bytes is made each iteration. The loop calls
        // NextChar once before the first NextSymbol, then counts symbols until hsEndOfInput.
        TScanner scanner(std::make_unique<TBufferSource>(page.data(), page.size()));
        scanner.NextChar();
        std::size_t tokens = 0;
        for (scanner.NextSymbol(); scanner.CurSymbol != hsEndOfInput; scanner.NextSymbol()) ++tokens;
        // Consuming the count keeps the compiler from dropping the loop as unused work.
        benchmark::DoNotOptimize(tokens);
    }
    // The reported rate is input bytes per second over all iterations.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * page.size()));
}
BENCHMARK(BM_ScannerTokens)->Unit(benchmark::kMillisecond);

void BM_ParseHtmlBuffer(benchmark::State& state) {
    const std::string& page = Page();
    for (auto _ : state) {
        // A new document and anchor table each iteration, so building and destroying them is part
        // of the time.
        TSectionList document;
        TAnchorNames names;
        ParseHtmlBuffer(document, names, page.data(), page.size());
        benchmark::DoNotOptimize(document.Sections.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * page.size()));
}
BENCHMARK(BM_ParseHtmlBuffer)->Unit(benchmark::kMillisecond);

void BM_ParseHtmlStream(benchmark::State& state) {
    const std::string& page = Page();
    for (auto _ : state) {
        std::istringstream stream(page);
        TSectionList document;
        TAnchorNames names;
        // Reads the same bytes through a std::istringstream; compared with BM_ParseHtmlBuffer, the
        // difference is the cost of stream input.
        ParseHtmlStream(document, names, stream);
        benchmark::DoNotOptimize(document.Sections.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * page.size()));
}
BENCHMARK(BM_ParseHtmlStream)->Unit(benchmark::kMillisecond);

// The whole conversion of the corpus: parse, lay out at the conversion width on the Qt canvas,
// select everything and extract the text. Returns the length of the text.
std::size_t ConvertPage(const std::string& page, int width) {
    TSectionList document;
    TAnchorNames names;
    PrepareDocumentForLoad(document, names, TViewerDefaults{});
    ParseHtmlBuffer(document, names, page.data(), page.size());
    QtCanvas canvas;
    int maxWidth = 0;
    int counter = 0;
    // maxWidth and counter are output arguments that the conversion does not use.
    document.LayOut(canvas, 0, width, maxWidth, counter);
    document.View().SelFrom = 0;
    // A selection from 0 to TextLength covers the whole text, so SelectedText returns all of it.
    document.View().SelTo = document.TextLength();
    return SelectedText(document).size();
}

// Steady state: one conversion first fills the font caches (the first measure of every hanzi
// is the canvas benchmark's subject).
void BM_ConvertPipeline(benchmark::State& state) {
    // Called before the first ConvertPage, which builds a QtCanvas.
    ensureGuiApplication();
    const std::string& page = Page();
    // The width comes from Arg: 21 for a very narrow layout and 600 for a wide one.
    const int width = static_cast<int>(state.range(0));
    // This untimed warm-up conversion is the one that fills the caches.
    std::size_t textBytes = ConvertPage(page, width);
    for (auto _ : state) {
        textBytes = ConvertPage(page, width);
        benchmark::DoNotOptimize(textBytes);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * page.size()));
    // Holds the text length of the last conversion, so the two widths can be compared.
    state.counters["text_bytes"] = static_cast<double>(textBytes);
}
BENCHMARK(BM_ConvertPipeline)->Arg(21)->Arg(600)->Unit(benchmark::kMillisecond);

}  // namespace
