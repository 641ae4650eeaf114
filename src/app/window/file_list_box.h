#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <QListWidget>
#include <QStringList>

namespace tarnivel {

// The files of one folder whose names match the masks (ignoring case), with their icons, in
// name order; several can be selected at once. Hidden files and folders are not listed. Each
// entry keeps its name as the file system's bytes, which need not be UTF-8, and shows it as
// text the user can read.
class FileListBox : public QListWidget {
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent);

    const std::filesystem::path& Directory() const { return directory_; }
    void SetDirectory(const std::filesystem::path& directory);
    // Masks separated by ';', such as "*.HTM;*.HTML"; "*.*" stands for every file.
    void SetMask(const QString& masks);
    // The full path, as bytes, of the focused entry when it is selected, else empty.
    std::string SelectedFileName() const;
    // The full path, as bytes, of an entry of the list.
    std::string FileNameOf(const QListWidgetItem& entry) const;
    // Refreshes the list from the disk.
    void Update();

private:
    std::filesystem::path directory_;
    std::vector<std::string> masks_;
};

// Whether a file name matches a mask of '*' (any run) and '?' (any one byte), ignoring the
// case of A to Z.
bool MatchesFileMask(std::string_view name, std::string_view mask);

}  // namespace tarnivel
