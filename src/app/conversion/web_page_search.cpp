#include "app/conversion/web_page_search.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <system_error>
#include <unordered_set>

namespace tarnivel {
namespace {

namespace fs = std::filesystem;

bool EndsWithIgnoringCase(const std::string& name, const std::string& suffix) {
    if (name.size() < suffix.size()) return false;
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    return std::equal(suffix.begin(), suffix.end(), name.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      [&](char a, char b) { return upper(a) == upper(b); });
}

std::string WithTrailingSlash(std::string path) {
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

}  // namespace

std::vector<std::string> FindFilesBelow(const std::string& directory, const std::string& extension) {
    std::vector<std::string> results;
    std::deque<std::string> work{WithTrailingSlash(directory)};
    while (!work.empty()) {
        const std::string current = std::move(work.front());
        work.pop_front();
        std::vector<std::string> subdirectories;
        std::vector<std::string> files;
        std::error_code error;
        for (fs::directory_iterator it(current, error), end; !error && it != end; it.increment(error)) {
            const std::string name = it->path().filename().string();
            std::error_code statusError;
            if (it->is_symlink(statusError)) {
                if (!it->is_directory(statusError) && it->is_regular_file(statusError) && name[0] != '.' &&
                    EndsWithIgnoringCase(name, extension))
                    files.push_back(name);
            } else if (it->is_directory(statusError)) {
                subdirectories.push_back(name);
            } else if (name[0] != '.' && EndsWithIgnoringCase(name, extension)) {
                files.push_back(name);
            }
        }
        std::sort(subdirectories.begin(), subdirectories.end());
        std::sort(files.begin(), files.end());
        for (const std::string& name : subdirectories) work.push_back(current + name + '/');
        for (const std::string& name : files) results.push_back(current + name);
    }
    return results;
}

std::vector<std::string> FindWebPagesBelow(const std::string& directory) {
    std::vector<std::string> pages = FindFilesBelow(directory, ".htm");
    std::unordered_set<std::string> found(pages.begin(), pages.end());
    for (std::string& page : FindFilesBelow(directory, ".html"))
        if (found.insert(page).second) pages.push_back(std::move(page));
    return pages;
}

}  // namespace tarnivel
