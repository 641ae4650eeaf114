/*
 * Compresses a byte string into one gzip member with a single deflate call, so tests can build
 * gzip input from plain bytes.
 */
#pragma once

#include <zlib.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace tarnivel {

// `bytes` as gzip writes them, at the best compression.
inline std::string GzipBytes(std::string_view bytes) {
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer rather than a zlib
    // wrapper.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2");
    // deflateBound sizes the buffer so that one Z_FINISH call can finish, and total_out then trims
    // it.
    std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    // The status is checked only after deflateEnd, so the stream is freed even when compression
    // fails.
    if (status != Z_STREAM_END) throw std::runtime_error("deflate");
    return out;
}

}  // namespace tarnivel
