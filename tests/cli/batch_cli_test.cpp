/*
 * Drives the converter's command line end to end, covering exit statuses, usage errors, folder and
 * list inputs, parallel runs, terminal progress, and a run of the built program in a separate
 * process. Most tests use the fixture's in-process Run and compare the whole output tree, read
 * with Tree, against expected file contents. Each converted page becomes a .TXT file with CRLF
 * line ends, placed directly in the output folder. The last test starts the real executable
 * through std::system under several environments and inspects the dynamic loader's trace of opened
 * files.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <vector>

#include "batch_cli_fixture.h"

namespace tarnivel {
namespace {

namespace fs = std::filesystem;

// Status 0 means every page was converted and 1 means at least one failed. Each failure is named
// on the error stream with the system's message.
TEST_F(BatchCli, ExitStatusSaysWhetherEverythingWasConverted) {
    const std::string good = Page("good.htm", "fine");
    const std::string missing = (dir_ / "missing.htm").string();
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        int status;
        std::string errors;
    } cases[] = {
        {"AllConverted", {"-o", Out(), good}, 0, ""},
        {"AttachedValues", {"-j2", "-w21", "-o" + Out(), good}, 0, ""},
        {"OneFailed", {"-o", Out(), missing, good}, 1, "tarnivel-convert: " + missing + ": No such file or directory\n"},
        {"DirectoryAsOutput", {"-o", good, good}, 1, "tarnivel-convert: " + good + ": Not a directory\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.arguments), c.status) << c.name;
        EXPECT_EQ(errors_.str(), c.errors) << c.name;
    }
    // Checked after all cases have run. The good page reached out/good.TXT in at least one of the
    // runs that passed.
    EXPECT_EQ(Read(dir_ / "out" / "good.TXT"), "fine\r\n");
}

TEST_F(BatchCli, WrongCommandLinesAreUsageErrors) {
    // Each of these lines must give status 2: missing operands or values, zero or non-numeric
    // numbers, unknown options, and empty or misspelled layout names.
    const std::vector<std::string> wrong[] = {
        {},           {"-o"},           {"a.htm", "-o"},  {"a.htm", "-w"}, {"a.htm", "-w", "0"}, {"a.htm", "-w", "9px"},
        {"-j", "0", "a.htm"}, {"-j", "x", "a.htm"}, {"-z", "a.htm"}, {"-q"},
        {"--layout", "wide", "a.htm"}, {"a.htm", "--layout"}, {"--layout=", "a.htm"}, {"--layouts", "a.htm"},
        // Standard input gives one thing, and standard output takes the place of the folder.
        {"-", "-"}, {"--files-from", "-", "-"}, {"--stdout", "-o", "dir", "a.htm"}, {"-o", "dir", "-o", "-", "a.htm"},
    };
    for (const std::vector<std::string>& arguments : wrong) {
        EXPECT_EQ(Run(arguments), 2) << ::testing::PrintToString(arguments);
        // rfind with position 0 only matches at the start, so this checks that the errors begin
        // with the usage line.
        EXPECT_EQ(errors_.str().rfind("usage: tarnivel-convert [-o DIR | --stdout] [--tree] [-w WIDTH]", 0), 0u);
    }
    // --help and --version succeed and write to the output stream, not to the errors.
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_EQ(out_.str().rfind("Usage: tarnivel-convert [OPTION]... PATH...\n", 0), 0u);
    EXPECT_EQ(Run({"--version"}), 0);
    EXPECT_EQ(out_.str().rfind("tarnivel-convert ", 0), 0u);
}

TEST_F(BatchCli, DirectoriesGiveTheirWebPagesAndNamedFilesAnyName) {
    Page("site/index.htm", "index");
    Page("site/sub/more.HTML", "more");
    Page("site/notes.txt", "not a page");
    const std::string notes = Page("notes.txt", "<b>named</b>");
    const std::string made = Out("made/here");
    // The folder yields only its .htm and .HTML pages and skips its notes.txt. The notes.txt named
    // directly on the command line is converted anyway.
    EXPECT_EQ(Run({"-o", made, (dir_ / "site").string(), notes}), 0) << errors_.str();
    // Output is flat: site/sub/more.HTML becomes more.TXT at the top of the output folder, which
    // is created with its parents.
    EXPECT_EQ(Tree(made), (std::map<std::string, std::string>{
                              {"index.TXT", "index\r\n"}, {"more.TXT", "more\r\n"}, {"notes.TXT", "named\r\n"}}));
}

TEST_F(BatchCli, SideBySideConversionsWriteWhatOneAtATimeWrites) {
    const std::string chinese = "\xD6\xD0\xCE\xC4\xCE\xC4\xB1\xBE";
    // 24 pages spread over four subfolders d0 to d3. Page i has i + 1 paragraphs, so the pages
    // differ in size.
    for (int i = 0; i < 24; ++i) {
        std::string page = "<title>" + std::to_string(i) + "</title><h2>Heading " + std::to_string(i) + "</h2>";
        for (int j = 0; j <= i; ++j) page += "<p>Words of paragraph " + std::to_string(j) + " <b>bold</b> " + chinese;
        page += "<ul><li>one<li>two</ul><table><tr><td>cell<td>" + chinese + "</table><pre>a  b\n c</pre>";
        Page("corpus/d" + std::to_string(i % 4) + "/p" + std::to_string(i) + ".htm", page);
    }
    // Pages of a mebibyte and more run side by side only while those under way stay within a
    // budget of 4 MiB: with three of 1.5 MiB, a worker meeting the third while two are under way
    // leaves it waiting and goes on, and each is still converted once.
    for (int i = 0; i < 3; ++i) {
        // 3 << 19 is 1,572,864 bytes, which is 1.5 MiB, placed inside a comment. The page is
        // large, but its text is small.
        Page("corpus/big" + std::to_string(i) + ".htm",
             "<p>big " + std::to_string(i) + "<!--" + std::string(3 << 19, 'x') + "--><p>" + chinese);
    }
    const std::string corpus = (dir_ / "corpus").string();
    // A run with one worker sets the reference output. A second run with four workers must write
    // an identical tree.
    ASSERT_EQ(Run({"-q", "-j", "1", "-o", Out("one"), corpus}), 0) << errors_.str();
    ASSERT_EQ(Run({"-q", "-j", "4", "-o", Out("four"), corpus}), 0) << errors_.str();
    const auto one = Tree(dir_ / "one");
    // 24 small pages plus 3 big ones.
    EXPECT_EQ(one.size(), 27u);
    // At the default width each word takes its own line, so "big 2" splits into "big " and "2".
    // The blank line comes from the second paragraph.
    EXPECT_EQ(one.at("big2.TXT"), "big \r\n2\r\n\r\n" + chinese + "\r\n");
    EXPECT_EQ(Tree(dir_ / "four"), one);
}

TEST_F(BatchCli, TerminalGetsAClosingCountUnlessQuiet) {
    const std::string a = Page("x/a.htm", "a");
    const std::string b = Page("y/a.htm", "b");
    const std::string missing = (dir_ / "missing.htm").string();
    // Two different pages are both named a.htm, so both map to a.TXT and one of them has to be
    // renamed. The missing page makes the status 1.
    EXPECT_EQ(Run({"-o", Out(), a, b, missing}, true), 1);
    const std::string errors = errors_.str();
    EXPECT_NE(errors.find("tarnivel-convert: " + missing + ": No such file or directory\n"), std::string::npos);
    // The count line starts with a carriage return and the terminal sequence that erases to the
    // end of the line, so it overwrites whatever progress line was shown.
    EXPECT_TRUE(errors.ends_with("\r\033[K2 converted, 1 failed, 1 renamed\n")) << errors;
    EXPECT_EQ(Run({"-q", "-o", Out(), a}, true), 0);
    EXPECT_EQ(errors_.str(), "");
}

TEST_F(BatchCli, NameListsAddTheirFilesLineByLineOrNulSeparated) {
    const std::string plain = Page("lists/plain.htm", "plain");
    const std::string spaced = Page("lists/with space.htm", "spaced");
    // A file name containing a newline can only be listed in the NUL-separated form.
    const std::string odd = Page("lists/line\nbreak.htm", "odd");
    const std::string site = Page("site/deep/page.htm", "deep");
    // The blank line in the list adds nothing. A folder in the list is searched for pages just as
    // it would be on the command line.
    const std::string lines = Page("names.txt", plain + "\n\n" + spaced + "\n" + (dir_ / "site").string() + "\n");
    // The trailing pair of NULs leaves an empty entry, which must be ignored.
    const std::string nul = std::string(spaced) + '\0' + odd + '\0' + '\0';
    const std::string missing = (dir_ / "no-such-list").string();
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::string input;
        int status;
        std::string errors;
        std::map<std::string, std::string> written;
    } cases[] = {
        {"LinesWithDirectory", {"-o", Out("a"), "--files-from", lines}, "", 0, "",
         {{"plain.TXT", "plain\r\n"}, {"with space.TXT", "spaced\r\n"}, {"page.TXT", "deep\r\n"}}},
        {"NulFromStandardInputAfterAPath", {"-o", Out("b"), "-0", "--files-from=-", plain}, nul, 0, "",
         {{"plain.TXT", "plain\r\n"}, {"with space.TXT", "spaced\r\n"}, {"line\nbreak.TXT", "odd\r\n"}}},
        {"EmptyList", {"-o", Out("c"), "--files-from", "-"}, "", 0, "", {}},
        {"UnreadableListIsNamedTheRestConverted", {"-o", Out("d"), "--files-from", missing, plain}, "", 1,
         "tarnivel-convert: " + missing + ": No such file or directory\n", {{"plain.TXT", "plain\r\n"}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.arguments, false, c.input), c.status) << c.name;
        EXPECT_EQ(errors_.str(), c.errors) << c.name;
        // Each case has the output folder at arguments[1], right after "-o". If nothing was
        // written the folder may not exist, and this counts as an empty tree.
        const std::map<std::string, std::string> written = fs::exists(c.arguments[1]) ? Tree(c.arguments[1]) : decltype(written){};
        EXPECT_EQ(written, c.written) << c.name;
    }
    // --files-from with no value, or with an empty attached value, is a usage error.
    EXPECT_EQ(Run({"--files-from"}), 2);
    EXPECT_EQ(Run({"--files-from="}), 2);
}

// The whole program measures its fonts itself: whatever the window system's settings say, with
// no display and no home to keep anything in, it starts, opens no Qt library, writes nothing but
// its text, and the text is the same.
TEST_F(BatchCli, ConvertsWithoutQtWhateverTheEnvironment) {
    const std::vector<std::string> pages{
        Page("gb.htm", "<h1>\xD6\xD0\xCE\xC4</h1><p>\xCE\xD2\xC3\xC7 <b>\xB6\xC1\xCA\xE9</b> <i>text</i><pre>pre</pre>"),
        Page("utf8.htm", "<meta charset=utf-8><p>caf\xC3\xA9 \xE2\x80\x94 \xE3\x81\x82 <font size=6>big</font>"),
    };
    const struct {
        const char* name;
        std::string environment;
    } cases[] = {
        {"plain", "XDG_CACHE_HOME='" + Out("cache") + "'"},
        {"xcb without a display", "-u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_CACHE_HOME='" + Out("cache") + "'"},
        {"no home", "-u HOME -u XDG_CACHE_HOME -u XDG_RUNTIME_DIR QT_QPA_PLATFORM=wayland"},
    };
    std::map<std::string, std::string> first;
    for (const auto& c : cases) {
        const fs::path trace = dir_ / "loads" / c.name;
        fs::create_directories(trace);
        const fs::path errors = dir_ / "errors";
        // LD_DEBUG=files makes the dynamic loader log every file it opens under trace/ld.
        // Leak-sanitizer suppression reports are turned off so that the error file can be required
        // to be empty.
        std::string command = "env " + c.environment + " LSAN_OPTIONS=print_suppressions=0 LD_DEBUG=files LD_DEBUG_OUTPUT='" +
                              (trace / "ld").string() + "' '" TARNIVEL_CONVERT "' -q -w 120 -o '" + Out(c.name) + "'";
        for (const std::string& page : pages) command += " '" + page + "'";
        command += " 2>'" + errors.string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << c.name << ": " << command;
        EXPECT_EQ(Read(errors), "") << c.name;
        // The loader may write one file per process, so every file in the trace folder is
        // searched.
        for (const auto& entry : fs::directory_iterator(trace))
            EXPECT_EQ(Read(entry.path()).find("libQt"), std::string::npos) << c.name << ": a Qt library was opened";
        const auto texts = Tree(Out(c.name));
        EXPECT_EQ(texts.size(), 2u) << c.name;
        // The first environment's texts become the reference, and every later environment must
        // produce identical files.
        if (first.empty()) first = texts;
        EXPECT_EQ(texts, first) << c.name;
    }
    // In the first two cases XDG_CACHE_HOME points here, so the folder existing would mean the
    // program saved something between runs.
    EXPECT_FALSE(fs::exists(dir_ / "cache")) << "nothing is kept between runs";
}

}  // namespace
}  // namespace tarnivel
