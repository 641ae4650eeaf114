#pragma once

#include <string>
#include <string_view>

#include <QString>

#include "text/page_encoding.h"

namespace tarnivel {

// Document bytes as window text, read in their page's encoding.
QString decodePageText(std::string_view bytes, PageEncoding encoding);

// Window text as bytes of a page's encoding, for searching a page or for what a user types into
// its forms; characters the encoding cannot hold become '?'.
std::string encodePageText(const QString& text, PageEncoding encoding);

}  // namespace tarnivel
