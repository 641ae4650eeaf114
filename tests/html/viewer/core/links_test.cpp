/*
 * Checks following links from a loaded page: loading other pages and pictures, and jumping to
 * named anchors within the page. Also checks what stays put when a target cannot be shown, the
 * click event's handled flag, how a base location resolves relative links, and the reporting of
 * hover changes.
 */
#include "viewer_fixture.h"

namespace tarnivel::testing {
namespace {

class LinksTest : public ViewerTest {
protected:
    LinksTest() {
        std::filesystem::create_directories(dir / "sub");
        pageA = write("a.htm", "<title>A</title>" + longPage(60, 40, "sec"));
        pageB = write("sub/b.htm", "<title>B</title>" + longPage(60, 50, "deep"));
        picture = write("sub/pic.GIF", "GIF89a");
        write("sub/notes.txt", "text");
        viewer.SetHistoryMaxCount(6);
        viewer.LoadHtmlFile(pageA);
    }

    void follow(const std::string& url) {
        // FollowHotSpot acts on the link last set as hovered.
        viewer.SetHoverLink(url, "");
        viewer.FollowHotSpot();
    }

    std::string pageA, pageB, picture;
};

TEST_F(LinksTest, LinksLoadPagesAndPicturesOrJumpWithinThePage) {
    struct Case {
        std::string url;
        std::string file;  // empty: the file a.htm stays loaded
        int fileType;
        bool scrolled;  // the view left the top
        size_t history;
    };
    const std::string b = "sub/b.htm";
    // Anchor names match without regard to case. A jump inside the page, even through a.htm#sec,
    // adds one history entry, while a missing anchor or a file that cannot be shown leaves the
    // view and the history alone.
    const Case cases[] = {
        {"#sec", "", HTMLType, true, 2},
        {"#SEC", "", HTMLType, true, 2},
        {"a.htm#sec", "", HTMLType, true, 2},
        {"#missing", "", HTMLType, false, 1},
        {b, pageB, HTMLType, false, 2},
        {b + "#Deep", pageB, HTMLType, true, 2},
        {"./sub/../sub/b.htm", pageB, HTMLType, false, 2},
        {"  " + b + "\t", pageB, HTMLType, false, 2},
        {"file://" + pageB, pageB, HTMLType, false, 2},
        {pageB, pageB, HTMLType, false, 2},
        {"sub/pic.GIF", picture, ImgType, false, 2},
        {"sub/notes.txt", "", HTMLType, false, 1},
        {"sub/nothing", "", HTMLType, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Each case starts from a new viewer, so history counts do not carry over.
        ViewerCore fresh{canvas, clipboard};
        fresh.SetHistoryMaxCount(6);
        fresh.LoadHtmlFile(pageA);
        fresh.SetHoverLink(c.url, "");
        fresh.FollowHotSpot();
        EXPECT_EQ(fresh.LoadedFileName(), c.file.empty() ? pageA : c.file);
        EXPECT_EQ(fresh.LoadedFileType(), c.fileType);
        EXPECT_EQ(fresh.VerticalOffset() > 0, c.scrolled);
        EXPECT_EQ(fresh.HistoryFiles().size(), c.history);
    }
}

TEST_F(LinksTest, AHandledClickDoesNothingMore) {
    std::vector<std::string> clicked;
    viewer.OnHotSpotClick = [&](ViewerCore&, const std::string& src, bool& handled) {
        clicked.push_back(src);
        // Only b.htm is marked handled, so it is not loaded, while #sec still jumps; the event
        // fires for both.
        handled = src == "sub/b.htm";
    };
    follow("sub/b.htm");
    EXPECT_EQ(viewer.LoadedFileName(), pageA);
    follow("#sec");
    EXPECT_GT(viewer.VerticalOffset(), 0);
    EXPECT_EQ(clicked, (std::vector<std::string>{"sub/b.htm", "#sec"}));
}

TEST_F(LinksTest, BaseLocationDecidesWhereRelativeLinksPoint) {
    struct Case {
        std::string base;
        std::string url;
        std::string resolved;
    };
    const std::string d = dir.string();
    // An empty base resolves against the page's folder, and a folder base works the same with or
    // without the file scheme. With the base DosPath, and for c:b.htm, the link comes back as
    // written.
    const Case cases[] = {
        {"", "sub/b.htm", pageB},      {"", "/tmp/../x.htm", "/x.htm"},
        {d + "/sub/", "b.htm", pageB}, {"file://" + d + "/sub/", "b.htm", pageB},
        {"DosPath", "b.htm", "b.htm"}, {"", "c:b.htm", "c:b.htm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base + " " + c.url);
        ViewerCore fresh{canvas, clipboard};
        fresh.LoadHtmlFile(pageA);
        fresh.SetBaseLocation(c.base);
        EXPECT_EQ(fresh.ResolveHotSpotFile(c.url), c.resolved);
    }
}

TEST_F(LinksTest, HoverChangesAreReported) {
    std::vector<std::string> covered;
    viewer.OnHotSpotCovered = [&](ViewerCore&, const std::string& src) { covered.push_back(src); };
    // Repeating a.htm raises no event; moving to an empty link is reported like any other change.
    for (const char* url : {"a.htm", "a.htm", "", "b.htm", ""}) viewer.SetHoverLink(url, "_top");
    EXPECT_EQ(covered, (std::vector<std::string>{"a.htm", "", "b.htm", ""}));
}

}  // namespace
}  // namespace tarnivel::testing
