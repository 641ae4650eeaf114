#pragma once

#include <string>
#include <string_view>

#include <QString>

#include "platform/page_encoding.h"

namespace tarnivel {

// File names are the file system's bytes; the viewer keeps them as they are.
QString FileNameText(const std::string& name);
std::string FileNameBytes(const QString& name);

// Text taken from a document (titles, links, form values) is document bytes, in the page's
// encoding.
QString DocumentText(std::string_view bytes, PageEncoding encoding);

// A text shown as a menu item's caption: '&' stays a character, not a mnemonic.
QString MenuCaption(const QString& text);

}  // namespace tarnivel
