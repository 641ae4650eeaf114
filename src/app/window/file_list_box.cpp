#include "app/window/file_list_box.h"

#include <QDir>
#include <QFileIconProvider>

namespace tarnivel {

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("FileListBox1"));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setIconSize(QSize(16, 16));
}

void FileListBox::SetDirectory(const QString& directory) {
    directory_ = directory;
    Update();
}

void FileListBox::SetMask(const QString& masks) {
    masks_.clear();
    for (const QString& mask : masks.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        masks_ << (mask.trimmed() == QLatin1String("*.*") ? QStringLiteral("*") : mask.trimmed());
    Update();
}

QString FileListBox::SelectedFileName() const {
    const QListWidgetItem* focused = currentItem();
    if (!focused || !focused->isSelected() || directory_.isEmpty()) return {};
    const QString prefix = directory_.endsWith(QLatin1Char('/')) ? directory_ : directory_ + QLatin1Char('/');
    return prefix + focused->text();
}

void FileListBox::Update() {
    clear();
    if (directory_.isEmpty()) return;
    QDir dir(directory_);
    dir.setNameFilters(masks_.isEmpty() ? QStringList{QStringLiteral("*")} : masks_);
    dir.setFilter(QDir::Files | QDir::NoDotAndDotDot);
    dir.setSorting(QDir::Name);
    QFileIconProvider icons;
    for (const QFileInfo& file : dir.entryInfoList()) addItem(new QListWidgetItem(icons.icon(file), file.fileName()));
}

}  // namespace tarnivel
