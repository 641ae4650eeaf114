#include "cli/compressed_page.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

namespace tarnivel {
namespace {

constexpr unsigned char GzipMagic[] = {0x1F, 0x8B};
constexpr std::size_t FirstRoom = 64 * 1024;
// zlib counts in unsigned int; larger pieces are handed over a piece at a time.
constexpr std::size_t MaxPiece = UINT_MAX;

class Inflater {
public:
    Inflater() {
        // 16 + window bits: the gzip wrapper, checked against its trailer.
        if (inflateInit2(&stream_, 16 + MAX_WBITS) != Z_OK) throw CompressedPageError("cannot start decompressing");
    }
    ~Inflater() { inflateEnd(&stream_); }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    z_stream& stream() { return stream_; }

private:
    z_stream stream_{};
};

std::string Damaged(const z_stream& stream) {
    return std::string("the compressed page is damaged") + (stream.msg ? std::string(" (") + stream.msg + ")" : "");
}

std::string SizeText(std::size_t bytes) {
    if (bytes % (std::size_t{1} << 30) == 0) return std::to_string(bytes >> 30) + " GiB";
    if (bytes % (std::size_t{1} << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace

bool IsGzipCompressed(std::string_view bytes) {
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == GzipMagic[0] &&
           static_cast<unsigned char>(bytes[1]) == GzipMagic[1];
}

PageBytes ExpandGzip(std::string_view compressed, const ExpansionLimits& limits) {
    // The smaller of the two limits, without overflowing the product.
    const std::size_t ratio = std::max<std::size_t>(limits.MaxRatio, 1);
    const std::size_t limit =
        compressed.size() > limits.MaxBytes / ratio ? limits.MaxBytes : std::min(limits.MaxBytes, compressed.size() * ratio);
    Inflater inflater;
    z_stream& stream = inflater.stream();
    // Plain bytes can be handed to zlib as they are: it does not write its input.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    std::size_t inputLeft = compressed.size();
    PageBytes page;
    // One byte past the limit tells a page that reaches it from one that goes beyond; the room
    // doubles as the page comes, up to that byte.
    page.resizeRoom(std::min(FirstRoom, limit + 1));
    for (;;) {
        if (stream.avail_in == 0 && inputLeft > 0) {
            stream.avail_in = static_cast<uInt>(std::min(inputLeft, MaxPiece));
            inputLeft -= stream.avail_in;
        }
        if (page.freeRoom() == 0) page.resizeRoom(std::min(page.room * 2, limit + 1));
        stream.next_out = reinterpret_cast<Bytef*>(page.end());
        stream.avail_out = static_cast<uInt>(std::min(page.freeRoom(), MaxPiece));
        const uInt outBefore = stream.avail_out;
        const int status = inflate(&stream, Z_NO_FLUSH);
        page.size += outBefore - stream.avail_out;
        if (page.size > limit) {
            if (limit == limits.MaxBytes)
                throw CompressedPageError("the compressed page expands beyond " + SizeText(limits.MaxBytes) +
                                          "; refused");
            throw CompressedPageError("the compressed page expands more than " + std::to_string(limits.MaxRatio) +
                                      " times its size; refused");
        }
        if (status == Z_STREAM_END) {
            const std::size_t rest = stream.avail_in + inputLeft;
            if (!IsGzipCompressed(std::string_view(reinterpret_cast<const char*>(stream.next_in), rest))) return page;
            if (inflateReset(&stream) != Z_OK) throw CompressedPageError(Damaged(stream));
            continue;
        }
        if (status == Z_BUF_ERROR && stream.avail_in == 0 && inputLeft == 0)
            throw CompressedPageError("the compressed page is cut short");
        if (status != Z_OK && status != Z_BUF_ERROR) throw CompressedPageError(Damaged(stream));
    }
}

}  // namespace tarnivel
