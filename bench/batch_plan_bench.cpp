// Planning a batch of a whole site: finding every page below a folder tree and naming each
// page's text file. A site of a few thousand small pages is mostly this and the file system.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/batch_plan.h"

namespace {

namespace fs = std::filesystem;
using namespace tarnivel;

// A site of `pages` pages in folders of fifty, under a fresh temporary folder: mostly .html,
// some .htm and compressed pages, and other files the search passes over.
class GeneratedSite {
public:
    explicit GeneratedSite(int pages) {
        root_ = fs::temp_directory_path() / ("tarnivel-site-bench-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        for (int page = 0; page < pages; ++page) {
            const fs::path folder = root_ / ("part" + std::to_string(page / 50)) / (page % 2 ? "a" : "b");
            fs::create_directories(folder);
            const char* extension = page % 10 == 0 ? ".htm" : page % 10 == 1 ? ".html.gz" : ".html";
            std::ofstream(folder / ("page" + std::to_string(page) + extension)) << "<p>x";
            if (page % 5 == 0) std::ofstream(folder / ("image" + std::to_string(page) + ".png")) << "x";
        }
    }
    ~GeneratedSite() { fs::remove_all(root_); }
    GeneratedSite(const GeneratedSite&) = delete;
    GeneratedSite& operator=(const GeneratedSite&) = delete;

    std::string Root() const { return root_.string(); }

private:
    fs::path root_;
};

void BM_PlanSite(benchmark::State& state) {
    const GeneratedSite site(static_cast<int>(state.range(0)));
    const std::vector<std::string> paths{site.Root()};
    for (auto _ : state) {
        const BatchPlan plan = PlanBatch(ExpandInputPaths(paths, true));
        benchmark::DoNotOptimize(plan.Pages.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlanSite)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
