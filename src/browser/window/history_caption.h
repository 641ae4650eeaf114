#pragma once

#include <string>

#include <QString>

#include "text/page_encoding.h"

namespace tarnivel {

// The longest caption of a history menu item, in characters.
constexpr int MaxHistoryCaption = 80;

// A history item's caption: the file name, and when the page has a title, "--" and the title,
// the whole cut to MaxHistoryCaption characters. The title is its page's bytes, in `encoding`.
QString HistoryCaption(const std::string& file, const std::string& title, PageEncoding encoding);

}  // namespace tarnivel
