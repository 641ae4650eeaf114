/*
 * Reads a whole file into a string after checking its size, and gives nothing for a missing,
 * unreadable or too large file.
 */
#include "platform/small_file.h"

#include <fstream>
#include <system_error>

namespace tarnivel {

std::optional<std::string> readSmallFile(const std::filesystem::path& path, std::uintmax_t maxSize) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > maxSize) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    // A file that shrinks between the size check and the read fails here and also gives nothing.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
    return bytes;
}

}  // namespace tarnivel
