#include "app/conversion/output_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace tarnivel {
namespace {

struct Case {
    const char* name;
    PageEncoding page;
    OutputEncoding output;
    std::string in;
    std::string out;
    bool lost;
};

// Whatever the stretches the text arrives in, a character cut between two of them comes out whole.
TEST(OutputTranscoder, SameBytesWhereverTheTextIsCut) {
    const Case cases[] = {
        {"GbkOwnKeepsPairsAndOddBytes", PageEncoding::CodePage936, OutputEncoding::PageOwn,
         "a\xD6\xD0\xB0\xA0 \xFF\xA0x\xD6", "a\xD6\xD0\xB0\xA0 \xFF x\xD6", false},
        // Pairs whose trail byte is a letter or 0xA0 itself, just before a non-breaking space.
        {"GbkOwnPairsBeforeSpace", PageEncoding::CodePage936, OutputEncoding::PageOwn,
         "ok.\x81\x40\x81\xA0\xA0w\xD6\xD0\xA0", "ok.\x81\x40\x81\xA0 w\xD6\xD0 ", false},
        {"GbkOwnLongAsciiRunsAfterSpace", PageEncoding::CodePage936, OutputEncoding::PageOwn,
         "\xA0" + std::string(20, 'a') + "\xD6\xA0" + std::string(11, 'b') + "\xA0",
         " " + std::string(20, 'a') + "\xD6\xA0" + std::string(11, 'b') + " ", false},
        {"GbkToUtf8", PageEncoding::CodePage936, OutputEncoding::Utf8, "\xD6\xD0\xA0\x80x",
         "中\xC2\xA0\xE2\x82\xACx", false},
        {"Utf8OwnMendsStrayBytes", PageEncoding::Utf8, OutputEncoding::PageOwn, "\xE4\xB8\xAD\x93\xC3\xA9",
         "\xE4\xB8\xAD\xE2\x80\x9C\xC3\xA9", false},
        // An overlong form and a lone lead byte are no characters; what is valid stays as it is.
        {"Utf8OwnKeepsValidSequences", PageEncoding::Utf8, OutputEncoding::Utf8, "ab \xF0\x9F\x98\x80\xC0\xAFz\xE4\xB8",
         "ab \xF0\x9F\x98\x80\xC3\x80\xC2\xAFz\xC3\xA4\xC2\xB8", false},
        {"Utf8ToGbk", PageEncoding::Utf8, OutputEncoding::Gbk, "\xE4\xB8\xAD\xC2\xA0\xE2\x80\x94\xC5\x91",
         "\xD6\xD0 \xA1\xAA?", true},
        {"Utf8ToGb18030", PageEncoding::Utf8, OutputEncoding::Gb18030, "\xE2\x82\xAC\xC2\xA0\xF0\x9F\x98\x80",
         "\xA2\xE3\x81\x30\x84\x32\x94\x39\xFC\x36", false},
        // ASCII is passed eight bytes at a time: runs of every length around the characters.
        {"Utf8ToGbkBetweenLongAsciiRuns", PageEncoding::Utf8, OutputEncoding::Gbk,
         std::string(20, 'a') + "\xE4\xB8\xAD" + std::string(9, 'b') + "\xC2\xA0" + std::string(17, 'c') + "\xE4\xB8\xAD",
         std::string(20, 'a') + "\xD6\xD0" + std::string(9, 'b') + " " + std::string(17, 'c') + "\xD6\xD0", false},
        {"WesternOwn", PageEncoding::Windows1252, OutputEncoding::PageOwn, "caf\xE9\xA0", "caf\xE9\xA0", false},
        {"WesternToGbk", PageEncoding::Windows1252, OutputEncoding::Gbk, "\xE9\xA0\xA9", "\xA8\xA6 ?", true},
    };
    for (const Case& c : cases) {
        for (std::size_t cut = 0; cut <= c.in.size(); ++cut) {
            OutputTranscoder transcoder(c.page, c.output);
            std::string out;
            transcoder.Convert(std::string_view(c.in).substr(0, cut), out);
            transcoder.Convert(std::string_view(c.in).substr(cut), out);
            transcoder.Finish(out);
            EXPECT_EQ(out, c.out) << c.name << " cut at " << cut;
            EXPECT_EQ(transcoder.LostCharacters(), c.lost) << c.name;
        }
    }
}

TEST(OutputTranscoder, EncodingNames) {
    EXPECT_EQ(OutputEncodingNamed("GB18030"), OutputEncoding::Gb18030);
    EXPECT_EQ(OutputEncodingNamed("gbk"), OutputEncoding::Gbk);
    EXPECT_EQ(OutputEncodingNamed("utf-8"), OutputEncoding::Utf8);
    EXPECT_EQ(OutputEncodingNamed("utf8"), OutputEncoding::Utf8);
    EXPECT_EQ(OutputEncodingNamed("gb2312"), std::nullopt);
}

}  // namespace
}  // namespace tarnivel
