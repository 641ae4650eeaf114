/*
 * Walks a directory tree breadth-first with a queue of directory paths, each ending in '/'. Each
 * directory is read once, and its entries are sorted before its subdirectories join the queue and
 * its files are matched against the extensions. The kind of each entry comes from the directory
 * listing where it says, otherwise from lstat and then stat. Results are full paths made by
 * joining the queued path and the entry name.
 */
#include "app/conversion/web_page_search.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <deque>
#include <memory>

namespace tarnivel {
namespace {

bool EndsWithIgnoringCase(std::string_view name, std::string_view suffix) {
    if (name.size() < suffix.size()) return false;
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    // Both sides are folded, so the suffix may be given in either case; only the last
    // suffix.size() bytes of the name are compared.
    return std::equal(suffix.begin(), suffix.end(), name.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      [&](char a, char b) { return upper(a) == upper(b); });
}

std::string WithTrailingSlash(std::string path) {
    // Every queued path ends in '/', so entry names can be appended directly; an empty directory
    // argument becomes "/".
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

struct CloseDirectory {
    void operator()(DIR* directory) const { ::closedir(directory); }
};

enum class EntryKind { File, Directory, Other };

// What an entry is: a link counts as the file it names, and never as a directory.
EntryKind KindOf(const std::string& directory, const dirent& entry) {
    unsigned char type = entry.d_type;
    // A type named by the listing, other than a link, is believed without a system call, and any
    // type that is not a directory, such as a socket or a device, counts as a file.
    if (type != DT_UNKNOWN && type != DT_LNK) return type == DT_DIR ? EntryKind::Directory : EntryKind::File;
    const std::string path = directory + entry.d_name;
    struct stat status {};
    if (type == DT_UNKNOWN) {  // the file system does not say: ask for the entry itself
        if (::lstat(path.c_str(), &status) != 0) return EntryKind::Other;
        type = S_ISLNK(status.st_mode) ? DT_LNK : S_ISDIR(status.st_mode) ? DT_DIR : DT_REG;
    }
    // stat follows the link, so a broken link or a link to a directory is Other: it is neither
    // listed nor entered.
    if (type == DT_LNK)
        return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) ? EntryKind::File : EntryKind::Other;
    return type == DT_DIR ? EntryKind::Directory : EntryKind::File;
}

}  // namespace

std::vector<std::vector<std::string>> FindFilesBelow(const std::string& directory,
                                                     std::initializer_list<std::string_view> extensions) {
    std::vector<std::vector<std::string>> results(extensions.size());
    std::deque<std::string> work{WithTrailingSlash(directory)};
    std::vector<std::string> subdirectories;
    std::vector<std::string> files;
    while (!work.empty()) {
        const std::string current = std::move(work.front());
        work.pop_front();
        subdirectories.clear();
        files.clear();
        // A directory that cannot be opened leaves both lists empty, so it adds nothing and the
        // loop moves on.
        if (std::unique_ptr<DIR, CloseDirectory> opened{::opendir(current.c_str())}) {
            while (const dirent* entry = ::readdir(opened.get())) {
                const std::string_view name = entry->d_name;
                if (name == "." || name == "..") continue;
                switch (KindOf(current, *entry)) {
                    case EntryKind::Directory: subdirectories.emplace_back(name); break;
                    case EntryKind::File:
                        if (name[0] != '.') files.emplace_back(name);
                        break;
                    case EntryKind::Other: break;
                }
            }
        }
        std::sort(subdirectories.begin(), subdirectories.end());
        std::sort(files.begin(), files.end());
        for (const std::string& name : subdirectories) work.push_back(current + name + '/');
        for (const std::string& name : files) {
            std::size_t list = 0;
            // list follows the index of the extension being tried, and the break keeps a file in
            // the first list it matches; with ".htm" and ".html", "a.html" ends only in the
            // second.
            for (const std::string_view extension : extensions) {
                if (EndsWithIgnoringCase(name, extension)) {
                    results[list].push_back(current + name);
                    break;
                }
                ++list;
            }
        }
    }
    return results;
}

std::vector<std::string> FindWebPagesBelow(const std::string& directory) {
    std::vector<std::vector<std::string>> found = FindFilesBelow(directory, {".htm", ".html"});
    // found has one list per extension given, so both indexes exist; the .html paths are moved
    // onto the end of the .htm list.
    std::vector<std::string>& pages = found[0];
    for (std::string& page : found[1]) pages.push_back(std::move(page));
    return std::move(pages);
}

}  // namespace tarnivel
