#pragma once

#include <string>
#include <string_view>

#include <QString>

namespace tarnivel {

// File names are the file system's bytes, kept as they are from the disk to the engine and
// back. These convert them for Qt's own file functions (dialogs, file information), which
// read names as the locale's (UTF-8) text.
QString FileNameText(std::string_view name);
std::string FileNameBytes(const QString& name);

// A name as the user should read it: UTF-8 where its bytes are, else the GBK of older Chinese
// systems. For showing only; the bytes stay what is opened.
QString FileNameForDisplay(std::string_view name);

}  // namespace tarnivel
