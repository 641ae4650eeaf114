#pragma once

#include <QListWidget>

namespace tarnivel {

// A folder walk as a list: the current folder's path from the root, one open folder a line,
// each indented under its parent, then the current folder's subfolders. Double-clicking (or
// Enter on) a line opens that folder.
class DirectoryListBox : public QListWidget {
    Q_OBJECT
public:
    explicit DirectoryListBox(QWidget* parent);

    // The folder shown, absolute and without a trailing '/' (except the root itself).
    QString Directory() const { return directory_; }
    void SetDirectory(const QString& path);

signals:
    void DirectoryChanged(const QString& path);

private:
    void Fill();

    QString directory_;
};

}  // namespace tarnivel
