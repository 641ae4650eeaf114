#include "cli/page_input.h"

#include <algorithm>

#include "cli/compressed_page.h"
#include "html/reader/reader_errors.h"

namespace tarnivel {
namespace {

PageBytes ReadStream(std::istream& stream) {
    constexpr std::size_t Chunk = 64 * 1024;
    PageBytes bytes;
    while (stream) {
        bytes.reserveMore(Chunk);
        stream.read(bytes.end(), static_cast<std::streamsize>(std::min(bytes.freeRoom(), MaxStandardInputBytes + 1 - bytes.size)));
        bytes.size += static_cast<std::size_t>(stream.gcount());
        if (bytes.size > MaxStandardInputBytes)
            throw EInOutError("a page on standard input is limited to " + std::to_string(MaxStandardInputBytes >> 20) +
                              " MiB; refused");
    }
    if (stream.bad()) throw EInOutError("cannot be read");
    return bytes;
}

}  // namespace

PageBytes ReadPageInput(const std::string& path, std::istream& standardInput) {
    PageBytes bytes = path == StandardInputName ? ReadStream(standardInput) : ReadPageFile(path);
    if (IsGzipCompressed(bytes.view())) return ExpandGzip(bytes.view());
    return bytes;
}

std::string InputDisplayName(const std::string& path) {
    return path == StandardInputName ? "standard input" : path;
}

}  // namespace tarnivel
