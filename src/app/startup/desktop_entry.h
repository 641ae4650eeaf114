#pragma once

#include <string>

namespace tarnivel {

// The file managers' command for web pages: an XDG desktop entry named QLM-Tarnivel that offers
// this program for text/html files. It only adds the command: the user's default application
// and other associations are never touched, so it never becomes the default for web pages.
inline constexpr const char* DesktopEntryFileName = "QLM-Tarnivel.desktop";

// What became of a registration or its removal; Reason says why it failed.
struct DesktopEntryResult {
    bool Done = false;
    std::string Path;    // the entry's file
    std::string Reason;  // the system's reason, when not done
};

// $XDG_DATA_HOME/applications/ (or ~/.local/share/applications/ when XDG_DATA_HOME is unset,
// empty or not absolute), with its trailing '/'. Empty when neither can be found.
std::string DesktopEntryDirectory();

// One argument of an Exec line, quoted as the Desktop Entry rules ask: in double quotes when
// it holds a reserved character, with '"', '`', '$' and '\' escaped inside them, and '%'
// doubled so that it is no field code.
std::string QuotedExecArgument(const std::string& argument);

// The entry's text for the program at `programPath` (absolute), with the icon of that name.
std::string DesktopEntryText(const std::string& programPath, const std::string& iconName);

// Writes the entry (replacing one already there, so it exists once) for the program at
// `programPath`. The entry is written whole or not at all.
DesktopEntryResult RegisterDesktopEntry(const std::string& programPath, const std::string& iconName);

// Deletes the entry. An entry that is not there is no failure: nothing is left to remove.
DesktopEntryResult UnregisterDesktopEntry();

}  // namespace tarnivel
