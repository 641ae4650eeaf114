#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tarnivel {

// What the program was asked to do at start:
//   tarnivel [FILE]            the workbench, FILE put into the pending list as it stands
//   tarnivel --browse [FILE]   the built-in browser only, showing FILE
// "--" ends the options, so that a file whose name starts with '-' can be given.
struct StartArguments {
    bool Browse = false;
    bool Help = false;
    std::optional<std::string> File;
};

// Reads the arguments after the program's name. Returns nothing, with `error` set, for an
// option it does not know or more than one file.
std::optional<StartArguments> ParseStartArguments(const std::vector<std::string>& arguments, std::string& error);

inline constexpr const char* StartUsage = "Usage: tarnivel [FILE]\n       tarnivel --browse [FILE]\n";

}  // namespace tarnivel
