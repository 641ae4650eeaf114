#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarnivel {

// The text without the bytes 0x00-0x20 at either end; bytes 0x80-0xFF are text.
std::string TrimControls(std::string_view text);
void TrimControlsInPlace(std::string& text);

// An optional sign followed by decimal digits and nothing else, within 32 bits.
std::optional<std::int32_t> ToInteger(std::string_view text);

// Only a..z change case; every other byte (GB2312 bytes included) is left alone.
constexpr char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
std::string LowerAscii(std::string_view text);

}  // namespace tarnivel
