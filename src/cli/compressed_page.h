#pragma once

#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "html/reader/page_file.h"

namespace tarnivel {

// A compressed page that cannot be expanded: damaged, cut short, or too large. The message
// says which.
class CompressedPageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How far a compressed page may expand before it is refused, so that a small file cannot fill
// the memory.
struct ExpansionLimits {
    std::size_t MaxBytes = std::size_t{1} << 30;
    std::size_t MaxRatio = 1000;  // expanded bytes per compressed byte
};

// Whether `bytes` begin as a gzip file does.
bool IsGzipCompressed(std::string_view bytes);

// The page a gzip file holds; further members, as `cat a.gz b.gz` makes, follow the first.
// Bytes after the last member that begin no member are ignored, as gzip does. Raises
// CompressedPageError.
PageBytes ExpandGzip(std::string_view compressed, const ExpansionLimits& limits = {});

}  // namespace tarnivel
