/*
 * Stores a file name twice in a list item: readable text from FileNameForDisplay for the user, and
 * the raw bytes under FileBytesRole, which EntryBytes returns unchanged. Items are created without
 * a list, and the caller adds them.
 */
#include "app/window/file_entry.h"

#include <QByteArray>
#include <QListWidgetItem>

#include "platform/qt/file_name_text.h"

namespace tarnivel {

namespace {
constexpr int FileBytesRole = Qt::UserRole + 1;
}

QListWidgetItem* MakeFileEntry(std::string_view name, const QIcon& icon) {
    auto* entry = new QListWidgetItem(icon, FileNameForDisplay(name));
    entry->setData(FileBytesRole, QByteArray(name.data(), static_cast<qsizetype>(name.size())));
    return entry;
}

std::string EntryBytes(const QListWidgetItem& entry) { return entry.data(FileBytesRole).toByteArray().toStdString(); }

}  // namespace tarnivel
