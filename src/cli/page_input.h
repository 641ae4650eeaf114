#pragma once

#include <istream>
#include <string>

#include "html/reader/page_file.h"

namespace tarnivel {

// The input name that stands for standard input.
inline constexpr const char* StandardInputName = "-";
// A page read from standard input may be this large; a larger one is refused rather than held.
inline constexpr std::size_t MaxStandardInputBytes = std::size_t{1} << 30;

// The bytes of a page to convert: the file `path`, or what `standardInput` gives for "-",
// expanded when they are gzip-compressed. Raises EInOutError when they cannot be read and
// CompressedPageError when they cannot be expanded.
PageBytes ReadPageInput(const std::string& path, std::istream& standardInput);

// How messages name an input.
std::string InputDisplayName(const std::string& path);

}  // namespace tarnivel
