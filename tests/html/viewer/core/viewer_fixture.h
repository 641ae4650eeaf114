#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "html/document/extraction/selection_text.h"
#include "html/document/text/text_section.h"
#include "html/viewer/core/viewer_core.h"
#include "support/fixed_metrics_canvas.h"
#include "support/memory_clipboard.h"
#include "support/scratch_folder.h"

namespace tarnivel::testing {

// A viewer core on the fixed-metrics canvas and a memory clipboard, with a scratch directory for
// the pages it loads. It records what it raises.
class ViewerTest : public ::testing::Test {
protected:
    ViewerTest() {
        viewer.OnProcessing = [this](ViewerCore&, bool on) { processing.push_back(on); };
        viewer.OnHistoryChange = [this](ViewerCore&) { ++historyChanges; };
    }

    // Writes a file into the scratch directory; returns its full path.
    std::string write(const std::string& name, std::string_view bytes) {
        return WriteFile(dir / name, bytes);
    }

    // A page of `count` paragraphs "pN", with an anchor before paragraph `anchorAt` if >= 0.
    static std::string longPage(int count, int anchorAt = -1, const std::string& anchorName = "") {
        std::string page = "<html><body>";
        for (int i = 0; i < count; ++i) {
            const std::string text = "p" + std::to_string(i);
            page += i == anchorAt ? "<p><a name=\"" + anchorName + "\">" + text + "</a></p>" : "<p>" + text + "</p>";
        }
        return page + "</body></html>";
    }

    // The first section of the document that holds text.
    const TSection* firstText() const {
        for (const auto& section : viewer.Document().Sections)
            if (const auto* text = dynamic_cast<const TSection*>(section.get()); text && text->PosCount > 0)
                return text;
        return nullptr;
    }

    // The bytes of the document's top-level text sections over [from, to).
    std::string documentBytes(int from, int to) const {
        std::string bytes;
        for (const auto& section : viewer.Document().Sections) {
            const auto* text = dynamic_cast<const TSection*>(section.get());
            if (!text) continue;
            for (int i = std::max(from, text->FirstPos); i < std::min(to, text->FirstPos + text->PosCount); ++i)
                bytes += text->TextBytes[static_cast<size_t>(i - text->FirstPos)];
        }
        return bytes;
    }

    FixedMetricsCanvas canvas;
    MemoryClipboard clipboard;
    ViewerCore viewer{canvas, clipboard};
    ScratchFolder scratch{"viewer"};
    std::filesystem::path dir = scratch.path();
    std::vector<bool> processing;
    int historyChanges = 0;
};

}  // namespace tarnivel::testing
