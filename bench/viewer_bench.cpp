// The viewer widget on a page of over 2 MB, English and GB2312, in an 800 x 600 window on the
// offscreen platform: loading to the first paint, a one-line scroll, a page down and a full
// repaint. The page is written to TARNIVEL_BENCH_PAGE (default /tmp/tarnivel-viewer-bench.htm)
// so that the converter can be timed on the very same bytes:
//   tarnivel-convert -q -j 1 -o /tmp /tmp/tarnivel-viewer-bench.htm
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QStyleFactory>

#include "html/viewer/widget/html_viewer.h"

namespace tarnivel {
namespace {

// 2 << 20 is 2097152 bytes, a minimum: the page ends after the block that crosses it.
constexpr std::size_t PageBytes = std::size_t{2} << 20;

// A fixed generator, so every run measures the same page.
class Random {
public:
    // Steps the state modulo 2^64 and keeps the top 31 bits before the modulo; n must be nonzero.
    std::uint32_t below(std::uint32_t n) {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(state_ >> 33) % n;
    }

private:
    std::uint64_t state_ = 20261213;
};

class PageWriter {
public:
    // out_ is reset on each call, but random_ carries on, so a second call on the same writer
    // gives a different page. Blocks alternate between English and two-byte text, starting with
    // English.
    std::string page() {
        out_ = "<HTML><HEAD><TITLE>viewer bench</TITLE></HEAD><BODY BGCOLOR=\"#FFFFFF\">\r\n";
        for (bool chinese = false; out_.size() < PageBytes; chinese = !chinese) block(chinese);
        out_ += "</BODY></HTML>\r\n";
        return out_;
    }

private:
    void word(bool chinese) {
        static const char* const words[] = {"the",    "river",  "house",   "morning", "water",    "boats",
                                            "market", "ferry",  "weather", "bridge",  "timetable", "harbour"};
        if (chinese) {
            // Makes 2 to 4 pairs, with lead bytes 0xB0..0xD6 and trail bytes 0xA1..0xFE.
            for (std::uint32_t i = 0, n = 2 + random_.below(3); i < n; ++i) {
                out_ += static_cast<char>(0xB0 + random_.below(0x27));
                out_ += static_cast<char>(0xA1 + random_.below(0x5E));
            }
        } else {
            out_ += words[random_.below(std::size(words))];
        }
    }
    // Spaces go only between English words. About one word in 30 is wrapped in a link, and each
    // run ends with a period or a fixed two-byte pair.
    void words(bool chinese, int n) {
        for (int i = 0; i < n; ++i) {
            if (i > 0 && !chinese) out_ += ' ';
            if (random_.below(30) == 0) {
                out_ += "<A HREF=\"page.htm\">";
                word(chinese);
                out_ += "</A>";
            } else {
                word(chinese);
            }
        }
        out_ += chinese ? "\xA1\xA3" : ".";
    }
    void block(bool chinese) {
        // Values 3 to 7 fall to the default case, so five blocks in eight are paragraphs of 40 to
        // 99 words.
        switch (random_.below(8)) {
            case 0:
                out_ += "<H2>";
                words(chinese, 4);
                out_ += "</H2>\r\n";
                break;
            case 1:
                out_ += "<UL>";
                for (int i = 0; i < 4; ++i) {
                    out_ += "<LI>";
                    words(chinese, 8);
                }
                out_ += "</UL>\r\n";
                break;
            case 2:
                out_ += "<TABLE BORDER=1 CELLPADDING=2>";
                for (int r = 0; r < 3; ++r) {
                    out_ += "<TR>";
                    for (int c = 0; c < 3; ++c) {
                        out_ += "<TD>";
                        words(chinese, 3);
                    }
                    out_ += "</TR>";
                }
                out_ += "</TABLE>\r\n";
                break;
            default:
                out_ += "<P>";
                words(chinese, 40 + static_cast<int>(random_.below(60)));
                out_ += "\r\n";
                break;
        }
    }

    Random random_;
    std::string out_;
};

// Setup writes this path and every load reads it, so the variable must hold the same value for the
// whole run.
std::string PagePath() {
    const char* path = std::getenv("TARNIVEL_BENCH_PAGE");
    return path ? path : "/tmp/tarnivel-viewer-bench.htm";
}

// The application, the page on disk and a shown viewer, made once for all the benchmarks.
struct Setup {
    Setup() {
        // QT_QPA_PLATFORM is only set when it is empty, and this must happen before QApplication
        // is constructed, because the platform is chosen then.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        const std::string bytes = PageWriter().page();
        // The file is written in binary so the \r\n line ends reach it unchanged.
        std::ofstream(PagePath(), std::ios::binary) << bytes;
        pageSize = bytes.size();
        viewer = std::make_unique<THTMLViewer>();
        viewer->resize(800, 600);
        viewer->show();
        viewer->setFocus();
        // Lets the show, resize and focus events be handled, so the viewer has its 800 x 600 size
        // before any benchmark runs.
        QApplication::processEvents();
    }
    // QApplication requires argc and argv to stay valid for its whole lifetime. They are declared
    // before app, so they are destroyed after it. viewer is declared after app, so the widget is
    // destroyed first.
    int argc = 1;
    char name[16] = "viewer_bench";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> app;
    std::unique_ptr<THTMLViewer> viewer;
    std::size_t pageSize = 0;
};

Setup& TheSetup() {
    // Built on the first call, so whichever benchmark runs first pays for the application, the
    // page file and the window.
    static Setup setup;
    return setup;
}

THTMLViewer& LoadedViewer() {
    Setup& setup = TheSetup();
    // Loads only when no file is loaded yet. After BM_LoadToFirstPaint the page is already loaded
    // and this step is skipped.
    if (setup.viewer->core().LoadedFileName().empty()) {
        setup.viewer->core().LoadHtmlFile(PagePath());
        QApplication::processEvents();
    }
    return *setup.viewer;
}

void Key(THTMLViewer& viewer, Qt::Key key) {
    // Only a press is sent; sendEvent delivers it at once, before processEvents runs.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&viewer, &press);
    // Paints what the key uncovered and hands it to the screen.
    QApplication::processEvents();
}

void BM_LoadToFirstPaint(benchmark::State& state) {
    Setup& setup = TheSetup();
    THTMLViewer& viewer = *setup.viewer;
    for (auto _ : state) {
        // The document is cleared first so that each iteration loads from nothing. repaint paints
        // at once rather than queueing, so the paint is inside the timed loop.
        viewer.core().ClearDocument();
        viewer.core().LoadHtmlFile(PagePath());
        viewer.paintPanel()->repaint();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * setup.pageSize));
    state.counters["height_px"] = viewer.core().DocumentHeight();
}
BENCHMARK(BM_LoadToFirstPaint)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_OneLineScroll(benchmark::State& state) {
    THTMLViewer& viewer = LoadedViewer();
    // The test starts mid-document so that there is room to scroll both ways.
    viewer.SetVerticalOffset(viewer.core().DocumentHeight() / 2);
    QApplication::processEvents();
    int n = 0;
    // The direction flips every 200 keys: 200 downs, then 200 ups, so the offset swings back and
    // forth around the start.
    for (auto _ : state) Key(viewer, (n++ / 200) % 2 ? Qt::Key_Up : Qt::Key_Down);
}
BENCHMARK(BM_OneLineScroll)->Unit(benchmark::kMicrosecond);

void BM_PageDown(benchmark::State& state) {
    THTMLViewer& viewer = LoadedViewer();
    viewer.SetVerticalOffset(viewer.core().DocumentHeight() / 2);
    QApplication::processEvents();
    int n = 0;
    // Flips every 50 keys, since each one moves a whole page.
    for (auto _ : state) Key(viewer, (n++ / 50) % 2 ? Qt::Key_PageUp : Qt::Key_PageDown);
}
BENCHMARK(BM_PageDown)->Unit(benchmark::kMicrosecond);

// The paint a one-line scroll asks for: the strip of one line at the bottom.
void BM_StripPaint(benchmark::State& state) {
    THTMLViewer& viewer = LoadedViewer();
    viewer.SetVerticalOffset(viewer.core().DocumentHeight() / 3);
    QApplication::processEvents();
    QWidget& panel = *viewer.paintPanel();
    // The strip is 16 pixels high, across the full width at the bottom of the panel.
    for (auto _ : state) panel.repaint(0, panel.height() - 16, panel.width(), 16);
}
BENCHMARK(BM_StripPaint)->Unit(benchmark::kMicrosecond);

void BM_FullRepaint(benchmark::State& state) {
    THTMLViewer& viewer = LoadedViewer();
    viewer.SetVerticalOffset(viewer.core().DocumentHeight() / 3);
    QApplication::processEvents();
    for (auto _ : state) viewer.paintPanel()->repaint();
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarnivel
