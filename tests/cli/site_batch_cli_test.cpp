// Whole sites in one run: every page its own text file, pages through pipes, compressed pages.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "batch_cli_fixture.h"
#include "cli/options.h"
#include "support/gzip_bytes.h"

namespace tarnivel {
namespace {

using Files = std::map<std::string, std::string>;

// Adds, on top of the batch fixture, a site whose page names collide, and the exact notice the
// converter writes when a text file's wanted name is already taken.
class SiteBatchCli : public BatchCli {
protected:
    // A site whose pages share names: index pages in three folders, a book's sections, and
    // a page beside its namesake.
    std::string MakeSite() {
        Page("site/index.html", "top");
        Page("site/a/index.html", "a");
        Page("site/b/index.html", "b");
        Page("site/book/sect.a.html", "secta");
        Page("site/book/sect.b.html", "sectb");
        // x.htm and x.html share the name x, so both want x.TXT; sect.a.html and sect.b.html both
        // want sect.TXT, and the expected files show the second one falling back to sect.b.TXT
        // rather than to a number.
        Page("site/x.htm", "xhtm");
        Page("site/x.html", "xhtml");
        return (dir_ / "site").string();
    }
    // Builds one expected notice line, where owner is the page that already holds the wanted name;
    // for example, Renamed("x.html", "x-2.TXT", "x.TXT", "x.htm") gives "tarnivel-convert:
    // renamed: <site>/x.html -> <out>/x-2.TXT (<out>/x.TXT is <site>/x.htm's)" and a newline.
    std::string Renamed(const std::string& page, const std::string& output, const std::string& wanted,
                        const std::string& owner) const {
        // The trailing slashes let the relative names be joined on directly.
        const std::string out = Out() + "/";
        const std::string site = (dir_ / "site").string() + "/";
        return "tarnivel-convert: renamed: " + site + page + " -> " + out + output + " (" + out + wanted + " is " +
               site + owner + "'s)\n";
    }
};

TEST_F(SiteBatchCli, EveryPageHasItsOwnTextFileWhateverTheJobs) {
    const std::string site = MakeSite();
    // Found .htm first, then .html, each breadth-first: the order that decides the names.
    const Files flat = {
        {"x.TXT", "xhtm\r\n"},       {"index.TXT", "top\r\n"},        {"x-2.TXT", "xhtml\r\n"},
        {"index-2.TXT", "a\r\n"},     {"index-3.TXT", "b\r\n"},        {"sect.TXT", "secta\r\n"},
        {"sect.b.TXT", "sectb\r\n"},
    };
    // In the flat layout all three index pages want index.TXT; the top one keeps it, and the other
    // two get -2 and -3 in the order they were found.
    const std::string flatRenames = Renamed("x.html", "x-2.TXT", "x.TXT", "x.htm") +
                                    Renamed("a/index.html", "index-2.TXT", "index.TXT", "index.html") +
                                    Renamed("b/index.html", "index-3.TXT", "index.TXT", "index.html") +
                                    Renamed("book/sect.b.html", "sect.b.TXT", "sect.TXT", "book/sect.a.html");
    // With --tree each folder is mirrored, so the index pages no longer collide and only the x and
    // sect clashes remain.
    const Files tree = {
        {"x.TXT", "xhtm\r\n"},           {"index.TXT", "top\r\n"},         {"x-2.TXT", "xhtml\r\n"},
        {"a/index.TXT", "a\r\n"},         {"b/index.TXT", "b\r\n"},         {"book/sect.TXT", "secta\r\n"},
        {"book/sect.b.TXT", "sectb\r\n"},
    };
    const std::string treeRenames = Renamed("x.html", "x-2.TXT", "x.TXT", "x.htm") +
                                    Renamed("book/sect.b.html", "book/sect.b.TXT", "book/sect.TXT", "book/sect.a.html");
    // The same names and notices are expected with one job and with four.
    for (const char* jobs : {"1", "4"}) {
        // Quiet or not, and over the texts of an earlier run, which are replaced.
        for (int run = 0; run < 2; ++run) {
            EXPECT_EQ(Run({"-q", "-j", jobs, "-o", Out(), site}), 0) << jobs;
            // The notices are written even under -q, and errors_ must hold exactly them; any other
            // message fails the comparison. The second run's identical notices show that texts
            // left from the first run do not count as taken names.
            EXPECT_EQ(errors_.str(), flatRenames) << jobs;
            EXPECT_EQ(Tree(Out()), flat) << jobs;
        }
        // Cleared so the tree run's Tree() sees only its own files.
        fs::remove_all(Out());
        EXPECT_EQ(Run({"--tree", "-j", jobs, "-o", Out(), site}), 0) << jobs;
        EXPECT_EQ(errors_.str(), treeRenames) << jobs;
        EXPECT_EQ(Tree(Out()), tree) << jobs;
        fs::remove_all(Out());
    }
}

TEST_F(SiteBatchCli, TreesMirrorEachDirectoryAndNamedPagesGoToTheTop) {
    Page("one/page.htm", "top");
    Page("one/deep/er/page.htm", "one");
    Page("two/deep/page.htm", "two");
    const std::string named = Page("elsewhere/named.htm", "named");
    // Named apart from case, the same name as the first tree's top page.
    const std::string upper = Page("elsewhere/PAGE.HTM", "upper");
    // The second tree is given with a trailing slash. Named pages land at the top of the output,
    // beside the first tree's top page. PAGE.HTM differs from page.htm only in case, yet it is
    // renamed to PAGE-2.TXT, so names clash regardless of case.
    EXPECT_EQ(Run({"--tree", "-o", Out(), (dir_ / "one").string(), (dir_ / "two/").string(), named, upper}), 0);
    EXPECT_EQ(Tree(Out()), (Files{{"page.TXT", "top\r\n"},
                                  {"deep/er/page.TXT", "one\r\n"},
                                  {"deep/page.TXT", "two\r\n"},
                                  {"named.TXT", "named\r\n"},
                                  {"PAGE-2.TXT", "upper\r\n"}}));
    // A folder that cannot be made is named, and so are its pages; the others are converted.
    Page("three/page.htm", "three");
    Page("three/blocked/page.htm", "blocked");
    // A plain file at out3/blocked stops that folder from being made.
    Page("out3/blocked", "a file where the folder goes");
    // Exit status 1: some pages failed while others were still written.
    EXPECT_EQ(Run({"--tree", "-o", Out("out3"), (dir_ / "three").string()}), 1);
    // The folder is named with a trailing slash, and its page is reported separately below.
    EXPECT_NE(errors_.str().find(Out("out3") + "/blocked/: "), std::string::npos) << errors_.str();
    EXPECT_NE(errors_.str().find((dir_ / "three/blocked/page.htm").string() + ": "), std::string::npos);
    EXPECT_EQ(Read(dir_ / "out3/page.TXT"), "three\r\n");
}

TEST_F(SiteBatchCli, StandardInputToStandardOutputGivesTheBytesOfTheFile) {
    // Bytes outside ASCII, so the comparison also covers how non-ASCII text is written.
    const std::string chinese = "\xD6\xD0\xCE\xC4\xCE\xC4\xB1\xBE";
    // The page ends inside an unclosed comment, so every route must handle that end the same way.
    const std::string html = "<title>t</title><h2>Heading</h2><p>Words <b>bold</b> " + chinese +
                             "<ul><li>one<li>two</ul><table><tr><td>cell<td>" + chinese + "</table><!-- open";
    const std::string page = Page("page.htm", html);
    for (const char* layout : {"lines", "readable"}) {
        // The text written to a file is the reference that every standard-output route must match
        // byte for byte.
        ASSERT_EQ(Run({"--layout", layout, "-o", Out(), page}), 0);
        const std::string file = Read(dir_ / "out/page.TXT");
        ASSERT_NE(file.find("Heading"), std::string::npos);
        const struct {
            const char* name;
            std::vector<std::string> arguments;
            std::string input;
        } cases[] = {
            {"Stdout", {"--stdout", "-"}, html},
            {"DashO", {"-o", "-", "-"}, html},
            {"CompressedInput", {"--stdout", "-"}, GzipBytes(html)},
            {"FileToStdout", {"--stdout", page}, ""},
        };
        // Covers standard input with --stdout or with -o -, gzip-compressed standard input, and a
        // named file sent to standard output.
        for (const auto& c : cases) {
            std::vector<std::string> arguments = {"--layout", layout};
            arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
            EXPECT_EQ(Run(arguments, true, c.input), 0) << c.name << " " << layout;
            EXPECT_EQ(out_.str(), file) << c.name << " " << layout;
        }
    }
    // Without --stdout the page from standard input is a file like any other.
    EXPECT_EQ(Run({"-o", Out("piped"), "-"}, false, "<p>piped"), 0);
    EXPECT_EQ(Tree(Out("piped")), (Files{{"stdin.TXT", "piped\r\n"}}));
    EXPECT_EQ(out_.str(), "");
    // Standard output takes one page.
    Page("two/a.htm", "a");
    Page("two/b.htm", "b");
    // A folder holding two pages is two pages, so --stdout refuses it with status 2.
    EXPECT_EQ(Run({"--stdout", (dir_ / "two").string()}), 2);
    // rfind from position 0 tests that the message starts the error output, followed by the usage
    // text.
    EXPECT_EQ(errors_.str().rfind("tarnivel-convert: --stdout takes exactly one page; 2 given\nusage: ", 0), 0u);
    EXPECT_EQ(out_.str(), "");
}

TEST_F(SiteBatchCli, CompressedPagesAreReadThroughGzipAndBadOnesNamed) {
    const std::string faq = "<p>Frequently <b>asked</b>";
    const std::string compressed = GzipBytes(faq);
    std::string damaged = compressed;
    // The byte six from the end lies in the gzip trailer's CRC-32, so the data still inflates but
    // fails its check.
    damaged[damaged.size() - 6] ^= 0x55;
    Page("docs/faq.html.gz", compressed);
    // An upper-case .HTM.GZ suffix is still found as a page.
    Page("docs/sub/guide.HTM.GZ", GzipBytes("<p>guide"));
    // notes.txt.gz is not converted: it is missing from the expected files, and no error names it.
    Page("docs/notes.txt.gz", GzipBytes("not a page"));
    const std::string cut = Page("docs/cut.html.gz", compressed.substr(0, compressed.size() / 2));
    const std::string bad = Page("docs/bad.html.gz", damaged);
    // Eight MiB of spaces compress to far less than a thousandth of that, so the expansion limit
    // refuses this page.
    const std::string bomb = Page("docs/bomb.htm.gz", GzipBytes(std::string(8 << 20, ' ')));
    // Named directly: compressed whatever its name.
    const std::string named = Page("named.htm", compressed);
    // Status 1, because three pages fail and three convert.
    EXPECT_EQ(Run({"-o", Out(), (dir_ / "docs").string(), named}), 1);
    EXPECT_EQ(Tree(Out()), (Files{{"faq.TXT", "Frequently \r\nasked\r\n"},
                                  {"guide.TXT", "guide\r\n"},
                                  {"named.TXT", "Frequently \r\nasked\r\n"}}));
    // The errors are compared as a set of lines, so their order is not fixed.
    const std::set<std::string> expected = {
        "tarnivel-convert: " + bomb + ": the compressed page expands more than 1000 times its size; refused",
        "tarnivel-convert: " + bad + ": the compressed page is damaged (incorrect data check)",
        "tarnivel-convert: " + cut + ": the compressed page is cut short",
    };
    std::set<std::string> lines;
    std::istringstream errors(errors_.str());
    for (std::string line; std::getline(errors, line);) lines.insert(line);
    EXPECT_EQ(lines, expected);
}

TEST(ConvertUsage, NamesEveryOptionTheHelpNames) {
    std::istringstream in;
    std::ostringstream help;
    std::ostringstream errors;
    ASSERT_EQ(RunConvert({"--help"}, in, help, errors, false), 0);
    const std::string usage = ConvertUsage;
    // The options are the words that begin the help's indented lines.
    const std::regex option(R"(^  (-[-a-z0-9]+))");
    std::istringstream lines(help.str());
    std::set<std::string> options;
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (std::regex_search(line, match, option)) options.insert(match[1].str());
    }
    // Guards against a regex that matches nothing, which would make the loop below pass vacuously.
    EXPECT_TRUE(options.contains("--encoding") && options.contains("--tree")) << ::testing::PrintToString(options);
    // Every option the --help output lists must also appear in ConvertUsage.
    for (const std::string& name : options) EXPECT_NE(usage.find(name), std::string::npos) << name;
}

}  // namespace
}  // namespace tarnivel
