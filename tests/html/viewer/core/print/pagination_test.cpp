#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "../viewer_fixture.h"
#include "html/viewer/core/print/document_pagination.h"
#include "html/viewer/core/print/printer_error.h"
#include "recording_page_sink.h"

namespace tarnivel::testing {
namespace {

using Bands = std::vector<std::pair<int, int>>;

Bands bandsOf(const PrintOutcome& outcome) {
    Bands bands;
    for (const PrintedPage& page : outcome.pages) bands.emplace_back(page.top, page.bottom);
    return bands;
}

std::vector<int> numbersOf(const PrintOutcome& outcome) {
    std::vector<int> numbers;
    for (const PrintedPage& page : outcome.pages) numbers.push_back(page.numPage);
    return numbers;
}

// Pages 100 pixels high with a printed width of 340 (a layout width of 320), no margins.
class PaginationTest : public ViewerTest {
protected:
    PaginationTest() {
        viewer.PrintMarginLeft = viewer.PrintMarginRight = viewer.PrintMarginTop = viewer.PrintMarginBottom = 0;
    }

    void load(const std::string& html) { viewer.LoadHtmlBuffer(html.data(), html.size()); }

    PrintOutcome print(int first, int last) { return PaginateDocument(viewer, sink, first, last); }

    // Chapters of a heading and a paragraph, separated by page breaks.
    static std::string chapters(int count) {
        std::string page = "<html><body>";
        for (int i = 1; i <= count; ++i) {
            if (i > 1) page += "<page>";
            page += "<h2>Chapter " + std::to_string(i) + "</h2><p>Text " + std::to_string(i) + "</p>";
        }
        return page + "</body></html>";
    }

    // The texts drawn on canvas that hold word.
    static std::vector<std::string> drawn(const FixedMetricsCanvas& canvas, const std::string& word) {
        std::vector<std::string> found;
        for (const auto& text : canvas.texts)
            if (text.bytes.find(word) != std::string::npos) found.push_back(text.bytes);
        return found;
    }

    RecordingPageSink sink{340, 100};
};

struct BandsCase {
    const char* name;
    std::string body;
    Bands expected;
};

class PageBandsTest : public PaginationTest, public ::testing::WithParamInterface<BandsCase> {};

TEST_P(PageBandsTest, PagesEndWhereTheDocumentsRulesBreakThem) {
    load("<html><body>" + GetParam().body + "</body></html>");
    const PrintOutcome outcome = print(1, 9999);
    EXPECT_EQ(bandsOf(outcome), GetParam().expected);
    EXPECT_FALSE(outcome.cancelled);
    EXPECT_EQ(outcome.lastPage, static_cast<int>(GetParam().expected.size()));
}

std::string paragraphs(int count) {
    std::string body;
    for (int i = 1; i <= count; ++i) body += "<p>p" + std::to_string(i) + "</p>";
    return body;
}

// A paragraph is 14 pixels of space and a line of 16: lines start at 14, 44, 74 and so on.
INSTANTIATE_TEST_SUITE_P(
    Documents, PageBandsTest,
    ::testing::Values(
        // The line at 194 would cross 200: it opens page three.
        BandsCase{"Paragraphs", paragraphs(8), {{0, 100}, {100, 194}, {194, 294}}},
        // The table's one row (74 to 131) starts below the page's middle and would cross 100: it
        // goes whole to page two.
        BandsCase{"TableRowAcrossThePageEnd",
                  paragraphs(2) + "<table border=1><tr><td>a<br>b<br>c</td></tr></table>",
                  {{0, 74}, {74, 174}}},
        // The rule takes 20 pixels from 74: the lines below start at 108, and the one at 198 opens
        // page three.
        BandsCase{"Rule", paragraphs(2) + "<hr>" + paragraphs(4), {{0, 100}, {100, 198}, {198, 298}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PaginationTest, PagesBeforeTheFirstAreDrawnOnlyOnTheAdvanceCanvasWithTheBreaksOfAWholePrint) {
    load("<html><body>" + paragraphs(12) + "</body></html>");
    RecordingPageSink whole(340, 100);
    const Bands wholeBands = bandsOf(PaginateDocument(viewer, whole, 1, 9999));
    ASSERT_GE(wholeBands.size(), 3u);

    const PrintOutcome part = print(2, 3);
    EXPECT_EQ(numbersOf(part), (std::vector<int>{2, 3}));
    EXPECT_EQ(bandsOf(part), (Bands{wholeBands[1], wholeBands[2]}));
    // Page one's paragraphs reach only the advance canvas, the printed pages' only the page's.
    for (const auto& text : sink.advanceCanvas.texts)
        EXPECT_LT(text.baselineY, wholeBands[0].second) << text.bytes;
    EXPECT_FALSE(sink.advanceCanvas.texts.empty());
    for (const auto& text : sink.pageCanvas.texts) {
        EXPECT_GE(text.baselineY, wholeBands[1].first) << text.bytes;
        EXPECT_LT(text.baselineY, wholeBands[2].second) << text.bytes;
    }
    EXPECT_FALSE(sink.pageCanvas.texts.empty());
    EXPECT_TRUE(sink.layoutCanvas.texts.empty());
}

TEST_F(PaginationTest, MarginsLeavingNoRoomRaiseBeforeAnyJob) {
    load(chapters(2));
    viewer.PrintMarginLeft = 5.0;  // 189 of the 340 pixels on each side
    viewer.PrintMarginRight = 5.0;
    EXPECT_THROW(print(1, 9999), EPrinter);
    EXPECT_TRUE(sink.calls.empty());
}

TEST_F(PaginationTest, NothingHappensOnAnEmptyViewer) {
    const PrintOutcome outcome = print(1, 9999);
    EXPECT_TRUE(outcome.pages.empty());
    EXPECT_FALSE(outcome.cancelled);
    EXPECT_TRUE(sink.calls.empty());
}


// What the sink hears of a print of three chapters, one a page: each chapter is 84 pixels high
// and its page break ends the page.
struct CallsCase {
    const char* name;
    int first;
    int last;
    int stopAfterPage;
    std::string failAt;
    std::vector<std::string> expected;
    std::vector<int> printed;
};

class SinkCallsTest : public PaginationTest, public ::testing::WithParamInterface<CallsCase> {};

TEST_P(SinkCallsTest, JobStartsWithTheFirstPrintedPageAndEndsOnceStarted) {
    const CallsCase& c = GetParam();
    load(chapters(3));
    sink.stopAfterPage = c.stopAfterPage;
    sink.failAt = c.failAt;
    if (c.failAt.empty()) {
        const PrintOutcome outcome = print(c.first, c.last);
        EXPECT_EQ(numbersOf(outcome), c.printed);
        EXPECT_EQ(outcome.cancelled, c.printed.empty());
    } else {
        EXPECT_THROW(print(c.first, c.last), std::runtime_error);
    }
    EXPECT_EQ(sink.calls, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, SinkCallsTest,
    ::testing::Values(
        CallsCase{"Whole",
                  1,
                  9999,
                  0,
                  "",
                  {"start", "page 0-100", "bands 1", "next", "page 84-184", "bands 2", "next", "page 168-268",
                   "bands 3", "finish"},
                  {1, 2, 3}},
        CallsCase{"FromPageTwo",
                  2,
                  9999,
                  0,
                  "",
                  {"advance", "start", "page 84-184", "bands 2", "next", "page 168-268", "bands 3", "finish"},
                  {2, 3}},
        // No next page after the last one asked for.
        CallsCase{"OnlyPageTwo", 2, 2, 0, "", {"advance", "start", "page 84-184", "bands 2", "finish"}, {2}},
        // Laid out to the end, and no job at all.
        CallsCase{"BeyondTheEnd", 9, 9999, 0, "", {"advance", "advance", "advance"}, {}},
        CallsCase{"BandsStopAfterPageOne", 1, 9999, 1, "", {"start", "page 0-100", "bands 1", "finish"}, {1}},
        CallsCase{"FailingBands",
                  1,
                  9999,
                  0,
                  "bands 2",
                  {"start", "page 0-100", "bands 1", "next", "page 84-184", "bands 2", "finish"},
                  {}},
        // A job that did not start is not ended.
        CallsCase{"FailingStart", 1, 9999, 0, "start", {"start"}, {}},
        CallsCase{"FailingAdvance", 2, 9999, 0, "advance", {"advance"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarnivel::testing
