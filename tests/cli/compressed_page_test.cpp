/*
 * Checks gzip detection and expansion of compressed pages. Expansion must join every member,
 * tolerate zero padding after the last member, and report damage, truncation or too much growth
 * with a CompressedPageError whose message is compared exactly. Test data comes from GzipBytes and
 * from VariedPage, which makes text that stays close to its own size when compressed. The
 * expansion limits are a byte ceiling and a ratio of expanded size to compressed size.
 */
#include "cli/compressed_page.h"

#include <gtest/gtest.h>

#include <string>

#include "support/gzip_bytes.h"

namespace tarnivel {
namespace {

// The expanded result is copied out through view() before the object returned by ExpandGzip goes
// away.
std::string Expanded(std::string_view compressed, const ExpansionLimits& limits = {}) {
    return std::string(ExpandGzip(compressed, limits).view());
}

// A page whose bytes do not repeat much, so that it stays near its size when compressed.
std::string VariedPage(std::size_t size) {
    std::string page = "<p>";
    // A linear congruential sequence gives numbers from 0 to 976 that rarely repeat closely. The
    // loop stops once the size is reached, and resize then trims to exactly the requested size.
    for (unsigned n = 1; page.size() < size; n = n * 1103515245u + 12345u) page += std::to_string(n % 977) + ' ';
    page.resize(size);
    return page;
}

TEST(ExpandGzip, GivesThePageEveryMemberHolds) {
    const std::string page = "<title>FAQ</title><p>\xD6\xD0\xCE\xC4 and more";
    const std::string large = VariedPage(300'000);  // more than the first room given
    const struct {
        const char* name;
        std::string compressed;
        std::string page;
    } cases[] = {
        {"OneMember", GzipBytes(page), page},
        {"Empty", GzipBytes(""), ""},
        {"LargerThanTheFirstRoom", GzipBytes(large), large},
        {"TwoMembers", GzipBytes("<p>one") + GzipBytes("<p>two"), "<p>one<p>two"},
        {"PaddingAfterTheLast", GzipBytes(page) + std::string(512, '\0'), page},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(IsGzipCompressed(c.compressed)) << c.name;
        EXPECT_EQ(Expanded(c.compressed), c.page) << c.name;
    }
    EXPECT_FALSE(IsGzipCompressed("<html>"));
    // A single byte matching only the first of the two gzip magic bytes is not enough to count as
    // gzip.
    EXPECT_FALSE(IsGzipCompressed("\x1F"));
}

TEST(ExpandGzip, DamagedOrCutShortIsAnErrorWhereverItIsCut) {
    const std::string compressed = GzipBytes(VariedPage(2000));
    // Every cut from 2 bytes up to one byte short of the whole stream must give the same "cut
    // short" message.
    for (std::size_t size = 2; size < compressed.size(); ++size) {
        try {
            ExpandGzip(std::string_view(compressed).substr(0, size));
            ADD_FAILURE() << "cut at " << size;
        } catch (const CompressedPageError& e) {
            EXPECT_STREQ(e.what(), "the compressed page is cut short") << size;
        }
    }
    std::string damaged = compressed;
    // The gzip trailer is a CRC-32 followed by the length, 4 bytes each, so size - 6 falls inside
    // the CRC.
    damaged[damaged.size() - 6] ^= 0x55;  // in the trailer's checksum
    // The inner catch checks the message and then rethrows, so that EXPECT_THROW still sees the
    // exception type.
    EXPECT_THROW(
        {
            try {
                ExpandGzip(damaged);
            } catch (const CompressedPageError& e) {
                EXPECT_STREQ(e.what(), "the compressed page is damaged (incorrect data check)");
                throw;
            }
        },
        CompressedPageError);
    damaged = compressed;
    // Byte 3 is the gzip flag byte, and 0xE0 sets its reserved top three bits.
    damaged[3] = static_cast<char>(0xE0);  // flags no reader knows
    EXPECT_THROW(ExpandGzip(damaged), CompressedPageError);
}

TEST(ExpandGzip, RefusesWhatExpandsTooFar) {
    const std::string varied = VariedPage(4000);
    const std::string compressed = GzipBytes(varied);
    // The largest ratio under the page's own: the page expands beyond it, and within one more.
    const std::size_t ratio = (varied.size() - 1) / compressed.size();
    const struct {
        const char* name;
        std::string compressed;
        ExpansionLimits limits;
        std::string refusal;  // empty: expands
    } cases[] = {
        {"BombByItsRatio", GzipBytes(std::string(8 << 20, '\0')), {},
         "the compressed page expands more than 1000 times its size; refused"},
        {"WithinTheRatio", compressed, {1 << 30, ratio + 1}, ""},
        {"BeyondTheRatio", compressed, {1 << 30, ratio},
         "the compressed page expands more than " + std::to_string(ratio) + " times its size; refused"},
        {"ExactlyTheLimit", compressed, {4000, 1000}, ""},
        {"BeyondTheLimit", compressed, {3999, 1000}, "the compressed page expands beyond 3999 bytes; refused"},
        {"DefaultLimits", compressed, {}, ""},
    };
    for (const auto& c : cases) {
        // A case that expects a refusal but expands fails on the refusal check. A case that throws
        // must have a message equal to its expected refusal.
        try {
            EXPECT_EQ(Expanded(c.compressed, c.limits), varied) << c.name;
            EXPECT_EQ(c.refusal, "") << c.name;
        } catch (const CompressedPageError& e) {
            EXPECT_EQ(e.what(), c.refusal) << c.name;
        }
    }
}

}  // namespace
}  // namespace tarnivel
