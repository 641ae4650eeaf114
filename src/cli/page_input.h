#pragma once

#include <istream>
#include <optional>
#include <string>

#include "html/reader/page_file.h"

namespace tarnivel {

// The input name that stands for standard input.
inline constexpr const char* StandardInputName = "-";
// A page read from standard input may be this large; a larger one is refused rather than held.
inline constexpr std::size_t MaxStandardInputBytes = std::size_t{1} << 30;

// Reads the pages of a batch: files, and standard input for "-", expanded when their bytes are
// gzip-compressed. A page may be read twice (converted again with other fonts), so standard
// input is read once and kept. Files may be read from any thread; "-" from one at a time.
class PageReader {
public:
    explicit PageReader(std::istream& standardInput) : standardInput_(standardInput) {}

    // Raises EInOutError when the bytes cannot be read and CompressedPageError when they
    // cannot be expanded.
    PageBytes Read(const std::string& path);

private:
    std::istream& standardInput_;
    std::optional<PageBytes> standardInputBytes_;
};

// How messages name an input.
std::string InputDisplayName(const std::string& path);

}  // namespace tarnivel
