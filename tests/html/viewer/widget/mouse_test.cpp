/*
 * Tests mouse handling in the viewer widget. The cases are: a first click that only focuses, drag
 * selection and how it turns round its anchor, auto-scroll when a drag leaves the view,
 * double-click word selection, the hand cursor and hover callbacks over links, link clicks that
 * scroll or do nothing, a click handler that takes over, and copying a selection to the clipboard.
 * textHolding and positionOf find a byte string in the document's text sections and turn it into a
 * document position. The fixture's pointOf maps that position to a panel point, so each test aims
 * at text rather than at pixel coordinates.
 */
#include <QClipboard>
#include <QGuiApplication>

#include "html/document/text/text_section.h"
#include "viewer_widget_fixture.h"

namespace tarnivel::testing {
namespace {

// Returns the first text section whose first PosCount bytes contain the string, or nullptr;
// sections of other types fail the dynamic_cast and are skipped.
const TSection* textHolding(const TSectionList& document, std::string_view bytes) {
    for (const auto& section : document.Sections)
        if (const auto* text = dynamic_cast<const TSection*>(section.get());
            text && std::string_view(text->TextBytes.data(), static_cast<size_t>(text->PosCount)).find(bytes) !=
                        std::string_view::npos)
            return text;
    return nullptr;
}

int positionOf(const TSectionList& document, std::string_view bytes) {
    const TSection* text = textHolding(document, bytes);
    // A miss is recorded as a test failure but does not abort the test, so -1 is returned to the
    // caller.
    EXPECT_NE(text, nullptr) << bytes;
    if (!text) return -1;
    // The section's FirstPos plus the byte offset inside it; for example, a section starting at 3
    // with the match 5 bytes in gives 8.
    return text->FirstPos + static_cast<int>(std::string_view(text->TextBytes.data(), text->PosCount).find(bytes));
}

TEST_F(ViewerWidgetTest, FirstClickOnAnUnfocusedViewerOnlyFocusesIt) {
    load("p.htm", "<p>some words to select here</p>");
    const TSectionList& document = viewer->core().Document();
    const int from = positionOf(document, "words");
    ASSERT_FALSE(viewer->hasFocus());
    // The viewer has no focus yet, so this press and drag only give it focus.
    press(pointOf(from));
    drag(pointOf(from + 8));
    release(pointOf(from + 8));
    EXPECT_TRUE(viewer->hasFocus());
    // SelFrom not below SelTo means the selection is empty.
    EXPECT_GE(document.View().SelFrom, document.View().SelTo) << "no selection from the first press";

    press(pointOf(from, 1));
    drag(pointOf(from + 8, 1));
    release(pointOf(from + 8, 1));
    // With focus, the same drag selects the 8 bytes from "words" and leaves the caret at the end
    // of the drag.
    EXPECT_EQ(document.View().SelFrom, from);
    EXPECT_EQ(document.View().SelTo, from + 8);
    EXPECT_EQ(viewer->core().CaretPosition(), from + 8);

    // Dragging back over the anchor turns the selection round it.
    press(pointOf(from + 8, 1));
    // The press at from+8 becomes the anchor, so dragging back to from+2 gives the range from+2 to
    // from+8.
    drag(pointOf(from + 2, 1));
    release(pointOf(from + 2, 1));
    EXPECT_EQ(document.View().SelFrom, from + 2);
    EXPECT_EQ(document.View().SelTo, from + 8);
}

// One paragraph of short lines with no gaps between them, so every row of the view is on text.
std::string linesPage(int count) {
    std::string page = "<p>";
    for (int i = 0; i < count; ++i) page += "line " + std::to_string(i) + "<br>";
    return page + "</p>";
}

TEST_F(ViewerWidgetTest, DragAboveTheViewerScrollsOneOrEightLinesAStep) {
    load("long.htm", linesPage(300));
    focusViewer();
    struct Case {
        int y;
        int step;
    };
    // A pointer 20 pixels above the view scrolls 128 pixels a step (eight 16-pixel lines); at 5
    // pixels above, or on the top edge, it scrolls 16 (one line).
    for (const Case c : {Case{-20, -128}, Case{-5, -16}, Case{0, -16}}) {
        // Starting at 1600 leaves room to scroll up for several steps.
        viewer->SetVerticalOffset(1600);
        const int start = viewer->VerticalOffset();
        press(textPointFrom(40));
        drag(QPoint(20, c.y));
        std::vector<int> offsets{start};
        // Each distinct offset is recorded until two steps have happened (three entries counting
        // the start), so both steps can be compared with the expected step.
        EXPECT_TRUE(waitFor([&] {
            if (viewer->VerticalOffset() != offsets.back()) offsets.push_back(viewer->VerticalOffset());
            return offsets.size() >= 3;
        })) << "y " << c.y;
        release(QPoint(20, c.y));
        ASSERT_GE(offsets.size(), 3u);
        EXPECT_EQ(offsets[1] - offsets[0], c.step) << "y " << c.y;
        EXPECT_EQ(offsets[2] - offsets[1], c.step) << "y " << c.y;
        // The selection follows to the top of the view.
        EXPECT_LT(viewer->core().Document().View().SelFrom, viewer->core().Document().View().SelTo);
        const int after = viewer->VerticalOffset();
        // If the offset has not changed after a further 250 ms, the scroll timer has stopped.
        QTest::qWait(250);
        EXPECT_EQ(viewer->VerticalOffset(), after) << "the release stops the scrolling";
    }
}

TEST_F(ViewerWidgetTest, DragBelowTheViewerScrollsDown) {
    load("long.htm", linesPage(300));
    focusViewer();
    press(textPointFrom(40));
    drag(QPoint(20, viewer->height() + 40));
    // The page has just loaded, so the offsets are recorded from 0.
    std::vector<int> offsets{0};
    EXPECT_TRUE(waitFor([&] {
        if (viewer->VerticalOffset() != offsets.back()) offsets.push_back(viewer->VerticalOffset());
        return offsets.size() >= 2;
    }));
    release(QPoint(20, viewer->height() + 40));
    ASSERT_GE(offsets.size(), 2u);
    // Forty pixels below the view gives the larger step: 128 pixels, or eight lines.
    EXPECT_EQ(offsets[1], 128);
    EXPECT_LT(viewer->core().Document().View().SelFrom, viewer->core().Document().View().SelTo);
}

TEST_F(ViewerWidgetTest, DoubleClickSelectsAsciiWordsOnly) {
    // "中文" in GB2312.
    load("words.htm", "<p>abc123 def<br>xyz</p><p>x \xD6\xD0\xCE\xC4 y</p>");
    focusViewer();
    const TSectionList& document = viewer->core().Document();
    const int word = positionOf(document, "abc123");
    // A double-click two bytes into "abc123" selects the whole 6-byte run of letters and digits,
    // which stops at the space.
    doubleClick(pointOf(word + 2));
    EXPECT_EQ(document.View().SelFrom, word);
    EXPECT_EQ(document.View().SelTo, word + 6);

    // Past the end of the line the caret falls on the next line: nothing is selected.
    click(pointOf(word));
    const QPoint lineEnd = pointOf(word + 9, 3);
    doubleClick(QPoint(panel()->width() - 20, lineEnd.y()));
    EXPECT_GE(document.View().SelFrom, document.View().SelTo) << "a double-click beyond the line's end";

    const int chinese = positionOf(document, "\xD6\xD0");
    click(pointOf(chinese));
    doubleClick(pointOf(chinese, 4));
    EXPECT_GE(document.View().SelFrom, document.View().SelTo) << "Chinese text is not selected by a double-click";
    // The caret still moves to the clicked characters even though nothing is selected.
    EXPECT_EQ(viewer->core().CaretPosition(), chinese);
}

TEST_F(ViewerWidgetTest, PointingHandAndHoverEventsOverLinks) {
    load("links.htm", "<p>plain text <a href=\"other.htm\" target=\"side\">a link</a> after</p>");
    std::vector<std::string> covered;
    viewer->core().OnHotSpotCovered = [&](ViewerCore&, const std::string& src) { covered.push_back(src); };
    const TSectionList& document = viewer->core().Document();
    hover(pointOf(positionOf(document, "plain")));
    EXPECT_EQ(panel()->cursor().shape(), Qt::IBeamCursor);
    hover(pointOf(positionOf(document, "a link") + 2));
    EXPECT_TRUE(IsHandCursor(panel()->cursor()));
    EXPECT_EQ(viewer->core().HoverUrl(), "other.htm");
    EXPECT_EQ(viewer->core().HoverTarget(), "side");
    // Moving inside the same link does not fire OnHotSpotCovered again; leaving the link fires it
    // once with an empty string, so there are exactly two calls.
    hover(pointOf(positionOf(document, "link") + 1));
    hover(pointOf(positionOf(document, "after")));
    EXPECT_EQ(panel()->cursor().shape(), Qt::IBeamCursor);
    EXPECT_EQ(covered, (std::vector<std::string>{"other.htm", ""}));
}

TEST_F(ViewerWidgetTest, AnchorLinkScrollsAndAddsHistoryTextLinkDoesNothing) {
    write("notes.txt", "some notes\n");
    viewer->core().SetHistoryMaxCount(5);
    load("page.htm", longPage(5, "<p><a href=\"#far\">to the end</a> <a href=\"notes.txt\">notes</a></p>",
                              paragraphs(60) + "<p><a name=\"far\">far away</a></p>"));
    int historyChanges = 0;
    viewer->core().OnHistoryChange = [&](ViewerCore&) { ++historyChanges; };
    const std::size_t entries = viewer->core().HistoryFiles().size();
    const std::string file = viewer->core().LoadedFileName();
    const TSectionList& document = viewer->core().Document();

    // Clicking the .txt link neither loads, scrolls nor adds a history entry.
    click(pointOf(positionOf(document, "notes") + 1));
    EXPECT_EQ(viewer->core().LoadedFileName(), file);
    EXPECT_EQ(viewer->VerticalOffset(), 0);
    EXPECT_EQ(viewer->core().HistoryFiles().size(), entries);
    EXPECT_EQ(historyChanges, 0);

    // The in-page anchor link scrolls, adds one history entry and fires OnHistoryChange once.
    click(pointOf(positionOf(document, "to the end") + 1));
    EXPECT_GT(viewer->VerticalOffset(), 0);
    EXPECT_EQ(viewer->core().HistoryFiles().size(), entries + 1);
    EXPECT_EQ(historyChanges, 1);
}

TEST_F(ViewerWidgetTest, HotSpotClickHandlerCanTakeOverAndSelectionBlocksTheClick) {
    load("links.htm", "<p>text <a href=\"#top\">jump</a> more</p><p><a name=top>t</a></p>");
    focusViewer();
    std::vector<std::string> clicked;
    viewer->core().OnHotSpotClick = [&](ViewerCore&, const std::string& src, bool& handled) {
        clicked.push_back(src);
        // Setting handled keeps the viewer from following #top itself.
        handled = true;
    };
    const TSectionList& document = viewer->core().Document();
    const int link = positionOf(document, "jump");
    click(pointOf(link + 1));
    EXPECT_EQ(clicked, (std::vector<std::string>{"#top"}));
    // A drag that ends on the link selects and does not click it.
    press(pointOf(link - 4));
    drag(pointOf(link + 2));
    release(pointOf(link + 2));
    EXPECT_EQ(clicked.size(), 1u);
}

TEST_F(ViewerWidgetTest, CopyPutsTheWholeSelectionOnTheClipboard) {
    std::string page = "<p>\xD6\xD0\xCE\xC4 start</p>";
    // 900 paragraphs make a selection longer than 32499 bytes, as asserted below, so the copy is
    // tested on a large text.
    for (int i = 0; i < 900; ++i) page += "<p>paragraph number " + std::to_string(i) + " with a few words</p>";
    page += "<p>THE-END</p>";
    load("long.htm", page);
    viewer->core().SelectAllText();
    ASSERT_GT(viewer->core().SelectionLength(), 32499);
    viewer->CopySelection();
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith(QString::fromUtf8("中文 start"))) << copied.left(20).toStdString();
    EXPECT_TRUE(copied.trimmed().endsWith(QStringLiteral("THE-END"))) << copied.right(40).toStdString();
    EXPECT_EQ(copied.size(), viewer->core().SelectionLength() - 2);  // two bytes, one character

    // Without a selection the clipboard keeps what it had.
    viewer->core().Document().View().SelTo = viewer->core().Document().View().SelFrom;
    viewer->CopySelection();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), copied);
}

}  // namespace
}  // namespace tarnivel::testing
