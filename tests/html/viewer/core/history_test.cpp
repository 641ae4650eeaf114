/*
 * Checks the viewer's history: newest entry at index 0, capped by SetHistoryMaxCount, and cut
 * above the current position by a new load. Moving the position back to an entry restores its page
 * and its scroll offset. The tests read the fixture's historyChanges as the number of change
 * events raised.
 */
#include "viewer_fixture.h"

namespace tarnivel::testing {
namespace {

class HistoryTest : public ViewerTest {
protected:
    // Files f0 ... f(n-1), each titled with its name, loaded in order.
    std::vector<std::string> loadPages(int n) {
        std::vector<std::string> files;
        for (int i = 0; i < n; ++i) {
            const std::string name = "f" + std::to_string(i);
            // The titles let tests match HistoryTitles against load order.
            files.push_back(write(name + ".htm", "<title>" + name + "</title>" + longPage(40)));
            viewer.LoadHtmlFile(files.back());
        }
        return files;
    }
};

TEST_F(HistoryTest, SevenLoadsKeepTheSixNewest) {
    viewer.SetHistoryMaxCount(6);
    const auto files = loadPages(7);
    ASSERT_EQ(viewer.HistoryFiles().size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        // Entry i holds file 6 - i: f6 is newest and f0 has fallen off.
        EXPECT_EQ(viewer.HistoryFiles()[i], files[6 - i]);
        EXPECT_EQ(viewer.HistoryTitles()[i], "f" + std::to_string(6 - i));
    }
    EXPECT_EQ(viewer.HistoryPosition(), 0);
    // One change per load, including the load that dropped f0.
    EXPECT_EQ(historyChanges, 7);
}

TEST_F(HistoryTest, GoingBackThenLoadingDropsTheNewerEntries) {
    viewer.SetHistoryMaxCount(6);
    const auto files = loadPages(6);  // history: f5 f4 f3 f2 f1 f0
    // Position 2 in f5 f4 f3 ... is f3, which gets loaded again.
    viewer.SetHistoryPosition(2);
    EXPECT_EQ(viewer.LoadedFileName(), files[3]);
    EXPECT_EQ(viewer.PageTitle(), "f3");
    EXPECT_EQ(viewer.HistoryPosition(), 2);

    const std::string fresh = write("fresh.htm", "<title>fresh</title><p>x</p>");
    viewer.LoadHtmlFile(fresh);
    // The load removed f5 and f4, the entries newer than the position, and put fresh in front.
    EXPECT_EQ(viewer.HistoryFiles(), (std::vector<std::string>{fresh, files[3], files[2], files[1], files[0]}));
    EXPECT_EQ(viewer.HistoryPosition(), 0);

    // Each entry keeps where its page was left.
    viewer.SetHistoryPosition(1);
    viewer.SetVerticalOffset(64);
    viewer.SetHistoryPosition(2);
    viewer.SetHistoryPosition(1);
    EXPECT_EQ(viewer.LoadedFileName(), files[3]);
    EXPECT_EQ(viewer.VerticalOffset(), 64);
}

TEST_F(HistoryTest, PositionChangesOutsideTheListOrToTheSameEntryAreIgnored) {
    viewer.SetHistoryMaxCount(6);
    loadPages(3);
    const int changes = historyChanges;
    // -1, 3 and 100 lie outside the three entries, and 0 is already current.
    for (int index : {-1, 0, 3, 100}) viewer.SetHistoryPosition(index);
    EXPECT_EQ(viewer.HistoryPosition(), 0);
    EXPECT_EQ(historyChanges, changes);
}

TEST_F(HistoryTest, NoHistoryWithoutACount) {
    loadPages(3);
    EXPECT_TRUE(viewer.HistoryFiles().empty());
    EXPECT_EQ(historyChanges, 0);
}

TEST_F(HistoryTest, SmallerCountEmptiesTheHistory) {
    struct Case {
        int count;
        size_t entriesAfter;
        int changesRaised;
    };
    // Counts of 6, 8 or -1 leave the three entries and raise no event; 2, below the entry count,
    // empties the history and raises one.
    const Case cases[] = {{6, 3, 0}, {8, 3, 0}, {-1, 3, 0}, {2, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // Each case gets a new viewer, and the handler is set after the loads so only the count
        // change is counted.
        ViewerCore fresh{canvas, clipboard};
        int changes = 0;
        fresh.SetHistoryMaxCount(6);
        for (int i = 0; i < 3; ++i) fresh.LoadHtmlFile(write("h" + std::to_string(i) + ".htm", "<p>x</p>"));
        fresh.OnHistoryChange = [&](ViewerCore&) { ++changes; };
        fresh.SetHistoryMaxCount(c.count);
        EXPECT_EQ(fresh.HistoryFiles().size(), c.entriesAfter);
        EXPECT_EQ(changes, c.changesRaised);
    }
}

TEST_F(HistoryTest, AFileAndItsPictureAreDifferentEntries) {
    viewer.SetHistoryMaxCount(6);
    const std::string file = write("pic.gif", "GIF89a");
    viewer.LoadHtmlFile(file);
    viewer.LoadPictureFile(file);
    ASSERT_EQ(viewer.HistoryFiles().size(), 2u);
    // Entry 1 is the older HTML load of the same file.
    viewer.SetHistoryPosition(1);
    EXPECT_EQ(viewer.LoadedFileType(), HTMLType);
}

}  // namespace
}  // namespace tarnivel::testing
