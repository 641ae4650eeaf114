#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "html/viewer/core/print/page_sink.h"
#include "support/fixed_metrics_canvas.h"

namespace tarnivel::testing {

// A page sink on fixed-metrics canvases that records its calls as words ("start", "page 0-100",
// "bands 1", "next", "finish"), on paper of 96 pixels an inch, so that screen and printer pixels
// are one. It can raise at a call, and stop at a page from its bands.
class RecordingPageSink : public PageSink {
public:
    RecordingPageSink(int width, int height) {
        paper_.pixelsPerInchX = paper_.pixelsPerInchY = ScreenPixelsPerInch;
        paper_.physicalWidth = paper_.printableWidth = width;
        paper_.physicalHeight = paper_.printableHeight = height;
    }

    PaperMeasures Measures() override { return paper_; }
    Canvas& LayoutCanvas() override { return layoutCanvas; }
    Canvas& AdvanceCanvas() override {
        record("advance");
        return advanceCanvas;
    }
    void StartJob() override { record("start"); }
    Canvas& BeginPage(const Rect& area, const PrintGeometry&) override {
        record("page " + std::to_string(area.top) + "-" + std::to_string(area.bottom));
        return pageCanvas;
    }
    bool DrawBands(int numPage, const PrintGeometry&) override {
        record("bands " + std::to_string(numPage));
        return stopAfterPage == numPage;
    }
    void NextPage() override { record("next"); }
    void FinishJob() override { record("finish"); }

    std::vector<std::string> calls;
    // The call, by its first word, that raises std::runtime_error; none when empty.
    std::string failAt;
    // The page whose bands ask to stop; none when 0.
    int stopAfterPage = 0;
    FixedMetricsCanvas layoutCanvas;
    FixedMetricsCanvas advanceCanvas;
    FixedMetricsCanvas pageCanvas;

private:
    void record(const std::string& call) {
        calls.push_back(call);
        if (!failAt.empty() && call.rfind(failAt, 0) == 0) throw std::runtime_error("sink failed at " + call);
    }

    PaperMeasures paper_;
};

}  // namespace tarnivel::testing
