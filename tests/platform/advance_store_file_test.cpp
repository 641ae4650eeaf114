/*
 * Tests advance_store_file's encoding and decoding of stored glyph-advance sets. A round trip must
 * keep every field. decode must return nothing for a file written under another identifier, one
 * with a trailing byte, any cut, any single damaged byte, or entries outside the tables even when
 * the checksum holds. The identifier passed to encode is written into the file, and decode
 * requires the same one.
 */
#include <gtest/gtest.h>

#include "platform/advance_store_file.h"
#include "platform/code_page.h"

namespace tarnivel {
namespace {

namespace file = advance_store_file;

std::vector<StoredGlyphSet> sampleSets() {
    // This set fills the metrics, a full 256-entry single-byte table, per-character advances up to
    // 0xFFFF and the descriptions, but leaves the double-byte pairs empty.
    StoredGlyphSet latin{.key = "Liberation Serif/12", .metrics = StoredFontMetrics{12, 3, -1, 2, 4, 1}, .singleBytes = std::array<int, 256>{}, .doubleBytes = {}, .characters = {{0x2014, 16}, {0xFFFF, 0}}, .descriptions = {"96 16 0 Times New Roman", "96 16 1 Arial"}};
    // b % 17 repeats 0 to 16, so the entries differ across the table.
    for (int b = 0; b < 256; ++b) (*latin.singleBytes)[b] = b % 17;
    // This set leaves metrics and single bytes absent and uses both ends of the double-byte index
    // range, 0 and DoubleByteCount - 1.
    StoredGlyphSet chinese{.key = "宋体/12", .metrics = std::nullopt, .singleBytes = std::nullopt, .doubleBytes = {{0, 16}, {DoubleByteCount - 1, 12}}, .characters = {}, .descriptions = {}};
    return {latin, chinese};
}

// Compares field by field in list order; sets in another order count as different.
bool same(const std::vector<StoredGlyphSet>& a, const std::vector<StoredGlyphSet>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].key != b[i].key || a[i].metrics != b[i].metrics || a[i].singleBytes != b[i].singleBytes || a[i].doubleBytes != b[i].doubleBytes ||
            a[i].characters != b[i].characters || a[i].descriptions != b[i].descriptions)
            return false;
    }
    return true;
}

TEST(AdvanceStoreFile, ReadsBackWhatItWrote) {
    const auto sets = sampleSets();
    const auto read = file::decode(file::encode("fonts-1", sets), "fonts-1");
    ASSERT_TRUE(read);
    EXPECT_TRUE(same(*read, sets));
    // An empty list round trips too, and comes back empty rather than failing.
    const auto none = file::decode(file::encode("fonts-1", {}), "fonts-1");
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

// Advances from other fonts, or a file cut short or damaged anywhere, would put wrong widths
// into every later conversion: all are refused.
TEST(AdvanceStoreFile, RefusesForeignCutAndDamagedFiles) {
    const std::string bytes = file::encode("fonts-1", sampleSets());
    EXPECT_FALSE(file::decode(bytes, "fonts-2"));
    // A single trailing byte is enough for the file to be refused.
    EXPECT_FALSE(file::decode(bytes + '\0', "fonts-1"));
    // Every prefix, the empty one included, must be refused.
    for (std::size_t length = 0; length < bytes.size(); ++length)
        ASSERT_FALSE(file::decode(bytes.substr(0, length), "fonts-1")) << "cut at " << length;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        std::string damaged = bytes;
        // XOR with 0x40 flips one bit, so each byte in turn is changed by exactly one bit.
        damaged[at] = static_cast<char>(damaged[at] ^ 0x40);
        ASSERT_FALSE(file::decode(damaged, "fonts-1")) << "damaged at " << at;
    }
}

// A file whose checksum holds may still come from another build: entries outside the tables
// are refused rather than written past them.
TEST(AdvanceStoreFile, RefusesEntriesOutsideTheTables) {
    struct Case {
        const char* name;
        StoredGlyphSet set;
    };
    // Index DoubleByteCount is one past the last valid pair; values of 2^21 in size, and a
    // negative advance, are the other out-of-range cases.
    const Case cases[] = {
        {"pair index past the table", {.key = "k", .metrics = std::nullopt, .singleBytes = std::nullopt, .doubleBytes = {{DoubleByteCount, 1}}, .characters = {}, .descriptions = {}}},
        {"negative advance", {.key = "k", .metrics = std::nullopt, .singleBytes = std::nullopt, .doubleBytes = {}, .characters = {{0x41, -1}}, .descriptions = {}}},
        {"huge metric", {.key = "k", .metrics = StoredFontMetrics{.ascent = -(1 << 21)}, .singleBytes = std::nullopt, .doubleBytes = {}, .characters = {}, .descriptions = {}}},
        {"huge advance", {.key = "k", .metrics = std::nullopt, .singleBytes = std::nullopt, .doubleBytes = {{5, 1 << 21}}, .characters = {}, .descriptions = {}}},
    };
    // encode writes these sets without complaint, and decode must refuse the result.
    for (const Case& c : cases) EXPECT_FALSE(file::decode(file::encode("f", {c.set}), "f")) << c.name;
}

}  // namespace
}  // namespace tarnivel
