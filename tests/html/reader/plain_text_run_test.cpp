/*
 * Checks PlainTextRun, which counts how many bytes from the start may be taken into a text run in
 * one step, against a byte-by-byte reference. Bytes above space other than '&' and '<' always
 * qualify. A space qualifies in preformatted mode or when a word byte follows it, and anything
 * else stops the run. The limit caps the count, while the look past a space may reach the end of
 * the data.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "html/reader/scanner/plain_text_run.h"

namespace tarnivel::testing {
namespace {

// The run as a text run would take it one byte after the other.
std::size_t RunByteByByte(const std::string& bytes, std::size_t limit, bool preMode) {
    auto standsForItself = [](unsigned char c) { return c > ' ' && c != '&' && c != '<'; };
    std::size_t i = 0;
    for (; i < limit; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (standsForItself(c)) continue;
        // This look ignores limit and reaches up to bytes.size(). In "abcdefghi jk" with limit 10,
        // the space at index 9 counts because 'j' follows at index 10.
        const bool wordFollows = i + 1 < bytes.size() && standsForItself(static_cast<unsigned char>(bytes[i + 1]));
        // Only ' ' passes here, so a tab stops even preformatted text: "a  b   c\td" gives 8.
        if (c == ' ' && (preMode || wordFollows)) continue;
        break;
    }
    return i;
}

// The limit and the end of data go in as separate pointers, so the lookahead can see past the
// limit.
std::size_t Taken(const std::string& bytes, std::size_t limit, bool preMode) {
    const auto* begin = reinterpret_cast<const unsigned char*>(bytes.data());
    return PlainTextRun(begin, begin + limit, begin + bytes.size(), preMode);
}

TEST(PlainTextRun, StopsWhereTheTextRunWouldStop) {
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t limit;
        bool preMode;
        std::size_t taken;
    } cases[] = {
        {"WordsAndSingleSpaces", "one two three four five&", 23, false, 23},
        {"DoubleSpace", "one two  three", 14, false, 7},
        {"SpaceBeforeLineEnd", "one two \r\nthree", 15, false, 7},
        {"SpaceAtEndOfData", "abcdefghij ", 11, false, 10},
        {"SpaceLooksBeyondLimit", "abcdefghi jk", 10, false, 10},
        {"PreformattedKeepsSpaces", "a  b   c\td", 10, true, 8},
        {"HighBytesStandForThemselves", "\xC4\xE3\xBA\xC3\xA1\xA1\x80\xFF\x7F<", 10, false, 9},
        {"StopsAtEachSpecialByte", "abcdefghijklm<n", 15, false, 13},
        {"GreaterThanIsText", "abcdefghijklm>n", 15, false, 15},
        {"LimitInsideAWord", "abcdefghijklmnopq", 12, false, 12},
        {"ControlByte", "abcdefghijk\x1A" "lmn", 15, false, 11},
    };
    // In DoubleSpace the space at index 7 is followed by another space, so the run stops at 7. In
    // the HighBytes case 0x7F and the high bytes count and '<' stops at 9.
    for (const Case& c : cases) EXPECT_EQ(Taken(c.bytes, c.limit, c.preMode), c.taken) << c.name;
}

// Eight bytes are tested at once: every position of a special byte within and across the
// eight must give the same answer as reading byte by byte.
TEST(PlainTextRun, AgreesWithReadingByteByByte) {
    // The alphabet mixes word bytes, two spaces, controls, the special bytes and high bytes; the
    // explicit length of 18 counts every one of them.
    const std::string alphabet("aZ~ \x20\x21\x1F&<>\r\n\t\x1A\x7F\x80\xFF\xA1", 18);
    // A fixed seed draws the same inputs on every run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 20000; ++round) {
        std::string bytes(random() % 40, 'x');
        for (char& c : bytes)
            if (random() % 6 == 0) c = alphabet[random() % alphabet.size()];
        // The limit ranges from 0 to the full size; empty strings get limit 0.
        const std::size_t limit = bytes.empty() ? 0 : random() % (bytes.size() + 1);
        const bool preMode = random() % 2 == 0;
        // ASSERT stops at the first mismatch and prints the bytes, limit and mode.
        ASSERT_EQ(Taken(bytes, limit, preMode), RunByteByByte(bytes, limit, preMode))
            << "bytes \"" << bytes << "\" limit " << limit << " pre " << preMode;
    }
}

}  // namespace
}  // namespace tarnivel::testing
