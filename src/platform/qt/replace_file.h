#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tarnivel {

// Writes `bytes` as `name` in `directory` so that a reader sees the old file or the new one,
// never a part: a temporary file beside it, renamed over it. False when it could not be written.
bool replaceFile(const std::filesystem::path& directory, const std::string& name, std::string_view bytes);

}  // namespace tarnivel
