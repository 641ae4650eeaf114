#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tarnivel {

// Writes `bytes` as `name` in `directory`, made when missing, so that a reader sees the old file
// or the new one, never a part: a temporary file beside it, renamed over it. False when it could
// not be written.
bool replaceFile(const std::filesystem::path& directory, const std::string& name, std::string_view bytes);

// Removes the files of `directory` whose names begin with `prefix` and end with `suffix`, but
// `keep`: the older files of the kind just written.
void removeOthersOfKind(const std::filesystem::path& directory, const std::string& keep, std::string_view prefix,
                        std::string_view suffix);

}  // namespace tarnivel
