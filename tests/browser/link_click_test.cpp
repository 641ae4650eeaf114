/*
 * Checks how a clicked link is sorted into one the browser starts itself or one left to the
 * viewer, and how a local link is split into a file and arguments. IsLocalLink decides whether a
 * link belongs to the browser. ClassifyLocalLink resolves the file part through the given callback
 * and picks the kind from the extension. The browser tests then check the fixture's record of
 * started programs, the address box, and the page still loaded. Programs receive their arguments
 * as a list, while sounds and media are opened through the desktop with none.
 */
#include <QLineEdit>
#include <QTest>

#include "browser/links/link_launch.h"
#include "browser_fixture.h"

namespace tarnivel::testing {
namespace {

// One input for IsLocalLink and whether the browser should handle it.
struct LinkCase {
    const char* link;
    bool local;
};

TEST(LinkLaunchTest, OnlyRelativeDriveOrFileLinksAreTheBrowsers) {
    // A link belongs to the browser when it has no colon, when its first colon is the first or
    // second character, or when it contains "file:" in any case.
    const LinkCase cases[] = {
        {"prog.exe", true},
        {"sub/song.MID", true},
        {"c:/sounds/ding.wav", true},   // first ':' is the second character
        {":odd", true},                 // ... or the first
        {"http://host/prog.exe", false},
        {"mailto:someone@host", false},
        {"ftp:x.avi", false},
        {"http://host/File:/tmp/p.exe", true},  // "FILE:" in any case wins
        {"file:///tmp/a.mid", true},
    };
    for (const LinkCase& c : cases) EXPECT_EQ(IsLocalLink(c.link), c.local) << c.link;
}

TEST(LinkLaunchTest, SplitsAtTheFirstBlankOrQuestionMark) {
    std::vector<std::string> resolved;
    // Records each name it is asked to resolve and prefixes /base/, so the tests see both the
    // split and the resolution.
    auto resolve = [&](const std::string& name) {
        resolved.push_back(name);
        return "/base/" + name;
    };
    // The '?' comes first, so "tool.exe" is the file and "-v -q" splits into two arguments.
    LinkLaunch a = ClassifyLocalLink("tool.exe?-v -q", resolve);
    EXPECT_EQ(a.kind, LinkLaunch::Kind::Program);
    EXPECT_EQ(a.file, "/base/tool.exe");
    EXPECT_EQ(a.arguments, (std::vector<std::string>{"-v", "-q"}));

    // A blank comes first: the '?' belongs to the parameters; runs of blanks separate nothing.
    LinkLaunch b = ClassifyLocalLink("Tool.EXE  one?two  three", resolve);
    EXPECT_EQ(b.file, "/base/Tool.EXE");
    EXPECT_EQ(b.arguments, (std::vector<std::string>{"one?two", "three"}));

    // Shell syntax is only text: it reaches the program as arguments, never a shell.
    LinkLaunch c = ClassifyLocalLink("tool.exe?;rm -rf ~ `id`", resolve);
    EXPECT_EQ(c.arguments, (std::vector<std::string>{";rm", "-rf", "~", "`id`"}));

    // Only the file part, never the parameters, reaches the resolver, once per classification.
    EXPECT_EQ(resolved, (std::vector<std::string>{"tool.exe", "Tool.EXE", "tool.exe"}));
}

TEST(LinkLaunchTest, ExtensionDecidesInAnyCase) {
    auto same = [](const std::string& name) { return name; };
    EXPECT_EQ(ClassifyLocalLink("a.wav", same).kind, LinkLaunch::Kind::Sound);
    EXPECT_EQ(ClassifyLocalLink("a.Mid", same).kind, LinkLaunch::Kind::Media);
    EXPECT_EQ(ClassifyLocalLink("a.AVI", same).kind, LinkLaunch::Kind::Media);
    EXPECT_EQ(ClassifyLocalLink("a.exe", same).kind, LinkLaunch::Kind::Program);
    EXPECT_EQ(ClassifyLocalLink("a.htm", same).kind, LinkLaunch::Kind::None);
    // ".exe" inside a folder name does not count, since only the final extension decides, and
    // ".midi" is not ".mid".
    EXPECT_EQ(ClassifyLocalLink("dir.exe/readme", same).kind, LinkLaunch::Kind::None);
    EXPECT_EQ(ClassifyLocalLink("a.midi", same).kind, LinkLaunch::Kind::None);
    // Sounds and media get no parameters.
    EXPECT_TRUE(ClassifyLocalLink("a.wav?loud", same).arguments.empty());
}

using BrowserLinkTest = BrowserTest;

TEST_F(BrowserLinkTest, ClickOnProgramLinkStartsTheResolvedProgramWithItsArguments) {
    // This test clicks at a point in the window, so the window has to be shown and exposed first.
    browser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser));
    core().LoadHtmlFile(write("links.htm", "<html><body><a href=\"bin/run.exe?--page 2\">"
                                           "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX</a></body></html>"));
    clickOn(panelPointOf(4));
    QApplication::processEvents();

    // There is one program start, not through the desktop. The file is resolved against the page's
    // folder, and the parameters are split at blanks.
    ASSERT_EQ(started.size(), 1u);
    EXPECT_FALSE(started[0].desktop);
    EXPECT_EQ(started[0].program, QString::fromStdString((dir / "bin/run.exe").string()));
    EXPECT_EQ(started[0].arguments, (QStringList{"--page", "2"}));
    // The address box shows the link as written, parameters included.
    EXPECT_EQ(browser.Edit1()->text(), "bin/run.exe?--page 2");
    // The viewer was told the click is handled: it stays on the page.
    EXPECT_EQ(core().LoadedFileName(), (dir / "links.htm").string());
}

TEST_F(BrowserLinkTest, MediaLinksOpenWithTheDesktopInAnyCase) {
    core().LoadHtmlFile(write("page.htm", "<p>x</p>"));
    // Each of these links is opened through the desktop. A relative path is resolved against the
    // page folder, a drive path is passed unchanged, and the "?ignored" part of the sound link is
    // dropped.
    clickLink("music/Tune.MID");
    clickLink("c:/clips/a.avi");
    clickLink("ding.Wav?ignored");
    ASSERT_EQ(started.size(), 3u);
    EXPECT_TRUE(started[0].desktop);
    EXPECT_EQ(started[0].program, QString::fromStdString((dir / "music/Tune.MID").string()));
    EXPECT_TRUE(started[1].desktop);
    EXPECT_EQ(started[1].program, "c:/clips/a.avi");
    EXPECT_TRUE(started[2].desktop);
    EXPECT_EQ(started[2].program, QString::fromStdString((dir / "ding.Wav").string()));
    EXPECT_TRUE(started[2].arguments.isEmpty());
}

TEST_F(BrowserLinkTest, WebAndMailAddressesAreLeftToTheViewerUnlessTheyHoldFile) {
    const std::string here = write("page.htm", "<p>x</p>");
    core().LoadHtmlFile(here);
    // Web and mail links start nothing. The address box still shows the last link clicked, and the
    // page stays loaded.
    clickLink("http://example.com/setup.exe?x");
    clickLink("mailto:someone@example.com");
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(browser.Edit1()->text(), "mailto:someone@example.com");
    EXPECT_EQ(core().LoadedFileName(), here);

    // A file: link belongs to the browser even with an absolute path: the prefix is stripped, and
    // the argument follows.
    clickLink("File:///opt/tools/viewer.exe?a");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].program, "/opt/tools/viewer.exe");
    EXPECT_EQ(started[0].arguments, QStringList{"a"});
}

TEST_F(BrowserLinkTest, PageLinksAreFollowedByTheViewerAndShownInTheAddressBox) {
    core().LoadHtmlFile(write("one.htm", page("One", "<a href=two.htm>two</a>")));
    const std::string two = write("two.htm", page("Two", "<p>second</p>"));
    // A link to another page starts nothing; the viewer loads two.htm, and the caption follows its
    // title.
    clickLink("two.htm");
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(core().LoadedFileName(), two);
    EXPECT_EQ(browser.Edit1()->text(), "two.htm");
    EXPECT_EQ(browser.windowTitle(), "Two");
}

TEST_F(BrowserLinkTest, LinksOfAUtf8PageShowInTheAddressBoxAsWritten) {
    core().LoadHtmlFile(write("one.htm", page("One \xE2\x86\x92", "<a href=\"caf\xC3\xA9.htm\">next</a>")));
    const std::string next = write("caf\xC3\xA9.htm", page("Caf\xC3\xA9", "<p>second</p>"));
    // The link and the title are UTF-8 bytes. The address box and the caption show them as
    // characters, and the file with that name is the one loaded.
    clickLink("caf\xC3\xA9.htm");
    EXPECT_EQ(core().LoadedFileName(), next);
    EXPECT_EQ(browser.Edit1()->text(), QStringLiteral("café.htm"));
    EXPECT_EQ(browser.windowTitle(), QStringLiteral("Café"));
}

}  // namespace
}  // namespace tarnivel::testing
