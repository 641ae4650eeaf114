/*
 * Keeps one folder in directory_ and shows it as a walk down from the root: Fill rebuilds every
 * line, first the root and each folder on the way down, then that folder's visible subfolders one
 * level deeper. Each line stores its full path as raw bytes under PathRole. Activating a line
 * hands PathOf's path back to SetDirectory, which cleans the path, checks that it is a folder and
 * refills the list. DirectoryChanged goes out only when the cleaned folder differs from the one
 * already shown.
 */
#include "app/window/directory_list_box.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QFileIconProvider>

#include "platform/qt/file_name_text.h"

namespace tarnivel {
namespace {

// Item data slot that holds a line's path bytes; PathOf reads the same role back.
constexpr int PathRole = Qt::UserRole;
constexpr int IndentStep = 2;  // blanks per level

// Blanks before a line's text; for example, level 3 gives six blanks.
QString Indent(int level) { return QString(level * IndentStep, QLatin1Char(' ')); }

// Absolute, without "." or ".." and without a trailing '/', as the list shows it.
std::filesystem::path Cleaned(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path clean = std::filesystem::absolute(path, error).lexically_normal();
    // An error from absolute yields an empty path, which SetDirectory rejects.
    if (error) return {};
    // Example: "/usr/./lib/../share/" normalizes to "/usr/share/", whose filename is empty, so it
    // drops to "/usr/share". "/" has no relative path and stays the root.
    if (!clean.has_filename() && clean.has_relative_path()) clean = clean.parent_path();
    return clean;
}

QListWidgetItem* MakeFolderEntry(const QIcon& icon, const QString& text, const std::filesystem::path& path,
                                 QListWidget* list) {
    // Because the list is passed to the constructor, the item is appended to that list and owned
    // by it.
    auto* item = new QListWidgetItem(icon, text, list);
    const std::string& bytes = path.native();
    // The path is stored as its native bytes, not as text, so a name that is not UTF-8 survives
    // the round trip through PathOf.
    item->setData(PathRole, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return item;
}

std::filesystem::path PathOf(const QListWidgetItem& item) {
    return std::filesystem::path(item.data(PathRole).toByteArray().toStdString());
}

// The folder's subfolders that are not hidden, with the names they show, in the order of those
// names ignoring case.
std::vector<std::pair<QString, std::filesystem::path>> Subfolders(const std::filesystem::path& folder) {
    std::vector<std::pair<QString, std::filesystem::path>> found;
    std::error_code error;
    // A failed open or a failed step ends the walk with whatever was found so far, and nothing is
    // reported.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().native();
        // Names starting with '.' count as hidden.
        if (name.empty() || name.front() == '.') continue;
        std::error_code typeError;
        // is_directory follows symbolic links, so a link to a folder is listed; an entry whose
        // type cannot be read is skipped.
        if (!it->is_directory(typeError)) continue;
        found.emplace_back(FileNameForDisplay(name), it->path());
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        const int order = a.first.compare(b.first, Qt::CaseInsensitive);
        // Names that are equal when case is ignored fall back to path order, so the result does
        // not depend on the order the directory yields.
        return order != 0 ? order < 0 : a.second < b.second;
    });
    return found;
}

}  // namespace

DirectoryListBox::DirectoryListBox(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("DirectoryListBox1"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(QSize(16, 16));
    // Enter or double-click on a line opens the path stored in it. The open folder's own line
    // changes nothing, because SetDirectory ignores an equal path.
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { SetDirectory(PathOf(*item)); });
}

void DirectoryListBox::SetDirectory(const std::filesystem::path& path) {
    const std::filesystem::path clean = Cleaned(path);
    std::error_code error;
    // Paths that cannot be made absolute, or that are not folders, are ignored and the list stays
    // as it was.
    if (clean.empty() || !std::filesystem::is_directory(clean, error)) return;
    // For the same folder there is no refill and no signal, so a listener that sets the folder
    // again cannot start a loop.
    if (clean == directory_) return;
    directory_ = clean;
    Fill();
    emit DirectoryChanged(directory_);
}

void DirectoryListBox::Fill() {
    clear();
    QFileIconProvider icons;
    const QIcon folder = icons.icon(QFileIconProvider::Folder);
    // The open path: "/", then each folder of it.
    std::filesystem::path walked = directory_.root_path();
    MakeFolderEntry(folder, QStringLiteral("/"), walked, this);
    // Example for "/usr/share": "/" at level 0, "  usr" at 1, "    share" at 2. Afterwards level
    // is 3, so the subfolders get six blanks.
    int level = 1;
    for (const std::filesystem::path& part : directory_.relative_path()) {
        walked /= part;
        MakeFolderEntry(folder, Indent(level++) + FileNameForDisplay(part.native()), walked, this);
    }
    // The last path line is the open folder, so it becomes current before the subfolders are
    // appended below it.
    setCurrentRow(count() - 1);
    for (const auto& [shown, path] : Subfolders(directory_)) {
        QListWidgetItem* item = MakeFolderEntry(folder, Indent(level) + shown, path, this);
        item->setForeground(palette().color(QPalette::Text));
    }
}

}  // namespace tarnivel
