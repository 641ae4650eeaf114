/*
 * Writes and reads the advance store file as little-endian bytes. encode writes the mark, the
 * fingerprint and a set count. For each set it then writes the key, the optional metrics, the
 * optional 256 single-byte advances, the two entry lists and the font descriptions. Last comes a
 * 64-bit FNV-1a checksum of everything before it. decode checks size, mark and checksum first,
 * then reads the fields back in the same order with Reader, whose every read is bounds-checked,
 * and refuses any leftover bytes.
 */
#include "platform/advance_store_file.h"

#include <algorithm>
#include <cstdlib>

#include "platform/code_page.h"

namespace tarnivel::advance_store_file {

namespace {

constexpr std::string_view Mark = "TARNADV3";
// The longest fingerprint, key or description accepted on reading.
constexpr std::size_t MaxKeyLength = 4096;
// Character entries are basic-plane indexes, so 0x10000 bounds both their count and each index.
constexpr std::size_t MaxCharacters = 0x10000;
// Advances are pixels of one character; anything beyond this is not a measurement.
constexpr std::uint32_t MaxAdvance = 1u << 20;

// decode recomputes this over everything before the last 8 bytes and compares it with the value
// stored there.
std::uint64_t checksumOf(std::string_view bytes) {
    std::uint64_t hash = 0xCBF29CE484222325ULL;  // FNV-1a
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001B3ULL;
    }
    return hash;
}

class Writer {
public:
    // Lowest byte first; for example, 0x01020304 is written as 04 03 02 01.
    void u32(std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) out_.push_back(static_cast<char>(value >> shift & 0xFF));
    }
    // Low half first, matching the two u32 reads that decode puts back together.
    void u64(std::uint64_t value) {
        u32(static_cast<std::uint32_t>(value));
        u32(static_cast<std::uint32_t>(value >> 32));
    }
    // A 4-byte length, then the bytes with no terminator.
    void text(std::string_view s) {
        u32(static_cast<std::uint32_t>(s.size()));
        out_.append(s);
    }
    // A count, then each index and advance as 4-byte values. A negative advance becomes a large
    // unsigned value that advance() refuses on reading.
    void entries(const std::vector<std::pair<std::uint16_t, int>>& list) {
        u32(static_cast<std::uint32_t>(list.size()));
        for (const auto& [index, advance] : list) {
            u32(index);
            u32(static_cast<std::uint32_t>(advance));
        }
    }
    std::string& bytes() { return out_; }

private:
    std::string out_;
};

// Reads what Writer wrote; any read past the end, or value out of range, fails the whole file.
class Reader {
public:
    explicit Reader(std::string_view bytes) : in_(bytes) {}

    bool u32(std::uint32_t& value) {
        // Written as a difference so the test cannot overflow; at_ stays at or below in_.size().
        if (in_.size() - at_ < 4) return false;
        value = 0;
        for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(static_cast<unsigned char>(in_[at_ + i])) << (8 * i);
        at_ += 4;
        return true;
    }
    bool text(std::string& s, std::size_t maxLength) {
        std::uint32_t length = 0;
        // The length is checked against both the caller's limit and the bytes left before anything
        // is copied.
        if (!u32(length) || length > maxLength || in_.size() - at_ < length) return false;
        s.assign(in_.substr(at_, length));
        at_ += length;
        return true;
    }
    bool advance(int& value) {
        std::uint32_t raw = 0;
        // Advances must be non-negative and at most MaxAdvance.
        if (!u32(raw) || raw > MaxAdvance) return false;
        value = static_cast<int>(raw);
        return true;
    }
    bool metric(int& value) {
        std::uint32_t raw = 0;
        if (!u32(raw)) return false;
        // Metrics may be negative: the raw bits are read as a signed 32-bit value and bounded by
        // plus or minus MaxAdvance, so 0xFFFFFFFE reads as -2. The value is written even when out
        // of range, but the false result fails the file.
        value = static_cast<std::int32_t>(raw);
        return value >= -static_cast<int>(MaxAdvance) && value <= static_cast<int>(MaxAdvance);
    }
    bool entries(std::vector<std::pair<std::uint16_t, int>>& list, std::uint32_t indexLimit) {
        std::uint32_t count = 0;
        // Each entry takes 8 bytes, so a count the bytes cannot hold is refused before reserving.
        if (!u32(count) || count > indexLimit || (in_.size() - at_) / 8 < count) return false;
        list.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            std::uint32_t index = 0;
            int value = 0;
            // The index must be below the caller's limit: DoubleByteCount for double-byte entries,
            // MaxCharacters for characters.
            if (!u32(index) || index >= indexLimit || !advance(value)) return false;
            list.emplace_back(static_cast<std::uint16_t>(index), value);
        }
        return true;
    }
    bool atEnd() const { return at_ == in_.size(); }
    std::size_t left() const { return in_.size() - at_; }

private:
    std::string_view in_;
    std::size_t at_ = 0;
};

}  // namespace

std::string defaultDirectory() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    // Only absolute paths are used. A relative or empty variable falls through to the next choice.
    if (cache && *cache == '/') return std::string(cache) + "/tarnivel";
    const char* home = std::getenv("HOME");
    if (home && *home == '/') return std::string(home) + "/.cache/tarnivel";
    return {};
}

// A fingerprint of abc gives the name advances-abc.bin.
std::string fileName(std::string_view fingerprint) { return "advances-" + std::string(fingerprint) + ".bin"; }

std::string encode(std::string_view fingerprint, const std::vector<StoredGlyphSet>& sets) {
    Writer out;
    out.bytes().append(Mark);
    out.text(fingerprint);
    out.u32(static_cast<std::uint32_t>(sets.size()));
    for (const StoredGlyphSet& set : sets) {
        out.text(set.key);
        out.u32(set.metrics ? 1 : 0);
        // The metrics follow their flag as six values in fixed order, the order decode reads them
        // in.
        if (const auto& m = set.metrics) {
            for (const int value : {m->ascent, m->descent, m->leading, m->underlinePos, m->strikeOutPos, m->lineWidth})
                out.u32(static_cast<std::uint32_t>(value));
        }
        out.u32(set.singleBytes ? 1 : 0);
        // All 256 single-byte advances are written with no count, since the array's size is fixed.
        if (set.singleBytes)
            for (const int advance : *set.singleBytes) out.u32(static_cast<std::uint32_t>(advance));
        out.entries(set.doubleBytes);
        out.entries(set.characters);
        // Descriptions past MaxDescriptions are dropped, so the written count never exceeds
        // decode's limit.
        const std::size_t named = std::min(set.descriptions.size(), MaxDescriptions);
        out.u32(static_cast<std::uint32_t>(named));
        for (std::size_t i = 0; i < named; ++i) out.text(set.descriptions[i]);
    }
    // The checksum covers the mark as well.
    out.u64(checksumOf(out.bytes()));
    return std::move(out.bytes());
}

std::optional<std::vector<StoredGlyphSet>> decode(std::string_view bytes, std::string_view fingerprint) {
    // Cheap tests come first. The smallest file accepted here is the mark plus the 8-byte
    // checksum.
    if (bytes.size() > MaxFileSize || bytes.size() < Mark.size() + 8 || !bytes.starts_with(Mark)) return std::nullopt;
    const std::string_view body = bytes.substr(0, bytes.size() - 8);
    Reader tail(bytes.substr(body.size()));
    std::uint32_t low = 0, high = 0;
    // The tail holds exactly 8 bytes, so both reads succeed.
    tail.u32(low);
    tail.u32(high);
    // Compared before any field is parsed, so no count in a damaged file is used.
    if ((static_cast<std::uint64_t>(high) << 32 | low) != checksumOf(body)) return std::nullopt;

    // Parsing runs over the body without the checksum, so atEnd below means the last set ended
    // exactly at the checksum.
    Reader in(body.substr(Mark.size()));
    std::string storedFingerprint;
    // A file measured with other fonts is refused rather than reused.
    if (!in.text(storedFingerprint, MaxKeyLength) || storedFingerprint != fingerprint) return std::nullopt;
    std::uint32_t setCount = 0;
    if (!in.u32(setCount) || setCount > MaxSets) return std::nullopt;
    // setCount is capped at MaxSets before this many sets are made.
    std::vector<StoredGlyphSet> sets(setCount);
    for (StoredGlyphSet& set : sets) {
        std::uint32_t hasMetrics = 0;
        if (!in.text(set.key, MaxKeyLength) || !in.u32(hasMetrics) || hasMetrics > 1) return std::nullopt;
        if (hasMetrics) {
            StoredFontMetrics& m = set.metrics.emplace();
            for (int* value : {&m.ascent, &m.descent, &m.leading, &m.underlinePos, &m.strikeOutPos, &m.lineWidth})
                if (!in.metric(*value)) return std::nullopt;
        }
        std::uint32_t hasSingleBytes = 0;
        if (!in.u32(hasSingleBytes) || hasSingleBytes > 1) return std::nullopt;
        if (hasSingleBytes) {
            set.singleBytes.emplace();
            // Exactly 256 advances are read, with no count in the file.
            for (int& advance : *set.singleBytes)
                if (!in.advance(advance)) return std::nullopt;
        }
        if (!in.entries(set.doubleBytes, DoubleByteCount) || !in.entries(set.characters, MaxCharacters))
            return std::nullopt;
        std::uint32_t named = 0;
        // Each name takes at least its 4-byte length, so a count the bytes cannot hold is refused.
        if (!in.u32(named) || named > MaxDescriptions || in.left() / 4 < named) return std::nullopt;
        set.descriptions.resize(named);
        for (std::string& description : set.descriptions)
            if (!in.text(description, MaxKeyLength)) return std::nullopt;
    }
    // Bytes left after the last set make the file invalid.
    if (!in.atEnd()) return std::nullopt;
    return sets;
}

}  // namespace tarnivel::advance_store_file

namespace tarnivel {

// Height is ascent plus descent, so ascent 12 and descent 4 give 16. A negative stored leading is
// taken as 0.
TextMetrics textMetricsOf(const StoredFontMetrics& stored) {
    TextMetrics metrics;
    metrics.ascent = stored.ascent;
    metrics.descent = stored.descent;
    metrics.height = metrics.ascent + metrics.descent;
    metrics.externalLeading = std::max(0, stored.leading);
    metrics.overhang = 0;  // real bold and italic faces are drawn, no synthesized extra width
    return metrics;
}

// Only the bold and italic bits enter the key, so underlined text in the same face shares it. For
// example, 96 pixels per inch and 12 points give a key starting "96 12 ", followed by the style
// bits and the face, which comes last so that spaces in it do no harm.
std::string describedFontKey(const FontDescription& font, int pixelsPerInch) {
    return std::to_string(pixelsPerInch) + ' ' + std::to_string(font.sizePoints) + ' ' +
           std::to_string(font.style & (fsBold | fsItalic)) + ' ' + font.face;
}

}  // namespace tarnivel
