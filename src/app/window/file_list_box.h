#pragma once

#include <QListWidget>
#include <QStringList>

namespace tarnivel {

// The files of one folder whose names match the masks (ignoring case), with their icons, in
// name order; several can be selected at once. Hidden files and folders are not listed.
class FileListBox : public QListWidget {
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent);

    QString Directory() const { return directory_; }
    void SetDirectory(const QString& directory);
    // Masks separated by ';', such as "*.HTM;*.HTML"; "*.*" stands for every file.
    void SetMask(const QString& masks);
    // The full path of the focused entry when it is selected, else empty.
    QString SelectedFileName() const;
    // Refreshes the list from the disk.
    void Update();

private:
    QString directory_;
    QStringList masks_;
};

}  // namespace tarnivel
