/*
 * Checks the browser's history: the history menu items, the Back and Forward buttons, the captions
 * built by HistoryCaption, and the enabling of commands while the viewer is busy. Pages are loaded
 * straight through the viewer core, and each load must add an entry that the menu, the buttons and
 * the window caption all follow. Menu items are read newest first by index; the entry being shown
 * is checked, and each item's data holds its index. Captions join the file name and the page title
 * with two dashes and stop at 80 characters. Each entry keeps the encoding of its own page.
 */
#include <QAction>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include "browser/window/history_caption.h"
#include "browser_fixture.h"

namespace tarnivel::testing {
namespace {

using BrowserHistoryTest = BrowserTest;

TEST_F(BrowserHistoryTest, SevenLoadsShowSixItemsNewestFirst) {
    std::vector<std::string> files;
    // Seven loads go into six slots, so the oldest, p1.htm, falls out.
    for (int i = 1; i <= 7; ++i) {
        files.push_back(write("p" + std::to_string(i) + ".htm", page("Page " + std::to_string(i), "<p>x</p>")));
        core().LoadHtmlFile(files.back());
    }
    EXPECT_TRUE(browser.HistoryMenu()->menuAction()->isVisible());
    for (int i = 0; i < TForm1::HistoryItemCount; ++i) {
        QAction* item = browser.HistoryItem(i);
        ASSERT_TRUE(item->isVisible()) << i;
        // Item 0 is the newest (page 7); the first page has dropped out.
        const std::string& file = files[static_cast<size_t>(6 - i)];
        // The expected caption is cut to 80 characters, as the history caption is.
        EXPECT_EQ(item->text(), QString::fromStdString(file + "--Page " + std::to_string(7 - i)).left(80)) << i;
        EXPECT_EQ(item->isChecked(), i == 0) << i;
        // Each item's data is its index in the menu.
        EXPECT_EQ(item->data().toInt(), i);
    }
    // On the newest page, Forward is off and Back is on.
    EXPECT_FALSE(browser.FwdButton()->isEnabled());
    EXPECT_TRUE(browser.BackButton()->isEnabled());
    EXPECT_EQ(browser.windowTitle(), "Page 7");
}

TEST_F(BrowserHistoryTest, ButtonsAndItemsMoveThroughTheHistory) {
    const std::string a = write("a.htm", page("A", "<p>a</p>"));
    const std::string b = write("b.htm", page("B", "<p>b</p>"));
    const std::string c = write("c.htm", page("C", "<p>c</p>"));
    // The history menu stays hidden until something has been loaded.
    EXPECT_FALSE(browser.HistoryMenu()->menuAction()->isVisible());
    for (const std::string& f : {a, b, c}) core().LoadHtmlFile(f);
    // Three loads fill only slots 0 to 2.
    EXPECT_FALSE(browser.HistoryItem(3)->isVisible());

    // Back moves one entry older: the check moves to item 1, and Forward becomes usable.
    QTest::mouseClick(browser.BackButton(), Qt::LeftButton);
    EXPECT_EQ(core().LoadedFileName(), b);
    EXPECT_EQ(browser.windowTitle(), "B");
    EXPECT_TRUE(browser.FwdButton()->isEnabled());
    EXPECT_TRUE(browser.HistoryItem(1)->isChecked());
    EXPECT_FALSE(browser.HistoryItem(0)->isChecked());

    // Item 2 is the oldest entry, so after jumping there Back is off.
    browser.HistoryItem(2)->trigger();
    EXPECT_EQ(core().LoadedFileName(), a);
    EXPECT_FALSE(browser.BackButton()->isEnabled());

    // The entry already shown keeps its check when clicked again.
    browser.HistoryItem(2)->trigger();
    EXPECT_TRUE(browser.HistoryItem(2)->isChecked());

    // Forward from the oldest entry goes one entry newer, to b.
    QTest::mouseClick(browser.FwdButton(), Qt::LeftButton);
    EXPECT_EQ(core().LoadedFileName(), b);
    EXPECT_EQ(browser.windowTitle(), "B");
}

TEST_F(BrowserHistoryTest, CaptionWithLongTitleIsCutToEightyCharacters) {
    // With a 100-character title, the path, "--" and the title are cut to 80 characters. The
    // startsWith check therefore needs the file path to be at most 75 characters, leaving room for
    // three Ts.
    const std::string title(100, 'T');
    const std::string file = write("long.htm", page(title, "<p>x</p>"));
    core().LoadHtmlFile(file);
    const QString caption = browser.HistoryItem(0)->text();
    EXPECT_EQ(caption.size(), 80);
    EXPECT_TRUE(caption.startsWith(QString::fromStdString(file) + "--TTT"));
}

TEST(HistoryCaptionTest, NameAloneOrNameTitleAndCut) {
    // With an empty title only the name is shown, without dashes.
    EXPECT_EQ(HistoryCaption("/a/b.htm", "", PageEncoding::CodePage936), "/a/b.htm");
    EXPECT_EQ(HistoryCaption("/a/b.htm", "Title", PageEncoding::CodePage936), "/a/b.htm--Title");
    // A 95-character name is cut to 80 characters, with or without a title.
    const std::string longName = "/" + std::string(90, 'n') + ".htm";
    EXPECT_EQ(HistoryCaption(longName, "", PageEncoding::CodePage936), QString::fromStdString(longName).left(80));
    // A name of 80 characters or more leaves no room for the title.
    EXPECT_EQ(HistoryCaption(longName, "Title", PageEncoding::CodePage936), QString::fromStdString(longName).left(80));
    // Titles are document text: GB2312 bytes.
    EXPECT_EQ(HistoryCaption("/x.htm", "\xD6\xD0\xCE\xC4", PageEncoding::CodePage936), QStringLiteral("/x.htm--中文"));
    // The encoding argument decides how the title bytes are read; both lines expect the same quote
    // character from different bytes.
    EXPECT_EQ(HistoryCaption("/x.htm", "Don\xE2\x80\x99t", PageEncoding::Utf8), QStringLiteral("/x.htm--Don\u2019t"));
    EXPECT_EQ(HistoryCaption("/x.htm", "Don\x92t", PageEncoding::Windows1252), QStringLiteral("/x.htm--Don\u2019t"));
}

// Each entry keeps its own page's encoding: the captions and the window title read right
// whichever page is shown.
TEST_F(BrowserHistoryTest, CaptionsAndTitlesReadEachPageInItsOwnEncoding) {
    const std::string utf8 = write("utf8.htm", page("Don\xE2\x80\x99t \xE4\xB8\xAD\xE6\x96\x87", "<p>x</p>"));
    const std::string western =
        write("western.htm", "<meta http-equiv=Content-Type content=\"text/html; charset=iso-8859-1\">" +
                                 page("Caf\xE9 \x93quoted\x94", "<p>x</p>"));
    const std::string gbk = write("gbk.htm", page("\xD6\xD0\xCE\xC4", "<p>x</p>"));
    // The pages are loaded oldest to newest, so the menu lists gbk, western and utf8 from item 0.
    for (const std::string& f : {utf8, western, gbk}) core().LoadHtmlFile(f);
    const QString titles[] = {QStringLiteral("中文"), QStringLiteral("Café \u201Cquoted\u201D"),
                              QStringLiteral("Don\u2019t 中文")};
    const std::string files[] = {gbk, western, utf8};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(browser.HistoryItem(i)->text(), QString::fromStdString(files[i]) + "--" + titles[i]) << i;
    EXPECT_EQ(browser.windowTitle(), titles[0]);
    // Back shows the western page read with its own charset, not with the encoding of the page
    // loaded last.
    QTest::mouseClick(browser.BackButton(), Qt::LeftButton);
    EXPECT_EQ(browser.windowTitle(), titles[1]);
    browser.HistoryItem(2)->trigger();
    EXPECT_EQ(browser.windowTitle(), titles[2]);
    // After moving around, the captions are still the same, not rebuilt with another page's
    // encoding.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(browser.HistoryItem(i)->text(), QString::fromStdString(files[i]) + "--" + titles[i]) << i;
}

TEST_F(BrowserHistoryTest, ProcessingDisablesCommandsUntilTheLoadEnds) {
    std::vector<bool> printEnabledDuring;
    // The browser's own handler is kept and called first, so the sample taken when processing
    // starts sees the state that handler has just set.
    const auto report = core().OnProcessing;
    core().OnProcessing = [&](ViewerCore& sender, bool on) {
        report(sender, on);
        if (on) printEnabledDuring.push_back(browser.OpenAction()->isEnabled() || browser.ReloadButton()->isEnabled() ||
                                             browser.FindAction()->isEnabled() || browser.SelectAllAction()->isEnabled());
    };
    // Before any load, these commands are already off.
    EXPECT_FALSE(browser.FindAction()->isEnabled());
    EXPECT_FALSE(browser.SelectAllAction()->isEnabled());
    EXPECT_FALSE(browser.ReloadButton()->isEnabled());
    core().LoadHtmlFile(write("a.htm", page("A", "<p>a</p>")));
    // At least one processing start must have been seen, or the loop below checks nothing.
    ASSERT_FALSE(printEnabledDuring.empty());
    for (bool enabled : printEnabledDuring) EXPECT_FALSE(enabled);
    // After the load ends, all four are enabled again.
    EXPECT_TRUE(browser.OpenAction()->isEnabled());
    EXPECT_TRUE(browser.ReloadButton()->isEnabled());
    EXPECT_TRUE(browser.FindAction()->isEnabled());
    EXPECT_TRUE(browser.SelectAllAction()->isEnabled());
}

}  // namespace
}  // namespace tarnivel::testing
