/*
 * Lists one folder's regular, non-hidden files whose names match any of the masks, working on the
 * file system's bytes throughout. SetDirectory and SetMask each store their input and then rebuild
 * the list through Update. Entries keep the raw names, and FileNameOf joins a name to directory_
 * to give a path that can be opened. MatchesFileMask is the byte-level matcher that Update
 * applies.
 */
#include "app/window/file_list_box.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <QFileIconProvider>
#include <QFileInfo>

#include "app/window/file_entry.h"
#include "platform/qt/file_name_text.h"

namespace tarnivel {

namespace {

// Folds only ASCII a to z; every other byte, including the bytes of multibyte names, compares as
// it is.
char Folded(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

bool MatchesFileMask(std::string_view name, std::string_view mask) {
    // Greedy matching with one point to come back to: the last '*' seen.
    std::size_t n = 0;
    std::size_t m = 0;
    std::size_t starMask = std::string_view::npos;
    std::size_t starName = 0;
    while (n < name.size()) {
        // Example: mask "*.HTM" against name "a.htm". The '*' records mask position 0 and name
        // position 0. '.' then fails against 'a', so matching retries from name position 1, where
        // '.', 'h'/'H', 't'/'T' and 'm'/'M' all pass and the mask is used up, giving true.
        if (m < mask.size() && mask[m] == '*') {
            starMask = m++;
            starName = n;
        } else if (m < mask.size() && (mask[m] == '?' || Folded(mask[m]) == Folded(name[n]))) {
            ++m;
            ++n;
        } else if (starMask != std::string_view::npos) {
            // Retry: the last '*' swallows one more name byte, and matching resumes just after
            // that '*'.
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == '*') ++m;
    // Reached once the name is used up. Stars left at the end of the mask match nothing, so "abc"
    // matches "abc*".
    return m == mask.size();
}

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("FileListBox1"));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setIconSize(QSize(16, 16));
}

void FileListBox::SetDirectory(const std::filesystem::path& directory) {
    directory_ = directory;
    Update();
}

void FileListBox::SetMask(const QString& masks) {
    masks_.clear();
    // Empty pieces between ';' are dropped. "*.*" would need a dot in the name, so it becomes "*",
    // which matches every file.
    for (const QString& mask : masks.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        masks_.push_back(mask.trimmed() == QLatin1String("*.*") ? std::string("*") : mask.trimmed().toStdString());
    Update();
}

std::string FileListBox::FileNameOf(const QListWidgetItem& entry) const {
    std::string path = directory_.native();
    // The root already ends in '/', so no second '/' is added.
    if (!path.empty() && path.back() != '/') path += '/';
    return path + EntryBytes(entry);
}

std::string FileListBox::SelectedFileName() const {
    const QListWidgetItem* focused = currentItem();
    // An item that is current but not selected yields an empty name, as does a list with no
    // folder.
    if (!focused || !focused->isSelected() || directory_.empty()) return {};
    return FileNameOf(*focused);
}

void FileListBox::Update() {
    clear();
    // With no folder set, the list stays empty.
    if (directory_.empty()) return;
    // Listed through the file system's own bytes: Qt's listing would turn a name that is not
    // UTF-8 into replacement characters, and the file could then not be opened.
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(directory_, error), end; !error && it != end;
         it.increment(error)) {
        std::string name = it->path().filename().string();
        if (name.empty() || name.front() == '.') continue;
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        const bool matches = masks_.empty() || std::any_of(masks_.begin(), masks_.end(), [&](const std::string& mask) {
                                 return MatchesFileMask(name, mask);
                             });
        if (matches) names.push_back(std::move(name));
    }
    // Sorted in byte order, so upper-case ASCII names come before lower-case ones.
    std::sort(names.begin(), names.end());
    QFileIconProvider icons;
    const std::string folder = directory_.native() + '/';
    // The icon is looked up through the path's display text, while the entry keeps the bytes.
    for (const std::string& name : names)
        addItem(MakeFileEntry(name, icons.icon(QFileInfo(FileNameText(folder + name)))));
}

}  // namespace tarnivel
