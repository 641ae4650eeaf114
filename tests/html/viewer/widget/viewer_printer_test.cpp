/*
 * Tests TvwPrinter, which runs one print job on a QPrinter. Before StartJob its canvas measures
 * text and it reports the printable width, but finishing, paging, cancelling and drawing raise the
 * not-printing error. A started job numbers its pages from 1, refuses a second start and writes
 * one PDF page for each page begun. Its title is cut to 31 bytes in the title's encoding, and
 * destroying it mid-job ends the job.
 */
#include <string>

#include "html/viewer/core/print/printer_error.h"
#include "html/viewer/widget/viewer_printer.h"
#include "print_fixture.h"

namespace tarnivel::testing {
namespace {

TEST_F(PrintTest, WithoutAJobThePrinterMeasuresButRefusesToDraw) {
    TvwPrinter vw(*printer);
    EXPECT_GT(vw.Canvas().textExtent("abc"), 0);
    // The printable width is the printer's page rectangle in device pixels.
    EXPECT_EQ(vw.PrintableWidth(), printer->pageRect(QPrinter::DevicePixel).toRect().width());
    for (const auto& action : std::vector<std::function<void()>>{
             [&] { vw.FinishJob(); }, [&] { vw.NextPage(); }, [&] { vw.CancelJob(); },
             [&] { vw.Canvas().fillRect({0, 0, 10, 10}, clBlack); },
             [&] { vw.Canvas().drawText(0, 10, "abc"); }})
        EXPECT_EQ(printerError(action), NotPrintingMessage);
}

// StartJob opens page 1 and NextPage opens page 2, so FinishJob writes 2 pages; after it, drawing
// raises again.
TEST_F(PrintTest, AJobRunsItsPagesOnceAndRefusesASecondStart) {
    TvwPrinter vw(*printer);
    vw.StartJob();
    EXPECT_TRUE(vw.Printing());
    EXPECT_EQ(vw.JobPageNumber(), 1);
    EXPECT_EQ(printerError([&] { vw.StartJob(); }), PrintingInProgressMessage);
    vw.Canvas().fillRect({0, 0, 10, 10}, clBlack);
    vw.NextPage();
    EXPECT_EQ(vw.JobPageNumber(), 2);
    vw.FinishJob();
    EXPECT_FALSE(vw.Printing());
    EXPECT_EQ(pdfPageCount(), 2);
    EXPECT_EQ(printerError([&] { vw.Canvas().fillRect({0, 0, 10, 10}, clBlack); }), NotPrintingMessage);
}

// The title is cut at 31 bytes in its encoding and then decoded. GB2312 "中" at bytes 31–32 is
// dropped, but at 30–31 it is kept; UTF-8 "’" at 30–32 is dropped, but at 29–31 it is kept; the
// single byte 0x92 in Windows-1252 becomes U+2019.
TEST_F(PrintTest, TheJobTitleIsCutToThirtyOneCharactersWithoutSplittingAChineseOne) {
    struct Case {
        std::string title;
        QString expected;
        PageEncoding encoding = PageEncoding::CodePage936;
    };
    const std::string thirty(30, 'a');
    for (const Case& c : {Case{std::string(40, 'b'), QString(31, 'b')},
                          // "中" in GB2312 would straddle the limit.
                          Case{thirty + "\xD6\xD0", QString::fromStdString(thirty)},
                          Case{std::string(29, 'a') + "\xD6\xD0", QString(29, 'a') + QString::fromUtf8("中")},
                          // So would "’" in UTF-8, three bytes from the 30th on.
                          Case{std::string(29, 'a') + "\xE2\x80\x99", QString(29, 'a'), PageEncoding::Utf8},
                          Case{std::string(28, 'a') + "\xE2\x80\x99", QString(28, 'a') + QChar(0x2019), PageEncoding::Utf8},
                          Case{thirty + "\x92", QString(30, 'a') + QChar(0x2019), PageEncoding::Windows1252}}) {
        TvwPrinter vw(*printer);
        vw.JobTitle = c.title;
        vw.JobTitleEncoding = c.encoding;
        vw.StartJob();
        // The printer's document name is the cut title decoded from its encoding.
        EXPECT_EQ(printer->docName(), c.expected);
        vw.FinishJob();
    }
}

// Leaving scope with a job still running ends painting and writes the one page begun.
TEST_F(PrintTest, AJobStillRunningIsEndedWithItsPrinter) {
    {
        TvwPrinter vw(*printer);
        vw.StartJob();
    }
    EXPECT_FALSE(printer->paintingActive());
    EXPECT_EQ(pdfPageCount(), 1);
}

}  // namespace
}  // namespace tarnivel::testing
