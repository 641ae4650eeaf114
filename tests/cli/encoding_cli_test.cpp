#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "cli/convert.h"
#include "support/scratch_folder.h"
#include "text/page_encoding.h"

namespace tarnivel {
namespace {

namespace fs = std::filesystem;

class EncodingCli : public ::testing::Test {
protected:
    EncodingCli() {
    }

    std::string Page(const std::string& name, const std::string& content) {
        const fs::path path = dir_ / name;
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }
    // Converts `page` with the extra arguments and gives the text written for it.
    std::string Convert(const std::string& page, std::vector<std::string> arguments) {
        errors_.str("");
        std::ostringstream out;
        std::istringstream in;
        arguments.insert(arguments.end(), {"-q", "-o", (dir_ / "out").string(), page});
        EXPECT_EQ(RunConvert(arguments, in, out, errors_, false), 0) << errors_.str();
        const fs::path text = dir_ / "out" / (fs::path(page).stem().string() + ".TXT");
        std::ifstream file(text, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    testing::ScratchFolder scratch{"enc"};
    fs::path dir_ = scratch.path();
    std::ostringstream errors_;
};

// A UTF-8 page and its GB2312 twin lay out alike, at the conversion width and wide: no line
// breaks inside a character, the same lines once both are written in one encoding.
TEST_F(EncodingCli, Utf8PageAndItsGb2312TwinGiveTheSameText) {
    const std::string utf8Text = "中文的文字，第二段。 宽度 end and more words";
    const std::string gbkText =
        "\xD6\xD0\xCE\xC4\xB5\xC4\xCE\xC4\xD7\xD6\xA3\xAC\xB5\xDA\xB6\xFE\xB6\xCE\xA1\xA3 \xBF\xED\xB6\xC8 end and "
        "more words";
    const std::string utf8Page = Page("u.htm", "<html><body><p>" + utf8Text + "<pre>" + utf8Text + "</pre>");
    const std::string gbkPage =
        Page("g.htm", "<meta charset=gb2312><html><body><p>" + gbkText + "<pre>" + gbkText + "</pre>");
    for (const char* width : {"21", "120", "2000"}) {
        SCOPED_TRACE(width);
        const std::string fromUtf8 = Convert(utf8Page, {"-w", width});
        EXPECT_TRUE(isUtf8WithMultiByte(fromUtf8));
        EXPECT_NE(fromUtf8.find("宽度"), std::string::npos);
        EXPECT_EQ(Convert(gbkPage, {"-w", width, "--encoding", "utf-8"}), fromUtf8);
        EXPECT_EQ(Convert(utf8Page, {"-w", width, "--encoding", "gbk"}), Convert(gbkPage, {"-w", width}));
    }
    // At the conversion width every run between spaces is a line of its own.
    EXPECT_NE(Convert(utf8Page, {}).find("中文的文字，第二段。 \r\n宽度 \r\nend \r\n"), std::string::npos);
}

TEST_F(EncodingCli, EncodingOptionWritesWhatTheTargetCannotHoldAsQuestionMarks) {
    struct Case {
        const char* encoding;
        std::string text;
        bool warned;
    };
    // café 中 😀, one word a line (a line keeps the space after its word).
    const std::string page = Page("smile.htm", "<p>caf\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x98\x80");
    const Case cases[] = {
        {"gbk", "caf\xA8\xA6 \r\n\xD6\xD0 \r\n?\r\n", true},
        {"gb18030", "caf\xA8\xA6 \r\n\xD6\xD0 \r\n\x94\x39\xFC\x36\r\n", false},
        {"utf-8", "caf\xC3\xA9 \r\n\xE4\xB8\xAD \r\n\xF0\x9F\x98\x80\r\n", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Convert(page, {"--encoding", c.encoding}), c.text) << c.encoding;
        const std::string warning = errors_.str();
        EXPECT_EQ(warning.find("warning") != std::string::npos && warning.find(page) != std::string::npos, c.warned)
            << c.encoding << ": " << warning;
    }
    std::ostringstream out, errors;
    std::istringstream in;
    EXPECT_EQ(RunConvert({"--encoding", "latin9", page}, in, out, errors, false), 2);
}

TEST_F(EncodingCli, WesternPageKeepsItsBytesOrBecomesUtf8) {
    const std::string page =
        Page("west.htm", "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
                         "<p>\x93" "caf\xE9\x94 na\xEFve");
    EXPECT_EQ(Convert(page, {"-w", "2000"}), "\x93" "caf\xE9\x94 na\xEFve\r\n");
    EXPECT_EQ(Convert(page, {"-w", "2000", "--encoding", "utf-8"}), "“café” naïve\r\n");
}

// A GB2312 page's references to characters GB2312 lacks stay as written in the page's own
// encoding, with a warning naming the page; written as UTF-8 or GB18030 the page is read as
// Unicode and every reference becomes its character, at the same line breaks.
TEST_F(EncodingCli, ReferencesBecomeCharactersWhenTheOutputHoldsThem) {
    const std::string page = Page("refs.htm", "<meta charset=gb2312><p>\xD6\xD0 &#54620; &#x1F600; &pound;1 "
                                              "&eacute; &amp;</p>");
    EXPECT_EQ(Convert(page, {"-w", "2000"}), "\xD6\xD0 &#54620; &#x1F600; &pound;1 \xA8\xA6 &\r\n");
    EXPECT_NE(errors_.str().find("warning: " + page + ": references"), std::string::npos) << errors_.str();
    EXPECT_EQ(Convert(page, {"-w", "2000", "--encoding", "utf-8"}), "中 한 😀 £1 é &\r\n");
    EXPECT_EQ(errors_.str(), "");
    EXPECT_EQ(Convert(page, {"-w", "2000", "--encoding", "gb18030"}),
              "\xD6\xD0 \x83\x36\x84\x33 \x94\x39\xFC\x36 \x81\x30\x84\x35" "1 \xA8\xA6 &\r\n");
    EXPECT_EQ(errors_.str(), "");
    // One word a line, in both readings.
    EXPECT_EQ(Convert(page, {"--encoding", "utf-8"}), "中 \r\n한 \r\n😀 \r\n£1 \r\né \r\n&\r\n");
}

// A code page 936 page's non-breaking space (the byte 0xA0) never joins the letter after it
// into one GBK character, and is written as a plain space where it is no character.
TEST_F(EncodingCli, NonBreakingSpaceOfACodePage936Page) {
    const std::string page = Page("nbsp.htm", "<p>ok\xA0word \xD6\xD0\xA0\xCE\xC4");
    EXPECT_EQ(Convert(page, {}), "ok word \r\n\xD6\xD0 \xCE\xC4\r\n");
    EXPECT_EQ(Convert(page, {"--encoding", "utf-8"}), "ok\xC2\xA0word \r\n中\xC2\xA0文\r\n");
}

}  // namespace
}  // namespace tarnivel
