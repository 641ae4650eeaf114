#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnivel {

// A record that lets a process tell, without starting the platform's fonts, that they would
// measure exactly as in the run that wrote it: it names the fingerprint of that run's font
// environment together with every file the fingerprint was taken from (the program, every
// library the run loaded, the loader's cache, fontconfig's configuration and fonts) with its
// size and time, and the variables that steer fonts and the loader. A process whose variables
// and files all match, and that has no display for the platform to ask about, has that
// environment: the fonts kept under the fingerprint are its own.
namespace font_environment_record {

constexpr const char* FileName = "fonts-ready.list";
constexpr std::size_t MaxSize = 16u << 20;

// "NAME=VALUE" of every variable of this process that steers fonts, the platform or what the
// loader loads, sorted.
std::vector<std::string> fontVariables();

// True when a display is set for the platform to use; its fonts then depend on the display.
bool displayOffered();

// The record of `fingerprint` taken from `files` (their names) with their stamps, for a process
// started with `variables` (fontVariables() before the platform set any of its own); nothing
// when a name cannot be written as a line.
std::optional<std::string> encode(std::string_view fingerprint, const std::vector<std::string>& files,
                                  const std::vector<std::string>& variables);

// The fingerprint a record names, when this process has no display and every variable and
// file still is as recorded.
std::optional<std::string> verifiedFingerprint(std::string_view record);

}  // namespace font_environment_record
}  // namespace tarnivel
