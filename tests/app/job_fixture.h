#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/conversion_job.h"
#include "support/fixed_metrics_canvas.h"

namespace tarnivel::testing {

// A conversion job on the fixed-metrics canvas with a scratch directory for its pages and its
// output, recording every report it makes as a line of `events`.
class JobTest : public ::testing::Test {
protected:
    JobTest() {
        static std::atomic<int> serial{0};
        dir = std::filesystem::temp_directory_path() /
              ("tarnivel-job-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        std::filesystem::create_directories(dir / "out");
        job.TargetDirectory = (dir / "out").string() + "/";
        ConversionReports& r = job.Reports;
        r.LinesStarted = [this](std::size_t n) { events.push_back("lines " + std::to_string(n)); };
        r.LineStored = [this] { ++linesStored; };
        r.BatchStarted = [this](std::size_t n) { events.push_back("batch " + std::to_string(n)); };
        r.FileDone = [this] { events.push_back("file done"); };
        r.BatchEnded = [this] { events.push_back("batch ended"); };
        r.ShowNotice = [this](const std::string& text, const std::string& caption, int flags) {
            events.push_back("notice " + text + " | " + caption + " | " + std::to_string(flags));
        };
    }
    ~JobTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    std::string write(const std::string& name, std::string_view bytes) {
        const std::filesystem::path path = dir / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    std::string output(const std::string& name) const {
        std::ifstream in(dir / "out" / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool outputExists(const std::string& name) const { return std::filesystem::exists(dir / "out" / name); }
    std::vector<std::string> outputNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir / "out"))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path dir;
    FixedMetricsCanvas canvas;
    ConversionJob job{canvas};
    std::vector<std::string> events;
    std::size_t linesStored = 0;
};

}  // namespace tarnivel::testing
