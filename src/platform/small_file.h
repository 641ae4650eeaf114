#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace tarnivel {

// The whole of a file a program keeps for itself (a cache, a record), or nothing when it is
// missing, unreadable or larger than `maxSize`.
std::optional<std::string> readSmallFile(const std::filesystem::path& path, std::uintmax_t maxSize);

}  // namespace tarnivel
