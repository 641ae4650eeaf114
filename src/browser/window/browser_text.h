#pragma once

#include <string>
#include <string_view>

#include <QString>

#include "platform/qt/file_name_text.h"
#include "text/page_encoding.h"

namespace tarnivel {

// Text taken from a document (titles, links, form values) is document bytes, in the page's
// encoding.
QString DocumentText(std::string_view bytes, PageEncoding encoding);

// A text shown as a menu item's caption: '&' stays a character, not a mnemonic.
QString MenuCaption(const QString& text);

}  // namespace tarnivel
