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
    EXPECT_EQ(Read(dir_ / "out" / "good.TXT"), "fine\r\n");
}

TEST_F(BatchCli, WrongCommandLinesAreUsageErrors) {
    const std::vector<std::string> wrong[] = {
        {},           {"-o"},           {"a.htm", "-o"},  {"a.htm", "-w"}, {"a.htm", "-w", "0"}, {"a.htm", "-w", "9px"},
        {"-j", "0", "a.htm"}, {"-j", "x", "a.htm"}, {"-z", "a.htm"}, {"-q"},
        {"--layout", "wide", "a.htm"}, {"a.htm", "--layout"}, {"--layout=", "a.htm"}, {"--layouts", "a.htm"},
        // Standard input gives one thing, and standard output takes the place of the folder.
        {"-", "-"}, {"--files-from", "-", "-"}, {"--stdout", "-o", "dir", "a.htm"}, {"-o", "dir", "-o", "-", "a.htm"},
    };
    for (const std::vector<std::string>& arguments : wrong) {
        EXPECT_EQ(Run(arguments), 2) << ::testing::PrintToString(arguments);
        EXPECT_EQ(errors_.str().rfind("usage: tarnivel-convert [-o DIR | --stdout] [--tree] [-w WIDTH]", 0), 0u);
    }
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_EQ(out_.str().rfind("usage: tarnivel-convert", 0), 0u);
    EXPECT_EQ(Run({"--version"}), 0);
    EXPECT_EQ(out_.str().rfind("tarnivel-convert ", 0), 0u);
}

TEST_F(BatchCli, DirectoriesGiveTheirWebPagesAndNamedFilesAnyName) {
    Page("site/index.htm", "index");
    Page("site/sub/more.HTML", "more");
    Page("site/notes.txt", "not a page");
    const std::string notes = Page("notes.txt", "<b>named</b>");
    const std::string made = Out("made/here");
    EXPECT_EQ(Run({"-o", made, (dir_ / "site").string(), notes}), 0) << errors_.str();
    EXPECT_EQ(Tree(made), (std::map<std::string, std::string>{
                              {"index.TXT", "index\r\n"}, {"more.TXT", "more\r\n"}, {"notes.TXT", "named\r\n"}}));
}

TEST_F(BatchCli, SideBySideConversionsWriteWhatOneAtATimeWrites) {
    const std::string chinese = "\xD6\xD0\xCE\xC4\xCE\xC4\xB1\xBE";
    for (int i = 0; i < 24; ++i) {
        std::string page = "<title>" + std::to_string(i) + "</title><h2>Heading " + std::to_string(i) + "</h2>";
        for (int j = 0; j <= i; ++j) page += "<p>Words of paragraph " + std::to_string(j) + " <b>bold</b> " + chinese;
        page += "<ul><li>one<li>two</ul><table><tr><td>cell<td>" + chinese + "</table><pre>a  b\n c</pre>";
        Page("corpus/d" + std::to_string(i % 4) + "/p" + std::to_string(i) + ".htm", page);
    }
    // Pages of a mebibyte and more are converted one at a time: workers meeting them together
    // leave them waiting and go on, and each is still converted once.
    for (int i = 0; i < 3; ++i) {
        Page("corpus/big" + std::to_string(i) + ".htm",
             "<p>big " + std::to_string(i) + "<!--" + std::string(1 << 20, 'x') + "--><p>" + chinese);
    }
    const std::string corpus = (dir_ / "corpus").string();
    ASSERT_EQ(Run({"-q", "-j", "1", "-o", Out("one"), corpus}), 0) << errors_.str();
    ASSERT_EQ(Run({"-q", "-j", "4", "-o", Out("four"), corpus}), 0) << errors_.str();
    const auto one = Tree(dir_ / "one");
    EXPECT_EQ(one.size(), 27u);
    EXPECT_EQ(one.at("big2.TXT"), "big \r\n2\r\n\r\n" + chinese + "\r\n");
    EXPECT_EQ(Tree(dir_ / "four"), one);
}

TEST_F(BatchCli, TerminalGetsAClosingCountUnlessQuiet) {
    const std::string a = Page("x/a.htm", "a");
    const std::string b = Page("y/a.htm", "b");
    const std::string missing = (dir_ / "missing.htm").string();
    EXPECT_EQ(Run({"-o", Out(), a, b, missing}, true), 1);
    const std::string errors = errors_.str();
    EXPECT_NE(errors.find("tarnivel-convert: " + missing + ": No such file or directory\n"), std::string::npos);
    EXPECT_TRUE(errors.ends_with("\r\033[K2 converted, 1 failed, 1 renamed\n")) << errors;
    EXPECT_EQ(Run({"-q", "-o", Out(), a}, true), 0);
    EXPECT_EQ(errors_.str(), "");
}

TEST_F(BatchCli, NameListsAddTheirFilesLineByLineOrNulSeparated) {
    const std::string plain = Page("lists/plain.htm", "plain");
    const std::string spaced = Page("lists/with space.htm", "spaced");
    const std::string odd = Page("lists/line\nbreak.htm", "odd");
    const std::string site = Page("site/deep/page.htm", "deep");
    const std::string lines = Page("names.txt", plain + "\n\n" + spaced + "\n" + (dir_ / "site").string() + "\n");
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
        const std::map<std::string, std::string> written = fs::exists(c.arguments[1]) ? Tree(c.arguments[1]) : decltype(written){};
        EXPECT_EQ(written, c.written) << c.name;
    }
    EXPECT_EQ(Run({"--files-from"}), 2);
    EXPECT_EQ(Run({"--files-from="}), 2);
}

// The whole program, as a user starts it where Qt has reasons to complain (no runtime directory).
TEST_F(BatchCli, QuietProgramWritesNothingOfItsPlatformToStandardError) {
    const std::string page = Page("page.htm", "<p>quiet");
    const auto errorsOf = [&](const std::string& options) {
        const fs::path errors = dir_ / "errors";
        // A sanitizer build would list the leak suppressions it used: those are not Qt's.
        const std::string command = "env -u XDG_RUNTIME_DIR XDG_CACHE_HOME='" + Out("cache") +
                                    "' QT_QPA_PLATFORM=offscreen LSAN_OPTIONS=print_suppressions=0 '" TARNIVEL_CONVERT "' " +
                                    options + " -o '" + Out() + "' '" + page + "' >/dev/null 2>'" + errors.string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return Read(errors);
    };
    // Without -q Qt's own warning shows: the environment does provoke one.
    EXPECT_NE(errorsOf("").find("XDG_RUNTIME_DIR"), std::string::npos);
    EXPECT_EQ(errorsOf("-q"), "");
    EXPECT_EQ(Read(dir_ / "out" / "page.TXT"), "quiet\r\n");
}

// The program keeps the advances it measured for the next run. Whether a run measures or reads
// them, and whatever state the kept file is in, the text is the same.
TEST_F(BatchCli, KeptAdvancesGiveTheTextMeasuringGives) {
    const std::vector<std::string> pages{
        Page("gb.htm", "<h1>\xD6\xD0\xCE\xC4\xCD\xF8\xD2\xB3</h1><p>\xCE\xD2\xC3\xC7<b>\xB6\xC1\xCA\xE9</b> and "
                       "<i>text</i> \xA1\xB0\xD2\xFD\xBA\xC5\xA1\xB1<pre>pre \xD7\xD6</pre>"),
        Page("utf8.htm", "<meta charset=utf-8><p>\xE4\xB8\xAD\xE6\x96\x87 caf\xC3\xA9 \xE2\x80\x94 <font size=6>big</font>"),
        Page("en.htm", "<p>Plain <tt>mono</tt> <b><i>bold italic</i></b> &rarr; &eacute;<h3>Small heading</h3>"),
    };
    const fs::path cache = dir_ / "cache";
    const fs::path kept = cache / "tarnivel";
    const auto convert = [&](const std::string& environment, const std::string& out) {
        std::string command = "env -u XDG_RUNTIME_DIR " + environment +
                              " QT_QPA_PLATFORM=offscreen LSAN_OPTIONS=print_suppressions=0 '" TARNIVEL_CONVERT "' -q -w 120 -o '" + Out(out) + "'";
        for (const std::string& page : pages) command += " '" + page + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return Tree(Out(out));
    };
    const auto keptFiles = [&] {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(kept))
            if (entry.path().filename().string().starts_with("advances-")) files.push_back(entry.path());
        return files;
    };

    const auto measured = convert("-u HOME XDG_CACHE_HOME=", "off");  // nowhere to keep them
    ASSERT_EQ(measured.size(), 3u);
    EXPECT_FALSE(fs::exists(cache));
    Page("cache/tarnivel/advances-0123.bin", "left by other fonts");
    const std::string withStore = "XDG_CACHE_HOME='" + cache.string() + "'";
    EXPECT_EQ(convert(withStore, "first"), measured);
    const auto files = keptFiles();
    ASSERT_EQ(files.size(), 1u) << "a file of other fonts stays";
    const auto written = fs::last_write_time(files[0]);
    EXPECT_EQ(convert(withStore, "second"), measured);
    EXPECT_EQ(fs::last_write_time(files[0]), written) << "nothing new was measured, nothing rewritten";

    const std::string full = Read(files[0]);
    std::ofstream(files[0], std::ios::binary | std::ios::trunc) << full.substr(0, full.size() / 2);
    EXPECT_EQ(convert(withStore, "cut"), measured);
    EXPECT_EQ(Read(files[0]), full) << "a damaged file is measured anew and replaced";
}

// A later run takes the font environment from the record of fontconfig's inputs instead of
// starting fontconfig; it must reach the same store as a run that asks fontconfig, and a file
// fontconfig would now read (here an optional include that appears) must send it to fontconfig.
TEST_F(BatchCli, KeptAdvancesFollowFontconfigsConfiguration) {
    const std::string page = Page("en.htm", "<p>Plain <b>bold</b>");
    const fs::path configuration = dir_ / "fonts";
    Page("fonts/fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig>\n<include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
                             "<include ignore_missing=\"yes\">extra.conf</include>\n<cachedir>" + (dir_ / "fccache").string() +
                             "</cachedir>\n</fontconfig>\n");
    const fs::path kept = dir_ / "cache" / "tarnivel";
    // Without the record of a ready environment the run starts its fonts; with it, it checks the
    // record instead, which names fontconfig's inputs too.
    const auto convert = [&](bool startsFonts = true) {
        if (startsFonts) fs::remove(kept / "fonts-ready.list");
        const std::string command = "env -u XDG_RUNTIME_DIR QT_QPA_PLATFORM=offscreen LSAN_OPTIONS=print_suppressions=0 XDG_CACHE_HOME='" +
                                    (dir_ / "cache").string() + "' FONTCONFIG_FILE=fonts.conf FONTCONFIG_PATH='" + configuration.string() +
                                    "' '" TARNIVEL_CONVERT "' -q -o '" + Out() + "' '" + page + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(kept))
            if (entry.path().filename() != "fonts-ready.list") names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };

    const auto first = convert();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_TRUE(first[0].starts_with("advances-"));
    EXPECT_TRUE(first[1].starts_with("fontconfig-"));
    const auto written = fs::last_write_time(kept / first[0]);
    EXPECT_EQ(convert(), first) << "the recorded inputs name the same store";
    fs::remove(kept / first[1]);
    EXPECT_EQ(convert(), first) << "asking fontconfig names the same store";
    EXPECT_EQ(fs::last_write_time(kept / first[0]), written);

    Page("fonts/extra.conf", "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
    const auto changed = convert(false);
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_NE(changed[0], first[0]) << "a configuration file that appeared starts another store";
    EXPECT_EQ(changed[1], first[1]) << "the record stays where it was, rewritten";
    EXPECT_EQ(convert(), changed);
}

// A run meeting only fonts and characters that earlier runs measured loads no fonts at all; one
// meeting something new loads them for the pages that need them. The text is the same either way.
TEST_F(BatchCli, KnownFontsSpareLoadingTheFontsAndGiveTheSameText) {
    const std::vector<std::string> pages{
        Page("gb.htm", "<h1>\xD6\xD0\xCE\xC4</h1><p>\xCE\xD2\xC3\xC7 <b>bold</b> <i>text</i><pre>pre</pre>"),
        Page("utf8.htm", "<meta charset=utf-8><p>caf\xC3\xA9 \xE2\x80\x94 <font size=6>big</font>"),
    };
    const std::vector<std::string> newer{
        Page("new-gb.htm", "<p>\xCE\xD2 \xB6\xC1\xCA\xE9"),  // two pairs never met before
        Page("new-face.htm", "<p><font face=Arial>other face</font>"),
    };
    int run = 0;
    // Converts `inputs`, standard input given by the file `input` if any; says whether the run
    // loaded the fonts' library.
    const auto convert = [&](const std::vector<std::string>& inputs, const std::string& out, const std::string& options,
                             const fs::path& cache, const std::string& input = "") {
        const fs::path trace = dir_ / ("loads-" + std::to_string(++run));
        fs::create_directories(trace);
        std::string command = "env -u XDG_RUNTIME_DIR -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "
                              "LSAN_OPTIONS=print_suppressions=0 XDG_CACHE_HOME='" + cache.string() +
                              "' LD_DEBUG=files LD_DEBUG_OUTPUT='" + (trace / "ld").string() + "' '" TARNIVEL_CONVERT "' -q " +
                              options + " -o '" + Out(out) + "'";
        for (const std::string& page : inputs) command += " '" + page + "'";
        if (!input.empty()) command += " <'" + input + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        bool loaded = false;
        for (const auto& entry : fs::directory_iterator(trace))
            loaded = loaded || Read(entry.path()).find("libtarnivel-fonts") != std::string::npos;
        return loaded;
    };
    const fs::path cache = dir_ / "cache";
    EXPECT_TRUE(convert(pages, "first", "", cache));
    EXPECT_FALSE(convert(pages, "known", "", cache)) << "everything was measured before";
    EXPECT_EQ(Tree(Out("known")), Tree(Out("first")));

    std::vector<std::string> all = pages;
    all.insert(all.end(), newer.begin(), newer.end());
    EXPECT_TRUE(convert(all, "fresh", "-j 1", dir_ / "fresh-cache"));
    for (const char* jobs : {"-j 1", "-j 2"}) {
        const fs::path store = dir_ / (std::string("cache") + jobs);
        fs::copy(cache, store, fs::copy_options::recursive);
        EXPECT_TRUE(convert(all, jobs, jobs, store)) << jobs;
        EXPECT_EQ(Tree(Out(jobs)), Tree(Out("fresh"))) << jobs;
        EXPECT_FALSE(convert(all, std::string("again ") + jobs, jobs, store)) << jobs << ": the new ones were kept";
        EXPECT_EQ(Tree(Out(std::string("again ") + jobs)), Tree(Out("fresh"))) << jobs;
    }
    // A page on standard input that needs the platform's fonts is read again for them, from
    // what was kept of standard input.
    const fs::path store = dir_ / "cache-stdin";
    fs::copy(cache, store, fs::copy_options::recursive);
    EXPECT_TRUE(convert({"-"}, "stdin", "", store, newer[0]));
    EXPECT_EQ(Read(dir_ / "stdin/stdin.TXT"), Read(dir_ / "fresh/new-gb.TXT"));
}

// A program whose fonts' library is missing says so for every page that needs it.
TEST_F(BatchCli, MissingFontsLibraryFailsThePagesThatNeedIt) {
    const std::string page = Page("page.htm", "<p>text");
    fs::create_directories(dir_ / "alone");
    const fs::path program = dir_ / "alone" / "tarnivel-convert";
    fs::copy_file(TARNIVEL_CONVERT, program);
    const fs::path errors = dir_ / "errors";
    const std::string command = "env -u XDG_RUNTIME_DIR QT_QPA_PLATFORM=offscreen XDG_CACHE_HOME='" + (dir_ / "cache").string() +
                                "' '" + program.string() + "' -q -o '" + Out() + "' '" + page + "' 2>'" + errors.string() + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(Read(errors), "tarnivel-convert: " + page + ": cannot load the library of fonts: libtarnivel-fonts.so not found beside the program\n");
    EXPECT_FALSE(fs::exists(dir_ / "out" / "page.TXT"));
}

}  // namespace
}  // namespace tarnivel
