#pragma once

#include <filesystem>

#include <QListWidget>

namespace tarnivel {

// A folder walk as a list: the current folder's path from the root, one open folder a line,
// each indented under its parent, then the current folder's subfolders. Double-clicking (or
// Enter on) a line opens that folder. Folders are held as the file system's bytes, which need
// not be UTF-8, and shown as text the user can read.
class DirectoryListBox : public QListWidget {
    Q_OBJECT
public:
    explicit DirectoryListBox(QWidget* parent);

    // The folder shown, absolute and without a trailing '/' (except the root itself).
    const std::filesystem::path& Directory() const { return directory_; }
    void SetDirectory(const std::filesystem::path& path);

signals:
    void DirectoryChanged(const std::filesystem::path& path);

private:
    void Fill();

    std::filesystem::path directory_;
};

}  // namespace tarnivel
