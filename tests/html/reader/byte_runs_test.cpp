#include <gtest/gtest.h>

#include <random>
#include <string>

#include "html/reader/scanner/byte_classes.h"
#include "html/reader/scanner/byte_runs.h"

namespace tarnivel::testing {
namespace {

// Each run as the scanner once took it, one byte after the other.
bool IsSpace(unsigned char c) { return c == ' '; }
bool IsLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool StandsInQuotes(unsigned char c) { return ByteClasses[c] & TakenAsIs && c != '"' && c != '&'; }

template <class Belongs>
std::size_t ByteByByte(const std::string& bytes, Belongs belongs) {
    std::size_t i = 0;
    while (i < bytes.size() && belongs(static_cast<unsigned char>(bytes[i]))) ++i;
    return i;
}

template <class EndOf>
std::size_t Taken(const std::string& bytes, EndOf endOf) {
    const auto* begin = reinterpret_cast<const unsigned char*>(bytes.data());
    return static_cast<std::size_t>(endOf(begin, begin + bytes.size()) - begin);
}

std::size_t QuotedTaken(const std::string& bytes) {
    return Taken(bytes, [](const unsigned char* next, const unsigned char* end) {
        return EndOfBytesAsTheyStand(next, end, '"', '&');
    });
}

TEST(ByteRuns, EndWhereTheFirstOtherByteStands) {
    EXPECT_EQ(Taken(std::string(40, ' ') + "x", EndOfSpaces), 40u);
    EXPECT_EQ(Taken("", EndOfSpaces), 0u);
    // '@', '[', '`' and '{' border the letters; bytes above 0x80 fold onto none.
    for (const char* border : {"@", "[", "`", "{", "\xC1", "\xE1", "0"})
        EXPECT_EQ(Taken(std::string("abcdefghijklmnopqrsTUVWXYZ") + border, EndOfLetters), 26u) << border;
    for (const char* stop : {"\r", "\n", "\t", "<", "\x1A", "\"", "&"})
        EXPECT_EQ(QuotedTaken(std::string("http://example.org/a b'c>d?") + stop + "e"), 27u) << int(*stop);
}

// Sixteen bytes are tested at once: every position of a byte that ends the run, within and
// across the sixteen, must give the same answer as reading byte by byte.
TEST(ByteRuns, AgreeWithReadingByteByByte) {
    const std::string alphabet("aZz Az@[`{\"'&<>\r\n\t\x1A\x7F\x80\xC1\xE1\xFF", 25);
    std::mt19937 random(31);
    for (int round = 0; round < 20000; ++round) {
        std::string bytes(random() % 70, "a A"[round % 3]);
        for (char& c : bytes)
            if (random() % 12 == 0) c = alphabet[random() % alphabet.size()];
        ASSERT_EQ(Taken(bytes, EndOfSpaces), ByteByByte(bytes, IsSpace)) << bytes;
        ASSERT_EQ(Taken(bytes, EndOfLetters), ByteByByte(bytes, IsLetter)) << bytes;
        ASSERT_EQ(QuotedTaken(bytes), ByteByByte(bytes, StandsInQuotes)) << bytes;
    }
}

}  // namespace
}  // namespace tarnivel::testing
