#include "cli/convert.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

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
    EXPECT_EQ(ReadAll(dir_ / "out" / "one.TXT"), "Hello, \r\nworld&co\r\n");
    EXPECT_EQ(errors_.str(), "");
}

struct LayoutCase {
    const char* name;
    std::string html;
    std::vector<std::string> arguments;  // besides the page and the output directory
    std::string text;
};

TEST_F(Convert, LinesFollowTheLayoutWidth) {
    const std::string chinese = "\xD6\xD0\xCE\xC4\xCE\xC4\xB1\xBE\xC3\xBB\xD3\xD0\xBF\xD5\xB8\xF1\xA1\xA3";
    const LayoutCase cases[] = {
        // At the conversion viewer's width nearly every word is wider than the line: one word
        // a line, each but the last keeping the space it broke at.
        {"WordsAtDefaultWidth", "<P>The quick brown fox jumps.", {}, "The \r\nquick \r\nbrown \r\nfox \r\njumps.\r\n"},
        // Text without spaces is never broken.
        {"Gb2312AtDefaultWidth", "<P>" + chinese + "<P>" + chinese, {}, chinese + "\r\n\r\n" + chinese + "\r\n"},
        {"WiderLayout", "<P>The quick brown fox jumps.", {"-w", "2000"}, "The quick brown fox jumps.\r\n"},
        {"HeadingAndBreaks",
         "<H1>Title</H1><P>Hello<BR><BR>Next",
         {"-w", "600"},
         "Title\r\n\r\n\r\nHello\r\n \r\nNext\r\n"},
        {"Preformatted", "<PRE>a  b\n\n  c</PRE>", {}, "a  b\r\n \r\n  c\r\n"},
        {"NothingToConvert", "<HTML><HEAD><TITLE>t</TITLE></HEAD></HTML>", {}, ""},
    };
    for (const LayoutCase& c : cases) {
        std::vector<std::string> arguments = {Page("page.htm", c.html), "-o", (dir_ / "out").string()};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        EXPECT_EQ(Run(arguments), 0) << c.name;
        EXPECT_EQ(ReadAll(dir_ / "out" / "page.TXT"), c.text) << c.name;
    }
    EXPECT_EQ(errors_.str(), "");
}

TEST_F(Convert, StructuredPagesKeepTheirLines) {
    const LayoutCase cases[] = {
        // Every list level is 35 pixels, three spaces of indentation; text after an inner list
        // goes on at the outer item's level.
        {"NestedLists",
         "<UL><LI>a<UL><LI>b<OL><LI>c</OL></UL>d<LI>e</UL>f",
         {"-w", "600"},
         "   a\r\n      b\r\n         c\r\n   d\r\n   e\r\nf\r\n"},
        // The caption above the grid, then every cell on a line of its own, measured from the
        // cell's own left edge.
        {"TableWithCaption",
         "<TABLE BORDER=1><CAPTION>Cap</CAPTION><TR><TD>a<TD>b<TR><TD>c</TABLE>x",
         {"-w", "600"},
         "Cap\r\na\r\nb\r\nc\r\nx\r\n"},
        // A picture 100 pixels wide floated left, plus its 5 pixels of side space, indents the
        // lines beside it by 105 pixels, the line that starts with it included: three groups of
        // three spaces. The picture itself gives no text.
        {"ImageFloatedLeft",
         "<IMG SRC=missing.gif WIDTH=100 HEIGHT=100 ALIGN=left>a<BR>b",
         {"-w", "600"},
         "         a\r\n         b\r\n"},
        // Controls give no text; option and text-area content never reaches the page's text.
        {"Form",
         "<FORM ACTION=go>Name <INPUT NAME=n><BR><SELECT><OPTION>one</SELECT><TEXTAREA>t</TEXTAREA>"
         "<BR><INPUT TYPE=submit></FORM>End",
         {"-w", "600"},
         "Name \r\n\r\nEnd\r\n"},
    };
    for (const LayoutCase& c : cases) {
        std::vector<std::string> arguments = {Page("page.htm", c.html), "-o", (dir_ / "out").string()};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        EXPECT_EQ(Run(arguments), 0) << c.name;
        EXPECT_EQ(ReadAll(dir_ / "out" / "page.TXT"), c.text) << c.name;
    }
    EXPECT_EQ(errors_.str(), "");
}

TEST_F(Convert, ReadableLayoutKeepsATableRowOnOneLineAndLinesStaysTheDefault) {
    const std::string page = Page("row.htm", "<table><tr><td>left</td><td>right</td></tr></table>");
    const std::string out = (dir_ / "out").string();
    const struct {
        std::vector<std::string> arguments;
        bool oneLine;
    } cases[] = {{{"--layout", "readable"}, true}, {{"--layout=readable"}, true}, {{"--layout", "lines"}, false}, {{}, false}};
    for (const auto& c : cases) {
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.end(), {page, "-o", out});
        ASSERT_EQ(Run(arguments), 0);
        const std::string text = ReadAll(dir_ / "out" / "row.TXT");
        EXPECT_EQ(text.find("left") < text.find("right") && text.find("\r\n") > text.find("right"), c.oneLine) << text;
    }
}

// Modern pages wrap lists in DIVs and put DIVs in every item: the list goes on after them, in
// either layout, and items outside any list keep their words apart.
TEST_F(Convert, ListsSurviveBlocksInTheirItems) {
    const std::string list = Page("list.htm",
                                  "<div><ul><li>Item one.<div>x</div>still one</li><li>Item two.</li>"
                                  "<li>Item three.</li></ul><p>after</p></div>");
    const std::string definitions = Page("dl.htm", "<div><dl><dt>Term<dd><div>def one</div><dd>def two</dl></div>"
                                                   "a<li>b<dd>c");
    const struct {
        const char* layout;
        const char* width;  // columns in the readable layout, pixels in the lines layout
        std::string list;
        std::string definitions;
    } cases[] = {
        {"readable", "80", "  * Item one.\r\n    x\r\n    still one\r\n  * Item two.\r\n  * Item three.\r\n\r\nafter\r\n",
         "Term\r\n    def one\r\n    def two\r\na\r\nb\r\nc\r\n"},
        {"lines", "600", "   Item one.\r\n   x\r\n   still one\r\n   Item two.\r\n   Item three.\r\n\r\nafter\r\n",
         "Term\r\n   def one\r\n   def two\r\na\r\nb\r\nc\r\n"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(Run({"--layout", c.layout, "-w", c.width, "-o", (dir_ / "out").string(), list, definitions}), 0);
        EXPECT_EQ(ReadAll(dir_ / "out" / "list.TXT"), c.list) << c.layout;
        EXPECT_EQ(ReadAll(dir_ / "out" / "dl.TXT"), c.definitions) << c.layout;
    }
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

TEST_F(Convert, MissingOutputDirectoryIsCreated) {
    std::string page = Page("p.htm", "x");
    fs::path output = dir_ / "new" / "deeper";
    EXPECT_EQ(Run({page, "-o", output.string()}), 0);
    EXPECT_EQ(ReadAll(output / "p.TXT"), "x\r\n");
}

TEST_F(Convert, OpenCommentAtEndKeepsTheTextBeforeIt) {
    std::string page = Page("open.htm", "before <!-- never closed");
    EXPECT_EQ(Run({page, "-o", (dir_ / "out").string()}), 0);
    EXPECT_EQ(ReadAll(dir_ / "out" / "open.TXT"), "before \r\n");
}

}  // namespace
}  // namespace tarnivel
