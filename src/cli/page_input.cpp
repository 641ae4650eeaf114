/*
 * Reads a page's bytes from its file, or, for the standard-input name, from the stream. The stream
 * is read only on the first request and its bytes kept, so each later request copies the same
 * bytes. Gzip-compressed bytes from either source are expanded before they are returned.
 */
#include "cli/page_input.h"

#include <algorithm>

#include "cli/compressed_page.h"
#include "html/reader/scanner/reader_errors.h"

namespace tarnivel {
namespace {

PageBytes ReadStream(std::istream& stream) {
    constexpr std::size_t Chunk = 64 * 1024;
    PageBytes bytes;
    // One byte past the limit tells a page that reaches it from one that goes beyond; the room
    // doubles as the page comes, up to that byte.
    constexpr std::size_t MostRoom = MaxStandardInputBytes + 1;
    // Room starts at 64 KiB and then doubles (128 KiB, 256 KiB and so on) up to the cap. The loop
    // ends when a short read at end of stream sets failbit.
    while (stream) {
        if (bytes.freeRoom() == 0) bytes.resizeRoom(std::min(std::max(bytes.room * 2, Chunk), MostRoom));
        stream.read(bytes.end(), static_cast<std::streamsize>(bytes.freeRoom()));
        bytes.size += static_cast<std::size_t>(stream.gcount());
        if (bytes.size > MaxStandardInputBytes)
            throw EInOutError("a page on standard input may not exceed " +
                              std::to_string(MaxStandardInputBytes >> 30) + " GiB; refused");
    }
    // A short read at end of stream sets only eof and fail; bad means the read itself failed.
    if (stream.bad()) throw EInOutError("cannot be read");
    return bytes;
}

}  // namespace

PageBytes PageReader::Read(const std::string& path) {
    PageBytes bytes;
    if (path != StandardInputName) {
        bytes = ReadPageFile(path);
    } else {
        // The copy leaves the kept bytes intact whatever the caller does with the returned ones.
        if (!standardInputBytes_) standardInputBytes_ = ReadStream(standardInput_);
        bytes.resizeRoom(standardInputBytes_->size);
        bytes.size = standardInputBytes_->size;
        std::copy_n(standardInputBytes_->data.get(), bytes.size, bytes.data.get());
    }
    if (IsGzipCompressed(bytes.view())) return ExpandGzip(bytes.view());
    return bytes;
}

std::string InputDisplayName(const std::string& path) {
    return path == StandardInputName ? "standard input" : path;
}

}  // namespace tarnivel
