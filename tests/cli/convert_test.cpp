#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "cli/convert.h"

namespace tarnivel {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class Convert : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::path(::testing::TempDir()) / ("convert_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "out");
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Page(const std::string& name, const std::string& content) {
        fs::path path = dir_ / name;
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }
    int Run(std::vector<std::string> arguments) { return RunConvert(arguments, errors_); }

    fs::path dir_;
    std::ostringstream errors_;
};

TEST(TextFileNameFor, CutsAtFirstDotOfTheFileName) {
    const std::pair<std::string, std::string> cases[] = {
        {"page.htm", "page.TXT"},
        {"/a.b/dir/Index.v2.HTML", "Index.TXT"},
        {"README", "README.TXT"},
        {"dir/\xCD\xF8\xD2\xB3.htm", "\xCD\xF8\xD2\xB3.TXT"},
    };
    for (const auto& [input, output] : cases) EXPECT_EQ(TextFileNameFor(input), output) << input;
}

TEST_F(Convert, WritesCollectedTextWithCrLfIntoTheOutputDirectory) {
    std::string page = Page("one.page.htm", "<HTML><BODY>Hello,\n<B>world</B>&amp;co</BODY></HTML>");
    EXPECT_EQ(Run({page, "-o", (dir_ / "out").string()}), 0);
    EXPECT_EQ(ReadAll(dir_ / "out" / "one.TXT"), "Hello, world&co\r\n");
    EXPECT_EQ(errors_.str(), "");
}

TEST_F(Convert, DefaultsToTheCurrentDirectory) {
    std::string page = Page("here.htm", "x");
    fs::path previous = fs::current_path();
    fs::current_path(dir_ / "out");
    int status = Run({page});
    fs::current_path(previous);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadAll(dir_ / "out" / "here.TXT"), "x\r\n");
}

TEST_F(Convert, UnreadableFileIsNamedAndTheBatchGoesOn) {
    std::string good = Page("good.htm", "fine");
    std::string missing = (dir_ / "missing.htm").string();
    EXPECT_EQ(Run({missing, good, "-o", (dir_ / "out").string()}), 1);
    EXPECT_EQ(errors_.str(), "tarnivel-convert: " + missing + ": No such file or directory\n");
    EXPECT_EQ(ReadAll(dir_ / "out" / "good.TXT"), "fine\r\n");
    EXPECT_FALSE(fs::exists(dir_ / "out" / "missing.TXT"));
}

TEST_F(Convert, UnwritableOutputIsNamed) {
    std::string page = Page("p.htm", "x");
    fs::path output = dir_ / "nowhere" / "p.TXT";
    EXPECT_EQ(Run({page, "-o", (dir_ / "nowhere").string()}), 1);
    EXPECT_EQ(errors_.str(), "tarnivel-convert: " + output.string() + ": No such file or directory\n");
}

TEST_F(Convert, OpenCommentAtEndKeepsTheTextBeforeIt) {
    std::string page = Page("open.htm", "before <!-- never closed");
    EXPECT_EQ(Run({page, "-o", (dir_ / "out").string()}), 0);
    EXPECT_EQ(ReadAll(dir_ / "out" / "open.TXT"), "before \r\n");
}

TEST_F(Convert, WrongCommandLinesShowUsage) {
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{}, {"-o"}, {"a.htm", "-o"}}) {
        errors_.str("");
        EXPECT_EQ(Run(arguments), 2);
        EXPECT_EQ(errors_.str(), "usage: tarnivel-convert FILE... [-o DIR]\n");
    }
}

}  // namespace
}  // namespace tarnivel
