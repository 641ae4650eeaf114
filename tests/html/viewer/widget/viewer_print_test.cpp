/*
 * Tests printing through the THTMLViewer widget: PrintDocument prints the given page range on the
 * printer set with SetPrinter, passes the viewer as the sender to its header and footer hooks, and
 * leaves the document on screen as it was. The fixture adds a 300 dpi A4 PDF printer, with a
 * quarter-inch printable offset, writing into the scratch folder.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "html/viewer/core/print/printer_error.h"
#include "print_fixture.h"
#include "viewer_widget_fixture.h"

namespace tarnivel::testing {
namespace {

class ViewerPrintTest : public ViewerWidgetTest {
protected:
    std::string pdf() const { return (dir / "viewer.pdf").string(); }
    // Member initializers run after the base fixture is built, so dir is already set when pdf() is
    // called here.
    std::unique_ptr<QPrinter> printer = pdfPrinterAt(pdf(), 300, 0.25);
};

TEST_F(ViewerPrintTest, PrintDocumentPrintsTheRangeWithTheViewerAsTheHooksSender) {
    std::string page = "<html><body>";
    // Four parts with page tags between them, so pages 2 to 3 are Parts 2 and 3.
    for (int i = 1; i <= 4; ++i) page += (i > 1 ? "<page>" : "") + std::string("<h2>Part ") + std::to_string(i) + "</h2>";
    load("four.htm", page + "</body></html>");
    viewer->SetPrinter(printer.get());
    ASSERT_EQ(&viewer->Printer(), printer.get());
    std::vector<int> headers;
    std::vector<int> footers;
    viewer->OnPrintHeader = [&](THTMLViewer& sender, Canvas&, int numPage, int, int, bool&) {
        EXPECT_EQ(&sender, viewer);
        headers.push_back(numPage);
    };
    viewer->OnPrintFooter = [&](THTMLViewer& sender, Canvas&, int numPage, int, int, bool&) {
        EXPECT_EQ(&sender, viewer);
        footers.push_back(numPage);
    };
    const PrintOutcome outcome = viewer->PrintDocument(2, 3);
    EXPECT_EQ(pdfPageCountOf(pdf()), 2);
    EXPECT_EQ(headers, (std::vector<int>{2, 3}));
    EXPECT_EQ(footers, (std::vector<int>{2, 3}));
    EXPECT_FALSE(outcome.cancelled);
}

// Scroll offset, selection, background, document height and the first section's height are
// recorded, then the whole document is printed. Each must be unchanged afterwards, and the shown
// view must not be marked as a print copy.
TEST_F(ViewerPrintTest, PrintingLeavesTheDocumentOnScreenAsItWas) {
    load("long.htm", longPage(200, "", "<p>end</p>"));
    viewer->SetVerticalOffset(500);
    viewer->core().SelectAllText();
    TSectionList& shown = viewer->core().Document();
    const TColor background = shown.BackColor;
    const int offset = viewer->VerticalOffset();
    const int selected = viewer->core().SelectionLength();
    const int height = viewer->core().DocumentHeight();
    const int firstSectionHeight = shown.Sections.front()->BlockHeight;
    viewer->SetPrinter(printer.get());
    EXPECT_GE(viewer->PrintDocument(1, 9999).pages.size(), 2u);
    EXPECT_EQ(viewer->VerticalOffset(), offset);
    EXPECT_EQ(shown.View().ScrollTop, offset);
    EXPECT_EQ(viewer->core().SelectionLength(), selected);
    EXPECT_EQ(shown.BackColor, background);
    EXPECT_FALSE(shown.View().IsPrintCopy);
    EXPECT_EQ(viewer->core().DocumentHeight(), height);
    EXPECT_EQ(shown.Sections.front()->BlockHeight, firstSectionHeight);
}

}  // namespace
}  // namespace tarnivel::testing
