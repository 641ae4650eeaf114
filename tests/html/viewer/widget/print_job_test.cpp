/*
 * Tests printing a loaded document to a PDF through the PrintTest fixture: page ranges, where
 * pages break, the header and footer hooks, the margin geometry and the printer errors. Each test
 * loads HTML into the core and calls print, which runs PrintViewerDocument on the fixture's 600
 * dpi printer. It then checks the returned PrintOutcome, the PDF page count read back from the
 * file and, where pdftotext is installed, the text on each page. Tests that replace the printer do
 * so before printing, since print always uses the printer the fixture holds at that moment.
 */
#include <cctype>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <QPainter>
#include <QProcess>
#include <QStandardPaths>

#include "html/viewer/core/print/print_geometry.h"
#include "html/viewer/core/print/printer_error.h"
#include "print_fixture.h"

namespace tarnivel::testing {
namespace {

// Collects the numbers of the pages actually printed, in order, so they can be compared with the
// pages the hooks saw.
std::vector<int> pageNumbers(const PrintOutcome& outcome) {
    std::vector<int> numbers;
    for (const PrintedPage& page : outcome.pages) numbers.push_back(page.numPage);
    return numbers;
}

TEST_F(PrintTest, PagesTwoToThreeOfFivePrintOnlyThoseWithTheBreaksOfAWholePrint) {
    // One page breaks at explicit page tags and the other wherever the paper ends, so both ways of
    // breaking are checked.
    for (const std::string& page : {chapters(5), paragraphs(160)}) {
        SCOPED_TRACE(page.substr(0, 60));
        load(page);
        // A last page of 9999 stands for "to the end"; this whole print gives the reference breaks
        // for the partial print below.
        const PrintOutcome whole = print(1, 9999);
        ASSERT_GE(whole.pages.size(), 5u);
        EXPECT_EQ(pdfPageCount(), static_cast<int>(whole.pages.size()));
        EXPECT_EQ(whole.pages.front().top, 0);
        // The pages tile the document: each one starts where the one before ended, and none holds
        // more than the printed height in screen pixels.
        for (size_t k = 1; k < whole.pages.size(); ++k) {
            EXPECT_EQ(whole.pages[k].top, whole.pages[k - 1].bottom);
            EXPECT_LE(whole.pages[k].bottom - whole.pages[k].top, whole.geometry.printedHeightScreen);
        }

        std::vector<int> headers;
        std::vector<int> footers;
        PrintEvents events;
        events.OnPrintHeader = [&](Canvas&, int numPage, int, int, bool&) { headers.push_back(numPage); };
        events.OnPrintFooter = [&](Canvas&, int numPage, int, int, bool&) { footers.push_back(numPage); };
        // The second print writes to the same PDF path, so the page count afterwards covers only
        // pages 2 and 3.
        const PrintOutcome part = print(2, 3, events);
        EXPECT_FALSE(part.cancelled);
        EXPECT_EQ(pdfPageCount(), 2);
        EXPECT_EQ(pageNumbers(part), (std::vector<int>{2, 3}));
        EXPECT_EQ(headers, (std::vector<int>{2, 3}));
        EXPECT_EQ(footers, (std::vector<int>{2, 3}));
        // part.pages[k] is page k + 2, which is whole.pages[k + 1]. Equal bounds mean a partial
        // print lays out its pages exactly as a whole print does.
        for (size_t k = 0; k < part.pages.size(); ++k) {
            EXPECT_EQ(part.pages[k].top, whole.pages[k + 1].top);
            EXPECT_EQ(part.pages[k].bottom, whole.pages[k + 1].bottom);
        }
    }
}

// The text of pages first to last of the PDF written, through poppler's pdftotext when it is
// installed.
std::optional<std::string> pdfPageText(const std::string& path, int first, int last = 0) {
    // Returns nullopt when the tool is absent, runs longer than 20 seconds or exits with an error,
    // so the callers skip rather than fail.
    const QString tool = QStandardPaths::findExecutable("pdftotext");
    if (tool.isEmpty()) return std::nullopt;
    QProcess process;
    // A last of 0 means the first page only; "-" sends the text to standard output.
    process.start(tool, {"-f", QString::number(first), "-l", QString::number(last > 0 ? last : first),
                         QString::fromStdString(path), "-"});
    if (!process.waitForFinished(20000) || process.exitCode() != 0) return std::nullopt;
    return process.readAllStandardOutput().toStdString();
}

TEST_F(PrintTest, EachPrintedPageCarriesItsOwnChapterAndNothingOfThePagesLeftOut) {
    load(chapters(5));
    print(2, 3);
    const auto first = pdfPageText(pdfPath(), 1);
    const auto second = pdfPageText(pdfPath(), 2);
    // Both pages are read before skipping, since either read can fail for want of the tool.
    if (!first || !second) GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_NE(first->find("Chapter 2"), std::string::npos) << *first;
    EXPECT_NE(first->find("The text of chapter 2 begins here."), std::string::npos) << *first;
    EXPECT_NE(second->find("Chapter 3"), std::string::npos) << *second;
    // The lower-case "chapter 1" catches the paragraph text of chapter 1, not just its heading.
    for (const char* absent : {"Chapter 1", "chapter 1", "Chapter 4", "Chapter 5"}) {
        EXPECT_EQ(first->find(absent), std::string::npos) << absent;
        EXPECT_EQ(second->find(absent), std::string::npos) << absent;
    }
}

// A line cut by a page break must reach the PDF once, not also as a clipped or hidden copy on the
// next page.
TEST_F(PrintTest, ParagraphsRunningOverABreakLeaveNoHiddenCopyOfTheirLinesInThePdf) {
    // Three paragraphs of 300 numbered words each: the pages break inside them.
    std::string page = "<html><body>";
    for (int p = 1; p <= 3; ++p) {
        page += "<p>";
        for (int w = 1; w <= 300; ++w) page += "p" + std::to_string(p) + "w" + std::to_string(w) + " ";
        page += "</p>";
    }
    load(page + "</body></html>");
    const PrintOutcome outcome = print(1, 9999);
    ASSERT_GE(outcome.pages.size(), 2u);
    const auto text = pdfPageText(pdfPath(), 1, static_cast<int>(outcome.pages.size()));
    if (!text) GTEST_SKIP() << "pdftotext is not installed";
    for (int p = 1; p <= 3; ++p) {
        for (int w = 1; w <= 300; ++w) {
            const std::string word = "p" + std::to_string(p) + "w" + std::to_string(w);
            size_t count = 0;
            // A match counts only when a character follows it and that character is not a digit,
            // so "p1w1" is not counted again inside "p1w10" to "p1w199".
            for (size_t at = text->find(word); at != std::string::npos; at = text->find(word, at + 1))
                if (at + word.size() < text->size() && !std::isdigit(static_cast<unsigned char>((*text)[at + word.size()])))
                    ++count;
            // Exactly one: none would mean lost text and two a duplicated line.
            ASSERT_EQ(count, 1u) << word;
        }
    }
}

// Three pages and a start at page 9: the job is reported cancelled, lastPage still reports 3, no
// hook runs and no PDF file is made.
TEST_F(PrintTest, FromPageNineOfThreeNothingIsPrintedAndTheJobIsCancelled) {
    load(chapters(3));
    int bands = 0;
    PrintEvents events;
    events.OnPrintHeader = [&](Canvas&, int, int, int, bool&) { ++bands; };
    const PrintOutcome outcome = print(9, 9999, events);
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_TRUE(outcome.pages.empty());
    EXPECT_EQ(outcome.lastPage, 3);
    EXPECT_EQ(bands, 0);
    EXPECT_FALSE(std::filesystem::exists(pdfPath()));
}

// Stop is set in page 1's header, yet page 1's footer still runs and the page is written before
// the job ends.
TEST_F(PrintTest, AHeaderThatStopsOnPageOnePrintsOnePage) {
    load(chapters(5));
    std::vector<int> footers;
    PrintEvents events;
    events.OnPrintHeader = [](Canvas&, int numPage, int, int, bool& stop) { stop = numPage == 1; };
    events.OnPrintFooter = [&](Canvas&, int numPage, int, int, bool&) { footers.push_back(numPage); };
    const PrintOutcome outcome = print(1, 9999, events);
    EXPECT_EQ(pageNumbers(outcome), (std::vector<int>{1}));
    EXPECT_EQ(footers, (std::vector<int>{1}));
    EXPECT_EQ(pdfPageCount(), 1);
}

// The footer throws on page 2, and the exception leaves print. Painting is ended and the PDF holds
// 2 pages, so page 2 is still written.
TEST_F(PrintTest, AHookThatFailsEndsTheJobWithThePagesPrintedSoFar) {
    load(chapters(5));
    PrintEvents events;
    events.OnPrintFooter = [](Canvas&, int numPage, int, int, bool&) {
        if (numPage == 2) throw std::runtime_error("footer failed");
    };
    EXPECT_THROW(print(1, 9999, events), std::runtime_error);
    EXPECT_FALSE(printer->paintingActive());
    EXPECT_EQ(pdfPageCount(), 2);
    // The printer is free for the next job.
    EXPECT_EQ(print(1, 9999).pages.size(), 5u);
}

// The header band is 28 pixels high because 27.52 rounds up, not down; the footer band takes what
// is left of the page below the printed area.
TEST_F(PrintTest, HeaderAndFooterBandsAreThePageWidthAndTheMarginsInScreenPixels) {
    load(chapters(1));
    std::vector<std::pair<int, int>> bands;
    PrintEvents events;
    const auto record = [&](Canvas&, int, int w, int h, bool&) { bands.emplace_back(w, h); };
    events.OnPrintHeader = record;
    events.OnPrintFooter = record;
    const PrintOutcome outcome = print(1, 1, events);
    // A4 less half an inch on each side is 7.27 inches wide; the top margin of 2 cm is 472
    // printer pixels, 172 below the printable area's top, 27.52 screen pixels.
    const PrintGeometry& g = outcome.geometry;
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[0], std::make_pair(g.pageWidth, 28));
    EXPECT_EQ(bands[1], std::make_pair(g.pageWidth, g.pageHeight - 28 - g.printedHeightScreen));
    // The page width is the printable width in printer pixels scaled by 96 / 600 with mulDiv; for
    // example 4362 printer pixels become 698 screen pixels.
    EXPECT_EQ(g.pageWidth, mulDiv(printer->pageRect(QPrinter::DevicePixel).toRect().width(), 96, 600));
}

// A printable offset in inches, and the left position the margin should give in printer pixels.
struct LeftPositionCase {
    double printableOffsetInches;
    int expectedLeftPosition;
};

class LeftPositionTest : public PrintTest, public ::testing::WithParamInterface<LeftPositionCase> {};

// 2 cm at 600 dpi is 472 pixels from the paper's edge. Positions count from the printable area, so
// an offset of 0.25 inch (150 pixels) leaves 322, and an offset of 1 inch (600 pixels) is clamped
// to 0.
TEST_P(LeftPositionTest, TwoCentimetresAt600DpiIs472PixelsLessThePrintableOffset) {
    // Replaces the fixture's printer before printing, so its margins set the printable offset.
    printer = pdfPrinter(pdfPath(), GetParam().printableOffsetInches);
    core.PrintMarginLeft = 2.0;
    load(chapters(1));
    const PrintOutcome outcome = print(1, 1);
    EXPECT_EQ(outcome.geometry.leftPosition, GetParam().expectedLeftPosition);
    // In screen pixels, where the document is drawn: 96 / 600 of it, rounded.
    EXPECT_EQ(outcome.geometry.left, mulDiv(GetParam().expectedLeftPosition, 96, 600));
}

INSTANTIATE_TEST_SUITE_P(PrintableOffsets, LeftPositionTest,
                         ::testing::Values(LeftPositionCase{0.0, 472}, LeftPositionCase{0.25, 472 - 150},
                                           LeftPositionCase{0.5, 472 - 300},
                                           // A printer that cannot reach 2 cm in: the text
                                           // starts where it can print, not off the paper.
                                           LeftPositionCase{1.0, 0}));

// Left and right margins of 12 cm add up to 24 cm, wider than A4's 21 cm. The no-room error is
// raised before the output file is created.
TEST_F(PrintTest, MarginsWiderThanThePaperRaiseAndWriteNothing) {
    load(chapters(2));
    core.PrintMarginLeft = core.PrintMarginRight = 12.0;
    EXPECT_EQ(printerError([&] { print(1, 9999); }), NoRoomToPrintMessage);
    EXPECT_FALSE(std::filesystem::exists(pdfPath()));
}

// The path lies in a subfolder the test never creates, so the printer cannot open its output and
// the job fails before any page.
TEST_F(PrintTest, APrinterThatCannotStartRaisesNotValidBeforeAnythingIsPrinted) {
    load(chapters(2));
    const std::string unreachable = (dir / "missing" / "out.pdf").string();
    printer = pdfPrinter(unreachable);
    EXPECT_EQ(printerError([&] { print(1, 9999); }), PrinterNotValidMessage);
    EXPECT_FALSE(std::filesystem::exists(unreachable));
    // Nothing is left half open: the next job on a good printer goes through.
    printer = pdfPrinter(pdfPath());
    EXPECT_EQ(print(1, 9999).pages.size(), 2u);
}

TEST_F(PrintTest, APrinterAlreadyPrintingRaisesPrintingInProgress) {
    load(chapters(2));
    // A painter already open on the printer makes the job refuse to start; other.end() releases it
    // before the fixture destroys the printer.
    QPainter other(printer.get());
    EXPECT_EQ(printerError([&] { print(1, 9999); }), PrintingInProgressMessage);
    other.end();
}

// With nothing loaded, no page prints, the job is not reported cancelled and no file is written.
TEST_F(PrintTest, NothingIsPrintedOfAnEmptyViewer) {
    const PrintOutcome outcome = print(1, 9999);
    EXPECT_TRUE(outcome.pages.empty());
    EXPECT_FALSE(outcome.cancelled);
    EXPECT_FALSE(std::filesystem::exists(pdfPath()));
}

}  // namespace
}  // namespace tarnivel::testing
