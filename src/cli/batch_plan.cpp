/*
 * Turns command-line paths into the pages of a batch, each with one text file name, plus the
 * folders to make. ExpandInputPaths passes files through as given and expands directories through
 * the page search. PlanBatch then skips repeated paths and asks NameChooser for each name.
 * NameChooser keeps every name case-folded in one map, so clashes are settled in input order.
 */
#include "cli/batch_plan.h"

#include <filesystem>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "app/conversion/web_page_name.h"
#include "app/conversion/web_page_search.h"
#include "cli/page_input.h"

namespace tarnivel {
namespace {

constexpr std::string_view TextExtension = ".TXT";

// Folds only ASCII A to Z; any other byte, including those of multibyte characters, passes
// unchanged.
char FoldCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string FoldedCase(std::string_view name) {
    std::string folded(name);
    for (char& c : folded) c = FoldCase(c);
    return folded;
}

bool EndsWithFolded(std::string_view name, std::string_view lowerSuffix) {
    return name.size() >= lowerSuffix.size() &&
           FoldedCase(name.substr(name.size() - lowerSuffix.size())) == lowerSuffix;
}

// The page's own file name, as its text file is named after it.
std::string PageFileName(const std::string& path) {
    if (path == StandardInputName) return "stdin";
    std::string_view name(path);
    if (const std::size_t slash = name.find_last_of('/'); slash != std::string_view::npos)
        name.remove_prefix(slash + 1);
    // Strips ".gz" in any case: "a.html.GZ" gives "a.html".
    if (EndsWithFolded(name, ".gz")) name.remove_suffix(3);
    return std::string(name);
}

std::string FolderOf(std::string_view relativePath) {
    const std::size_t slash = relativePath.find_last_of('/');
    // Keeps the trailing slash: "a/b/p.html" gives "a/b/", and a bare name gives an empty folder.
    return slash == std::string_view::npos ? std::string() : std::string(relativePath.substr(0, slash + 1));
}

// Hands out text file names, each once.
class NameChooser {
public:
    // `wanted` if it is free, else the first free one of `stem` + ".TXT", `stem` + "-2.TXT", ...
    std::string Choose(const std::string& wanted, const std::string& stem, const std::string& input) {
        if (Take(wanted, input)) return wanted;
        std::string name = stem + std::string(TextExtension);
        // With stem "a.b" it tries "a.b.TXT", then "a.b-2.TXT", "a.b-3.TXT" and so on, until one
        // is free.
        for (int number = 2; !Take(name, input); ++number)
            name = stem + "-" + std::to_string(number) + std::string(TextExtension);
        return name;
    }
    const std::string& Owner(const std::string& name) const { return owners_.at(FoldedCase(name)); }

private:
    bool Take(const std::string& name, const std::string& input) {
        // Keys are folded, so "Page.TXT" and "PAGE.txt" clash, and the first input to take a name
        // stays its owner.
        return owners_.try_emplace(FoldedCase(name), input).second;
    }

    std::unordered_map<std::string, std::string> owners_;
};

}  // namespace

std::vector<PageInput> ExpandInputPaths(const std::vector<std::string>& paths, bool mirrorTrees) {
    std::vector<PageInput> inputs;
    for (const std::string& path : paths) {
        std::error_code error;
        // Standard input, and anything that is not a directory (including a path whose check
        // fails), is kept as a single page.
        if (path == StandardInputName || !std::filesystem::is_directory(path, error)) {
            inputs.push_back({path, {}});
            continue;
        }
        // Characters to skip in found paths: 5 for both "site" and "site/".
        const std::size_t prefix = path.back() == '/' ? path.size() : path.size() + 1;
        auto add = [&](std::string page) {
            std::string folder = mirrorTrees ? FolderOf(std::string_view(page).substr(prefix)) : std::string();
            inputs.push_back({std::move(page), std::move(folder)});
        };
        // The web pages, then the compressed ones in the same order.
        for (std::vector<std::string>& pages : FindFilesBelow(path, {".htm", ".html", ".htm.gz", ".html.gz"}))
            for (std::string& page : pages) add(std::move(page));
    }
    return inputs;
}

BatchPlan PlanBatch(const std::vector<PageInput>& inputs) {
    BatchPlan plan;
    NameChooser names;
    std::unordered_set<std::string> planned;
    std::unordered_set<std::string> folders;
    for (const PageInput& input : inputs) {
        // A path repeated exactly is planned once; different spellings of one file are not merged.
        if (!planned.insert(input.Path).second) continue;
        const std::string fileName = PageFileName(input.Path);
        const std::string wanted = input.Folder + TextFileNameFor(fileName);
        // Without a dot, find_last_of gives npos, so the stem is the whole name.
        const std::string stem = input.Folder + fileName.substr(0, fileName.find_last_of('.'));
        std::string output = names.Choose(wanted, stem, input.Path);
        if (output != wanted) plan.Renamed.push_back({input.Path, output, wanted, names.Owner(wanted)});
        plan.Pages.push_back({input.Path, std::move(output)});
        // Each folder after its parents, so that making them in order needs no search.
        for (std::size_t slash = input.Folder.find('/'); slash != std::string::npos;
             slash = input.Folder.find('/', slash + 1)) {
            // For "a/b/" this adds "a/" and then "a/b/".
            std::string folder = input.Folder.substr(0, slash + 1);
            if (folders.insert(folder).second) plan.Folders.push_back(std::move(folder));
        }
    }
    return plan;
}

}  // namespace tarnivel
