/*
 * Gives each test a ConversionJob drawing on a FixedMetricsCanvas, with its target set to an "out"
 * folder inside a scratch folder, plus helpers that write input pages and read back what the job
 * produced. The job's report callbacks turn each report into a line of events or a count, so tests
 * compare the reports as plain text.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/conversion/conversion_job.h"
#include "support/fixed_metrics_canvas.h"
#include "support/scratch_folder.h"

namespace tarnivel::testing {

// A conversion job on the fixed-metrics canvas with a scratch directory for its pages and its
// output, recording every report it makes as a line of `events`.
class JobTest : public ::testing::Test {
protected:
    // The out directory is created before the job is pointed at it, and the target keeps its
    // trailing slash.
    JobTest() {
        std::filesystem::create_directories(dir / "out");
        job.TargetDirectory = (dir / "out").string() + "/";
        ConversionReports& r = job.Reports;
        r.LinesStarted = [this](std::size_t n) { events.push_back("lines " + std::to_string(n)); };
        r.LineStored = [this] { ++linesStored; };
        r.BatchStarted = [this](std::size_t n) { events.push_back("batch " + std::to_string(n)); };
        r.FileDone = [this] { events.push_back("file done"); };
        r.BatchEnded = [this] { events.push_back("batch ended"); };
        // A notice is recorded as "notice text | caption | flags".
        r.ShowNotice = [this](const std::string& text, const std::string& caption, int flags) {
            events.push_back("notice " + text + " | " + caption + " | " + std::to_string(flags));
        };
    }

    // Returns what WriteFile gives back for the page written under dir; tests pass that to
    // ConvertFile.
    std::string write(const std::string& name, std::string_view bytes) {
        return WriteFile(dir / name, bytes);
    }
    // Reads in binary mode so CR LF line ends arrive unchanged; a file that cannot be opened
    // yields an empty string.
    std::string output(const std::string& name) const {
        std::ifstream in(dir / "out" / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool outputExists(const std::string& name) const { return std::filesystem::exists(dir / "out" / name); }
    // directory_iterator has no set order, so the names are sorted to make comparisons repeatable.
    std::vector<std::string> outputNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir / "out"))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    ScratchFolder scratch{"job"};
    std::filesystem::path dir = scratch.path();
    FixedMetricsCanvas canvas;
    // Declared after canvas because it is constructed from it and members are initialised in
    // declaration order.
    ConversionJob job{canvas};
    std::vector<std::string> events;
    std::size_t linesStored = 0;
};

}  // namespace tarnivel::testing
