/*
 * Builds GIF byte streams for tests from blueprints. EncodeGif writes the header, screen size and
 * optional global colour table, then an optional loop block. For each frame it writes an optional
 * graphic control block, the image descriptor, an optional local table and the image data, and it
 * ends with an optional trailer. The image data comes from EncodeLzw, which codes the indices (in
 * interlace order when asked) with a growing code table, unless the frame supplies raw data.
 * BitSink packs codes of varying width into length-prefixed sub-blocks, and PackCodes uses it
 * directly for arbitrary codes.
 */
#include "support/gif_writer.h"

#include <algorithm>
#include <unordered_map>

namespace tarnivel::testing {

namespace {

// Writes a 16-bit value low byte first: 300, which is 0x012C, is written as 0x2C then 0x01.
void putWord(std::vector<std::uint8_t>& out, int value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

// The smallest bit count whose power of two holds all the entries, at least 1 and at most 8: 5
// entries give 3 bits, and 1 entry gives 1 bit.
int tableBits(std::size_t entries) {
    int bits = 1;
    while ((std::size_t{1} << bits) < entries && bits < 8) ++bits;
    return bits;
}

// Writes 2^bits entries of three bytes each, red, green and blue; slots past the end of the table
// are filled with zeros.
void putTable(std::vector<std::uint8_t>& out, const std::vector<std::uint32_t>& table, int bits) {
    for (std::size_t i = 0; i < (std::size_t{1} << bits); ++i) {
        const std::uint32_t c = i < table.size() ? table[i] : 0;
        out.push_back(static_cast<std::uint8_t>(c >> 16));
        out.push_back(static_cast<std::uint8_t>(c >> 8));
        out.push_back(static_cast<std::uint8_t>(c));
    }
}

// Bits least significant first, cut into sub-blocks of up to 255 bytes.
class BitSink {
   public:
    // Codes may be up to 12 bits wide, and fewer than 8 bits are held between calls, so the 32-bit
    // buffer never overflows; whole bytes leave low bits first.
    void put(int code, int width) {
        bits_ |= static_cast<std::uint32_t>(code) << held_;
        held_ += width;
        while (held_ >= 8) {
            bytes_.push_back(static_cast<std::uint8_t>(bits_ & 0xFF));
            bits_ >>= 8;
            held_ -= 8;
        }
    }
    // Flushes any partial byte padded with zero bits, then writes the size byte, sub-blocks each
    // led by its length, and a zero-length terminator. For example, 600 bytes become blocks of
    // 255, 255 and 90. This is meant to be called once.
    std::vector<std::uint8_t> finish(int minimumCodeSize) {
        if (held_ > 0) bytes_.push_back(static_cast<std::uint8_t>(bits_ & 0xFF));
        std::vector<std::uint8_t> out;
        out.push_back(static_cast<std::uint8_t>(minimumCodeSize));
        for (std::size_t i = 0; i < bytes_.size(); i += 255) {
            const std::size_t n = std::min<std::size_t>(255, bytes_.size() - i);
            out.push_back(static_cast<std::uint8_t>(n));
            out.insert(out.end(), bytes_.begin() + static_cast<long>(i), bytes_.begin() + static_cast<long>(i + n));
        }
        out.push_back(0);
        return out;
    }

   private:
    std::vector<std::uint8_t> bytes_;
    std::uint32_t bits_ = 0;
    int held_ = 0;
};

// Rows in four passes: every 8th row from row 0, every 8th from row 4, every 4th from row 2, then
// every 2nd from row 1. A height of 5 gives rows 0, 4, 2, 1, 3.
std::vector<std::uint8_t> interlacedOrder(const GifFrameBlueprint& f) {
    std::vector<std::uint8_t> out;
    out.reserve(f.indices.size());
    const int starts[] = {0, 4, 2, 1}, steps[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = starts[pass]; y < f.height; y += steps[pass])
            out.insert(out.end(), f.indices.begin() + static_cast<long>(y) * f.width,
                       f.indices.begin() + static_cast<long>(y + 1) * f.width);
    return out;
}

}  // namespace

// Each string is keyed by its prefix code shifted left 8 bits plus the next index, so codes up to
// 4095 give distinct keys. With a minimum code size of 2, the clear code is 4, the end code is 5,
// new codes start at 6 and codes begin at 3 bits wide.
std::vector<std::uint8_t> EncodeLzw(const std::vector<std::uint8_t>& indices, int minimumCodeSize) {
    const int clear = 1 << minimumCodeSize;
    const int end = clear + 1;
    BitSink sink;
    std::unordered_map<std::uint32_t, int> table;
    int width = minimumCodeSize + 1;
    int next = clear + 2;
    sink.put(clear, width);
    // Empty input yields only the clear code and the end code.
    if (indices.empty()) {
        sink.put(end, width);
        return sink.finish(minimumCodeSize);
    }
    int prefix = indices[0];
    for (std::size_t i = 1; i < indices.size(); ++i) {
        const std::uint8_t c = indices[i];
        const std::uint32_t key = (static_cast<std::uint32_t>(prefix) << 8) | c;
        auto found = table.find(key);
        if (found != table.end()) {
            prefix = found->second;
            continue;
        }
        // The longest string found so far is written out before its extension is added, so the
        // code is written at the width it had before any widening.
        sink.put(prefix, width);
        if (next < 4096) {
            table.emplace(key, next++);
            // The decoder widens its codes once its table reaches the limit.
            if (next > (1 << width) && width < 12) ++width;
        } else {
            // Once the table is full, a clear code is sent at the current width, and the table and
            // the width start over.
            sink.put(clear, width);
            table.clear();
            width = minimumCodeSize + 1;
            next = clear + 2;
        }
        prefix = c;
    }
    sink.put(prefix, width);
    sink.put(end, width);
    return sink.finish(minimumCodeSize);
}

// Writes no clear or end code of its own; only the given codes are packed.
std::vector<std::uint8_t> PackCodes(const std::vector<RawCode>& codes, int minimumCodeSize) {
    BitSink sink;
    for (const RawCode& code : codes) sink.put(code.code, code.width);
    return sink.finish(minimumCodeSize);
}

// All other fields keep their defaults, so the frame has a graphic control block and no local
// table.
GifFrameBlueprint SolidFrame(int width, int height, std::uint8_t index, int left, int top) {
    GifFrameBlueprint frame;
    frame.left = left;
    frame.top = top;
    frame.width = width;
    frame.height = height;
    frame.indices.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), index);
    return frame;
}

std::vector<std::uint8_t> EncodeGif(const GifBlueprint& blueprint) {
    std::vector<std::uint8_t> out = {'G', 'I', 'F', '8', '9', 'a'};
    putWord(out, blueprint.width);
    putWord(out, blueprint.height);
    const int globalBits = blueprint.globalTable.empty() ? 0 : tableBits(blueprint.globalTable.size());
    // When a global table is present, the flags byte sets the table flag, the highest colour
    // resolution and the table size as bits minus 1; 5 colours give 0xF2. The next two bytes set
    // background index 0 and no aspect ratio.
    out.push_back(static_cast<std::uint8_t>(globalBits ? 0x80 | 0x70 | (globalBits - 1) : 0));
    out.push_back(0);
    out.push_back(0);
    if (globalBits) putTable(out, blueprint.globalTable, globalBits);
    // A loop block is written only when loopCount is set; it carries that count as a 16-bit word.
    if (blueprint.loopCount) {
        const char id[] = "NETSCAPE2.0";
        out.push_back(0x21);
        out.push_back(0xFF);
        out.push_back(11);
        out.insert(out.end(), id, id + 11);
        out.push_back(3);
        out.push_back(1);
        putWord(out, *blueprint.loopCount);
        out.push_back(0);
    }
    for (const GifFrameBlueprint& f : blueprint.frames) {
        if (f.graphicControl) {
            out.push_back(0x21);
            out.push_back(0xF9);
            out.push_back(4);
            // Disposal goes in bits 2 to 4, and bit 0 is set only when a transparent index is
            // given.
            out.push_back(static_cast<std::uint8_t>(((f.disposal & 7) << 2) | (f.transparentIndex >= 0 ? 1 : 0)));
            putWord(out, f.delayCs);
            out.push_back(static_cast<std::uint8_t>(f.transparentIndex >= 0 ? f.transparentIndex : 0));
            out.push_back(0);
        }
        out.push_back(0x2C);
        putWord(out, f.left);
        putWord(out, f.top);
        putWord(out, f.width);
        putWord(out, f.height);
        const int localBits = f.localTable.empty() ? 0 : tableBits(f.localTable.size());
        // Besides the local table size, the flags byte sets bit 0x40 for an interlaced frame.
        out.push_back(static_cast<std::uint8_t>((localBits ? 0x80 | (localBits - 1) : 0) | (f.interlaced ? 0x40 : 0)));
        if (localBits) putTable(out, f.localTable, localBits);
        // Uses the local table's bits, else the global table's, else 1; the LZW code size is never
        // below 2, so a two-colour table still codes at size 2.
        const int bits = localBits ? localBits : std::max(globalBits, 1);
        const int codeSize = f.minimumCodeSize ? f.minimumCodeSize : std::max(2, bits);
        const std::vector<std::uint8_t> data =
        f.rawData.empty() ? EncodeLzw(f.interlaced ? interlacedOrder(f) : f.indices, codeSize) : f.rawData;
        out.insert(out.end(), data.begin(), data.end());
    }
    if (blueprint.trailer) out.push_back(0x3B);
    return out;
}

}  // namespace tarnivel::testing
