#pragma once

#include <string>
#include <string_view>

#include <QString>

namespace tarnivel {

// File names are the file system's bytes; the viewer keeps them as they are.
QString FileNameText(const std::string& name);
std::string FileNameBytes(const QString& name);

// Text taken from a document (titles, links, form values) is document bytes (code page 936).
QString DocumentText(std::string_view bytes);

// A text shown as a menu item's caption: '&' stays a character, not a mnemonic.
QString MenuCaption(const QString& text);

}  // namespace tarnivel
