#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnivel {

// What the program was asked to do at start:
//   tarnivel [FILE]            the workbench, FILE put into the pending list as it stands
//   tarnivel --browse [FILE]   the built-in browser only, showing FILE
//   tarnivel --help | --version
// "--" ends the options, so that a file whose name starts with '-' can be given.
struct StartArguments {
    bool Browse = false;
    std::optional<std::string> File;
};

// Reads the arguments after the program's name. Returns nothing, with `error` set, for an
// option it does not know or more than one file. --help and --version are taken and left to
// FindEarlyRequest, which answers them before the window system is opened.
std::optional<StartArguments> ParseStartArguments(const std::vector<std::string>& arguments, std::string& error);

// What can be answered before the windowing system is opened: --help or --version anywhere
// before "--", among the arguments as given (Qt's own options not yet taken out).
enum class EarlyRequest { None, Help, Version };
EarlyRequest FindEarlyRequest(const std::vector<std::string>& arguments);

inline constexpr const char* StartUsage =
    "Usage: tarnivel [FILE]\n"
    "  or:  tarnivel --browse [FILE]\n"
    "  or:  tarnivel --help | --version\n";

// The whole --help text, usage first.
std::string StartHelp();

}  // namespace tarnivel
