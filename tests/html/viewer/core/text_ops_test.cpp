/*
 * Tests the viewer core's text operations on the fixed-metrics canvas: copying the selection to
 * the memory clipboard, selecting all, repeated search, and form submissions routed through the
 * document host. Each test loads a page written into the fixture's scratch directory, drives the
 * viewer, then checks the clipboard, the selection bounds or what the callbacks recorded. Copying
 * and searching both work from the view's SelFrom/SelTo, so some tests set those fields directly
 * to reach edge cases.
 */
#include "viewer_fixture.h"

namespace tarnivel::testing {
namespace {

TEST_F(ViewerTest, ConversionViewerCopiesOneWordPerLine) {
    viewer.SetBounds(57, 49);
    viewer.LoadHtmlFile(write("words.htm", "<p>alpha be gamma</p>"));
    viewer.SelectAllText();
    viewer.CopySelection();
    // Every word on a line of its own: the text is 21 pixels wide.
    std::vector<std::string> words;
    std::string text = clipboard.text();
    // Splits the clipboard text at CRLF line ends and drops any trailing piece without one. Each
    // non-blank line gives its text up to its first space, so padding after a word is ignored.
    for (size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        const std::string line = text.substr(start, end - start);
        if (line.find_first_not_of(' ') != std::string::npos) words.push_back(line.substr(0, line.find(' ')));
    }
    EXPECT_EQ(words, (std::vector<std::string>{"alpha", "be", "gamma"})) << text;
    // The reported selection length must equal the copied byte count, line breaks included.
    EXPECT_EQ(viewer.SelectionLength(), static_cast<int>(clipboard.text().size()));
}

TEST_F(ViewerTest, CopyNeedsASelection) {
    viewer.LoadHtmlFile(write("p.htm", "<p>some text</p>"));
    clipboard.setText("before");
    // Reset after seeding the clipboard, so the count reflects only the copies below.
    clipboard.writes = 0;
    struct Case {
        int from, to;
    };
    // An empty range, a reversed range (4 to 2) and the -1 no-selection pair must each copy
    // nothing and report length 0.
    for (const Case c : {Case{0, 0}, Case{4, 2}, Case{-1, -1}}) {
        viewer.Document().View().SelFrom = c.from;
        viewer.Document().View().SelTo = c.to;
        viewer.CopySelection();
        EXPECT_EQ(viewer.SelectionLength(), 0);
    }
    EXPECT_EQ(clipboard.text(), "before");
    EXPECT_EQ(clipboard.writes, 0);

    // Positions are document-wide, so offsets start from the first text section's FirstPos.
    // [start+1, start+7) covers bytes 1 to 6 of "some text", which is "ome te".
    const int start = firstText()->FirstPos;
    viewer.Document().View().SelFrom = start + 1;
    viewer.Document().View().SelTo = start + 7;
    viewer.CopySelection();
    EXPECT_EQ(clipboard.text(), "ome te");
    EXPECT_EQ(viewer.SelectionLength(), 6);
}

TEST_F(ViewerTest, CopyOfALongSelectionKeepsItsEnd) {
    std::string page;
    // 2000 paragraphs push the copy past the 32499 bytes asserted below. A distinct last paragraph
    // is appended to show the end is not cut off.
    for (int i = 0; i < 2000; ++i) page += "<p>paragraph " + std::to_string(i) + " of the long page</p>";
    viewer.LoadHtmlFile(write("long.htm", page + "<p>last words</p>"));
    viewer.SelectAllText();
    viewer.CopySelection();
    const std::string copied = clipboard.text();
    ASSERT_GT(copied.size(), 32499u);
    // The clipboard must hold exactly what SelectedText extracts from the document.
    EXPECT_EQ(copied, SelectedText(viewer.Document()));
    EXPECT_NE(copied.find("last words"), std::string::npos);
    EXPECT_EQ(viewer.SelectionLength(), static_cast<int>(copied.size()));
}

TEST_F(ViewerTest, SelectAllCoversTheWholeTextUnlessSelectionIsOff) {
    viewer.SelectAllText();
    // Checked before any page is loaded.
    EXPECT_EQ(viewer.Document().View().SelTo, 0) << "an empty document selects nothing";
    viewer.LoadHtmlFile(write("p.htm", "<p>one</p><p>two three</p>"));
    viewer.SelectAllText();
    EXPECT_EQ(viewer.Document().View().SelFrom, 0);
    EXPECT_EQ(viewer.Document().View().SelTo, viewer.Document().TextLength());
    EXPECT_GT(viewer.Document().TextLength(), 0);

    // Turning selection off clears the range to -1 at once, and a later select-all then selects
    // nothing.
    viewer.SetNoSelect(true);
    EXPECT_EQ(viewer.Document().View().SelFrom, -1);
    EXPECT_EQ(viewer.Document().View().SelTo, -1);
    viewer.SelectAllText();
    EXPECT_EQ(viewer.SelectionLength(), 0);
}

TEST_F(ViewerTest, RepeatedSearchWalksEveryMatchThenFails) {
    viewer.LoadHtmlFile(write("s.htm", "<p>Cat cat</p><p>concat CAT</p>"));
    struct Case {
        bool matchCase;
        std::vector<std::string> found;  // the selected bytes, in order
    };
    // Without case matching, "Cat", "cat", the "cat" inside "concat" and "CAT" all match. With it,
    // only the lowercase "cat" and the one in "concat" match.
    const Case cases[] = {
        {false, {"Cat", "cat", "cat", "CAT"}},
        {true, {"cat", "cat"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.matchCase);
        // Each case restarts at position 0. A successful search selects the match and moves the
        // caret to its end, so the next search starts after it.
        viewer.SetCaretPosition(0);
        std::vector<std::string> found;
        while (viewer.SearchText("cat", c.matchCase)) {
            found.push_back(documentBytes(viewer.Document().View().SelFrom, viewer.Document().View().SelTo));
            EXPECT_EQ(viewer.CaretPosition(), viewer.Document().View().SelTo);
            // Ends the loop if the search keeps succeeding.
            ASSERT_LT(found.size(), 10u);
        }
        EXPECT_EQ(found, c.found);
        // A failed search leaves the last match selected.
        EXPECT_EQ(documentBytes(viewer.Document().View().SelFrom, viewer.Document().View().SelTo), c.found.back());
    }
    // An empty pattern is not found.
    EXPECT_FALSE(viewer.SearchText("", false));
}

TEST_F(ViewerTest, SearchBringsAMatchBelowTheViewToItsMiddle) {
    viewer.LoadHtmlFile(write("long.htm", longPage(80)));
    const int panel = viewer.Arrangement().PanelHeight;
    // "p3" is near the top and already visible. "p70" lies below the panel, so the search scrolls
    // until that line's top is half a panel below the view's top. For example, a line top of 1120
    // with a 400-pixel panel gives an offset of 920.
    ASSERT_TRUE(viewer.SearchText("p3", true));
    EXPECT_EQ(viewer.VerticalOffset(), 0) << "a match in view does not scroll";
    ASSERT_TRUE(viewer.SearchText("p70", true));
    int x = 0, lineTop = 0;
    ASSERT_TRUE(viewer.Document().PointOfPosition(canvas, viewer.Document().View().SelFrom, x, lineTop));
    EXPECT_EQ(viewer.VerticalOffset(), lineTop - panel / 2);
}

TEST_F(ViewerTest, FormsSubmitOnlyWithAHandlerAndAfterTheEvent) {
    struct CountingWindow : ViewerEvents {
        int posted = 0;
        void SubmissionPosted() override { ++posted; }
    } window;
    viewer.SetEvents(&window);
    // Holds a reference so later checks read the counter's current value.
    const int& posted = window.posted;
    // What the document's forms see of the viewer.
    DocumentHost& host = viewer.Document().Host();
    std::vector<std::string> seen;
    EXPECT_FALSE(host.TakesSubmissions());

    viewer.SetOnFormSubmit(
        [&](ViewerCore&, const std::string& action, const std::string& method, std::vector<std::string>& results) {
            seen.push_back(action + " " + method + " " + (results.empty() ? "" : results.front()));
        });
    ASSERT_TRUE(host.TakesSubmissions());
    // Each submission notifies the events object and is queued. The handler runs only when
    // DeliverPostedSubmissions drains the queue, in submission order.
    host.SubmitForm("/first", "GET", {"a=1"});
    host.SubmitForm("/second", "POST", {"b=2"});
    EXPECT_TRUE(seen.empty()) << "raised only once the current event is over";
    EXPECT_EQ(posted, 2);
    viewer.DeliverPostedSubmissions();
    EXPECT_EQ(seen, (std::vector<std::string>{"/first GET a=1", "/second POST b=2"}));
    // A second delivery finds the queue empty, so nothing repeats.
    viewer.DeliverPostedSubmissions();
    EXPECT_EQ(seen.size(), 2u);

    viewer.SetOnFormSubmit(nullptr);
    EXPECT_FALSE(host.TakesSubmissions());
    // With the handler cleared, a submission is neither queued nor posted.
    viewer.SubmitForm("/late", "GET", {});
    EXPECT_EQ(posted, 2);
    // Detaches the local window before it goes out of scope.
    viewer.SetEvents(nullptr);
}

}  // namespace
}  // namespace tarnivel::testing
