#pragma once

#include <string>
#include <string_view>

#include <QIcon>

class QListWidgetItem;

namespace tarnivel {

// A list entry that names a file: it shows the name as text the user can read and holds the
// name's bytes, which are what is opened.
QListWidgetItem* MakeFileEntry(std::string_view name, const QIcon& icon = {});
std::string EntryBytes(const QListWidgetItem& entry);

}  // namespace tarnivel
