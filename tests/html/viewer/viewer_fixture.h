#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "html/document/selection_text.h"
#include "html/viewer/core/viewer_core.h"
#include "support/fixed_metrics_canvas.h"
#include "support/memory_clipboard.h"

namespace tarnivel::testing {

// A viewer core on the fixed-metrics canvas and a memory clipboard, with a scratch directory for
// the pages it loads. It records what it raises.
class ViewerTest : public ::testing::Test {
protected:
    ViewerTest() {
        static std::atomic<int> serial{0};
        dir = std::filesystem::temp_directory_path() /
              ("tarnivel-viewer-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        std::filesystem::create_directories(dir);
        viewer.OnProcessing = [this](ViewerCore&, bool on) { processing.push_back(on); };
        viewer.OnHistoryChange = [this](ViewerCore&) { ++historyChanges; };
    }
    ~ViewerTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    // Writes a file into the scratch directory; returns its full path.
    std::string write(const std::string& name, std::string_view bytes) {
        const std::filesystem::path path = dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    // A page of `count` paragraphs "pN", with an anchor before paragraph `anchorAt` if >= 0.
    static std::string longPage(int count, int anchorAt = -1, const std::string& anchorName = "") {
        std::string page = "<html><body>";
        for (int i = 0; i < count; ++i) {
            if (i == anchorAt) page += "<a name=\"" + anchorName + "\"></a>";
            page += "<p>p" + std::to_string(i) + "</p>";
        }
        return page + "</body></html>";
    }

    FixedMetricsCanvas canvas;
    MemoryClipboard clipboard;
    ViewerCore viewer{canvas, clipboard};
    std::filesystem::path dir;
    std::vector<bool> processing;
    int historyChanges = 0;
};

}  // namespace tarnivel::testing
