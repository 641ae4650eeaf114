#include "app/conversion/notice.h"
#include "html/document/extraction/selection_text.h"
#include "job_fixture.h"

namespace tarnivel::testing {
namespace {

const std::string InfoOk = std::to_string(NoticeInformation | NoticeOk);
const std::string Done = "notice " + NoticeConversionDone + " | " + CaptionTellsYou + " | " + InfoOk;

TEST_F(JobTest, BatchConvertsWebPagesOnlyStepsForEveryEntryAndEmptiesTheList) {
    std::vector<std::string> pending = {write("a.htm", "<p>a"), write("b.txt", "<p>b"), write("c.HTML", "<p>c")};
    job.ConvertPending(pending);
    EXPECT_EQ(events, (std::vector<std::string>{"batch 3", "lines 1", "file done", "file done", "lines 1",
                                                "file done", "batch ended", Done}));
    EXPECT_EQ(outputNames(), (std::vector<std::string>{"a.TXT", "c.TXT"}));
    EXPECT_EQ(output("c.TXT"), "c\r\n");
    EXPECT_TRUE(pending.empty());
}

TEST_F(JobTest, EmptyPendingListOnlyTellsTheUser) {
    std::vector<std::string> pending;
    job.ConvertPending(pending);
    EXPECT_EQ(events, (std::vector<std::string>{"notice " + NoticeNoFiles + " |  | " + InfoOk}));
}

TEST_F(JobTest, PagesWithOneBaseNameShareOneOutputAndTheLastWins) {
    std::vector<std::string> pending = {write("page.html", "one"), write("page.htm", "two"),
                                        write("page.old.htm", "three")};
    job.ConvertPending(pending);
    EXPECT_EQ(outputNames(), (std::vector<std::string>{"page.TXT"}));
    EXPECT_EQ(output("page.TXT"), "three\r\n");
}

TEST_F(JobTest, UnloadableFilesAreSkippedQuietlyAndTheBatchGoesOn) {
    const std::string deleted = write("deleted.htm", "gone");
    std::filesystem::remove(deleted);
    // The viewer takes what follows a "#" for an anchor, so this name loads nothing.
    const std::string hashed = write("x#y.htm", "<p>hash");
    std::vector<std::string> pending = {deleted, hashed, write("ok.htm", "ok")};
    job.ConvertPending(pending);
    EXPECT_EQ(events, (std::vector<std::string>{"batch 3", "file done", "file done", "lines 1", "file done",
                                                "batch ended", Done}));
    EXPECT_EQ(outputNames(), (std::vector<std::string>{"ok.TXT"}));
    const FileConversion result = job.ConvertFile(hashed);
    EXPECT_FALSE(result.Converted);
    EXPECT_EQ(result.Reason, "Can't locate file: " + (dir / "x").string());
}

// Pages whose characters the chosen encoding lacks are named once the batch has ended, the
// first MaxPagesNamed of them, and counted all; pages that lost nothing are not named.
TEST_F(JobTest, PagesThatLostCharactersAreNamedAfterTheBatch) {
    job.Encoding = OutputEncoding::Gbk;
    const std::string fine = write("fine.htm", "<p>caf\xC3\xA9 \xE4\xB8\xAD");
    std::vector<std::string> pending = {fine};
    std::vector<std::string> lost;
    for (std::size_t i = 0; i <= ConversionJob::MaxPagesNamed; ++i) {
        lost.push_back(write("lost" + std::to_string(i) + ".htm", "<p>smile \xF0\x9F\x98\x80"));
        pending.push_back(lost.back());
    }
    job.ConvertPending(pending);
    std::string named = NoticeCharactersLost;
    for (std::size_t i = 0; i < ConversionJob::MaxPagesNamed; ++i) named += "\n" + lost[i];
    named += "\n\xE2\x80\xA6\xE2\x80\xA6\xE5\x85\xB1 21 \xE4\xB8\xAA\xE7\xBD\x91\xE9\xA1\xB5";  // "……共 21 个网页"
    const std::string warning = "notice " + named + " | " + CaptionTellsYou + " | " + std::to_string(NoticeWarning | NoticeOk);
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[events.size() - 3], "batch ended");
    EXPECT_EQ(events[events.size() - 2], warning);
    EXPECT_EQ(events.back(), Done);
    EXPECT_EQ(output("lost0.TXT"), "smile \r\n?\r\n");

    events.clear();
    job.ConvertNow(lost[0]);
    EXPECT_EQ(events, (std::vector<std::string>{"notice " + NoticeCharactersLost + "\n" + lost[0] + " | " + CaptionTellsYou +
                                                    " | " + std::to_string(NoticeWarning | NoticeOk),
                                                Done}));
    events.clear();
    job.ConvertNow(fine);
    EXPECT_EQ(events, std::vector<std::string>{Done});
}

TEST_F(JobTest, MissingTargetDirectoryEndsTheBatchAtTheFirstLoadedPage) {
    const std::string missing = (dir / "missing.htm").string();
    std::vector<std::string> pending = {missing, write("a.htm", "a"), write("b.htm", "b")};
    const std::vector<std::string> before = pending;
    job.TargetDirectory = (dir / "gone").string() + "/";
    try {
        job.ConvertPending(pending);
        FAIL() << "no write error";
    } catch (const EConversionWriteError& e) {
        EXPECT_EQ(std::string(e.what()), (dir / "gone" / "a.TXT").string() + ": No such file or directory");
    }
    EXPECT_EQ(pending, before);
    EXPECT_EQ(std::count(events.begin(), events.end(), "batch ended"), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), Done), 0);
}

struct LayoutCase {
    const char* name;
    std::string page;
    std::string text;
    std::size_t lines;
};

TEST_F(JobTest, StoredTextFollowsTheConversionViewersNarrowLayout) {
    const std::string chinese = "\xD6\xD0\xCE\xC4\xCE\xC4\xB1\xBE\xC3\xBB\xD3\xD0\xBF\xD5\xB8\xF1\xA1\xA3";
    std::string longRun;
    for (int i = 0; i < 20000; ++i) longRun += "\xD6\xD0";
    std::string manyLines, manyLinesText;
    for (int i = 0; i < 6000; ++i) {
        manyLines += (i ? "\nline" : "line") + std::to_string(i);
        manyLinesText += "line" + std::to_string(i) + "\r\n";
    }
    const LayoutCase cases[] = {
        {"WordsOnePerLine", "<p>The quick brown fox.", "The \r\nquick \r\nbrown \r\nfox.\r\n", 4},
        {"ChineseStaysOneLine", "<p>" + chinese, chinese + "\r\n", 1},
        {"GapsStayInPlace", "<p>a<p>b", "a\r\n\r\nb\r\n", 3},
        {"EmptyPageGivesAnEmptyFile", "<title>t</title>", "", 0},
        // Longer than any clipboard copy, and one line far past any line buffer: kept whole.
        {"LongLineKeptWhole", "<p>" + longRun, longRun + "\r\n", 1},
        {"LongTextKeptWhole", "<pre>" + manyLines + "</pre>", manyLinesText, 6000},
    };
    for (const LayoutCase& c : cases) {
        events.clear();
        linesStored = 0;
        const FileConversion result = job.ConvertFile(write("page.htm", c.page));
        EXPECT_TRUE(result.Converted) << c.name;
        EXPECT_EQ(result.OutputName, job.TargetDirectory + "page.TXT") << c.name;
        const std::string stored = output("page.TXT");
        EXPECT_EQ(stored.size(), c.text.size()) << c.name;
        // Compared whole, but not printed whole: some texts are tens of kilobytes.
        EXPECT_TRUE(stored == c.text) << c.name << ": " << stored.substr(0, 200);
        EXPECT_EQ(events, (std::vector<std::string>{"lines " + std::to_string(c.lines)})) << c.name;
        EXPECT_EQ(linesStored, c.lines) << c.name;
    }
}

TEST_F(JobTest, StoredTextIsTheWholeTextCollectorsWithoutItsMarkers) {
    const std::string page =
        "<h1>Title</h1><ul><li>one<li>two<ol><li>nested</ol></ul>"
        "<table border=1><caption>cap</caption><tr><td>a b<td>\xD6\xD0\xCE\xC4</tr><tr><td colspan=2>wide</table>"
        "<form><input name=q value=typed> <select name=s><option>x</select> <textarea>t</textarea></form>"
        "<img src=none.gif alt=picture> after <hr><pre>  pre\n    formatted</pre><dl><dt>term<dd>definition</dl>"
        "<blockquote>quoted text</blockquote><p align=right>right";
    ASSERT_TRUE(job.ConvertFile(write("rich.htm", page)).Converted);
    std::string expected = SelectedText(job.Viewer().Document());
    ASSERT_FALSE(expected.empty());
    if (!expected.ends_with("\r\n")) expected += "\r\n";
    EXPECT_EQ(output("rich.TXT"), expected);
}

// The stored text is the whole-text collector's, markers left out, with the line break a stored
// text ends in; compared whole, but not printed whole (these texts are tens of kilobytes).
void ExpectStoredAsCollected(const std::string& stored, TSectionList& document) {
    std::string expected = SelectedText(document);
    if (!expected.ends_with("\r\n")) expected += "\r\n";
    EXPECT_EQ(stored.size(), expected.size());
    EXPECT_TRUE(stored == expected) << stored.substr(0, 200);
    EXPECT_EQ(stored.find('\x04'), std::string::npos);
}

// The text reaches the file through a buffer; markers, line breaks and the count of lines must
// come out right wherever the buffer's edge falls, even between the CR and the LF of a break.
TEST_F(JobTest, LongTextsWithMarkersAreStoredWholeWhereverTheBufferEnds) {
    for (int firstLine = 1; firstLine <= 3; ++firstLine) {
        // Lines of "x\r\n" after a first line of 1 to 3 bytes: one of the three puts a CR on the
        // buffer's last byte. Pictures add markers that never reach the file.
        std::string page = "<pre>" + std::string(static_cast<std::size_t>(firstLine), 'a') + "\n";
        for (int i = 0; i < 30000; ++i) {
            if (i % 1000 == 0)
                page += "x<img src=none.gif>\n";
            else if (i % 1000 == 500)  // a marker inside a stretch longer than a word
                page += "a long preformatted line<img src=none.gif>with a picture inside\n";
            else
                page += "x\n";
        }
        page += "z<img src=none.gif>";
        SCOPED_TRACE(firstLine);
        events.clear();
        ASSERT_TRUE(job.ConvertFile(write("long.htm", page)).Converted);
        ExpectStoredAsCollected(output("long.TXT"), job.Viewer().Document());
        EXPECT_EQ(events, (std::vector<std::string>{"lines 30002"}));
    }
}

// Short stretches take their own path into the buffer: a marker at any place of a stretch of
// any short length is left out, also once the buffer has been written out and is filled again.
TEST_F(JobTest, MarkersAnywhereInShortStretchesAreLeftOut) {
    std::string page = "<pre>";
    for (int round = 0; round < 50; ++round)  // more than the buffer holds
        for (int length = 1; length <= 17; ++length)
            for (int at = 0; at < length; ++at)
                page += std::string(static_cast<std::size_t>(at), 'a') + "<img src=none.gif>" +
                        std::string(static_cast<std::size_t>(length - 1 - at), 'b') + "\n";
    ASSERT_TRUE(job.ConvertFile(write("short.htm", page)).Converted);
    ExpectStoredAsCollected(output("short.TXT"), job.Viewer().Document());
}

// A laid-out line goes into the buffer in one step, its indent with it: indents of any depth
// (three spaces a level, past one fixed-size store from eleven levels on) and lines that no
// longer fit the buffer's room come out as the whole-text collector has them.
TEST_F(JobTest, IndentedLinesOfAnyDepthAreStoredAsCollectedWhereverTheBufferEnds) {
    std::string page;
    for (int round = 0; round < 200; ++round) {  // several buffers' worth
        for (int depth = 1; depth <= 16; ++depth) page += "<ul><li>item" + std::to_string(depth) + "<img src=none.gif>";
        for (int depth = 1; depth <= 16; ++depth) page += "</ul>";
    }
    ASSERT_TRUE(job.ConvertFile(write("deep.htm", page)).Converted);
    const std::string stored = output("deep.TXT");
    EXPECT_NE(stored.find(std::string(45, ' ') + "item16"), std::string::npos);
    ExpectStoredAsCollected(stored, job.Viewer().Document());
}

TEST_F(JobTest, ConvertNowTakesAnyNameAndDoesNothingWithoutOne) {
    const struct {
        const char* name;
        std::string file;
        std::vector<std::string> outputs;
        std::vector<std::string> events;
    } cases[] = {
        {"AnyName", write("notes.txt", "<b>bold</b>"), {"notes.TXT"}, {Done}},
        // The page loaded before must not be converted again, into ".TXT".
        {"NothingSelected", "", {"notes.TXT"}, {}},
        {"Unloadable", (dir / "absent.htm").string(), {"notes.TXT"}, {}},
    };
    for (const auto& c : cases) {
        events.clear();
        job.ConvertNow(c.file);
        EXPECT_EQ(outputNames(), c.outputs) << c.name;
        EXPECT_EQ(events, c.events) << c.name;
    }
    EXPECT_EQ(output("notes.TXT"), "bold\r\n");
    EXPECT_EQ(linesStored, 0u);
}

}  // namespace
}  // namespace tarnivel::testing
namespace tarnivel::testing {
namespace {

// A page converted again gets exactly its new text whatever its old file held; links keep
// pointing where they pointed and see the new text.
TEST_F(JobTest, ConvertingAgainWritesOverTheOldFileAndThroughLinks) {
    namespace fs = std::filesystem;
    const std::string plain = write("plain.htm", "<p>new");
    const std::string linked = write("linked.htm", "<p>new");
    const std::string hard = write("hard.htm", "<p>new");
    std::ofstream(dir / "out" / "plain.TXT") << "old text, longer than the new";
    std::ofstream(dir / "elsewhere.txt") << "old";
    fs::create_symlink(dir / "elsewhere.txt", dir / "out" / "linked.TXT");
    std::ofstream(dir / "out" / "hard.TXT") << "old";
    fs::create_hard_link(dir / "out" / "hard.TXT", dir / "second-name.txt");

    for (const std::string& page : {plain, linked, hard}) EXPECT_TRUE(job.ConvertFile(page).Converted) << page;
    EXPECT_EQ(output("plain.TXT"), "new\r\n");
    EXPECT_TRUE(fs::is_symlink(dir / "out" / "linked.TXT"));
    EXPECT_EQ(output("linked.TXT"), "new\r\n");
    EXPECT_EQ(fs::hard_link_count(dir / "out" / "hard.TXT"), 2u);
    std::ifstream second(dir / "second-name.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(second), {}), "new\r\n");
}

}  // namespace
}  // namespace tarnivel::testing
