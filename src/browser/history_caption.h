#pragma once

#include <string>

#include <QString>

namespace tarnivel {

// The longest caption of a history menu item, in characters.
constexpr int MaxHistoryCaption = 80;

// A history item's caption: the file name, and when the page has a title, "--" and the title,
// the whole cut to MaxHistoryCaption characters.
QString HistoryCaption(const std::string& file, const std::string& title);

}  // namespace tarnivel
