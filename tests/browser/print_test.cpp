/*
 * Prints a five-chapter test page to a PDF file and checks the result through the browser's print
 * action. Each test fixes how the print dialog is answered, triggers printing, and then reads the
 * PDF back. It counts page objects in the raw bytes and, when pdftotext is installed, also checks
 * which chapter headings made it into the text. The printer is set to PDF output at a file in the
 * test's folder, so no printing device is involved.
 */
#include <fstream>
#include <iterator>
#include <optional>

#include <QAction>
#include <QPrintDialog>
#include <QProcess>
#include <QStandardPaths>

#include "browser_fixture.h"

namespace tarnivel::testing {
namespace {

// Pages of a PDF file: its page objects ("/Type /Page", not the "/Type /Pages" tree).
int pdfPageCount(const std::string& path) {
    // The whole file is read as bytes. A missing file gives an empty string and so a count of
    // zero.
    std::ifstream in(path, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    const std::string key = "/Type /Page";
    int pages = 0;
    for (auto at = bytes.find(key); at != std::string::npos; at = bytes.find(key, at + 1))
        if (at + key.size() >= bytes.size() || bytes[at + key.size()] != 's') ++pages;
    return pages;
}

// The text of the whole PDF, through poppler's pdftotext when it is installed.
std::optional<std::string> pdfText(const std::string& path) {
    // An empty result means pdftotext is not on the PATH. Callers then skip the text checks
    // instead of failing.
    const QString tool = QStandardPaths::findExecutable("pdftotext");
    if (tool.isEmpty()) return std::nullopt;
    QProcess process;
    // The "-" output argument makes pdftotext write the text to standard output, which is read
    // back below.
    process.start(tool, {QString::fromStdString(path), "-"});
    // Gives nothing if the tool has not finished within 20 seconds or exits with a nonzero status.
    if (!process.waitForFinished(20000) || process.exitCode() != 0) return std::nullopt;
    return process.readAllStandardOutput().toStdString();
}

class BrowserPrintTest : public BrowserTest {
protected:
    BrowserPrintTest() {
        std::string body;
        // Every chapter after the first is preceded by "<page>". AllPagesPrintsTheWholeDocument
        // expects this to print as five PDF pages, one per chapter.
        for (int i = 1; i <= 5; ++i) body += std::string(i > 1 ? "<page>" : "") + "<h1>Chapter " + std::to_string(i) + "</h1>";
        core().LoadHtmlFile(write("book.htm", page("Book", body)));
        QPrinter& printer = browser.Printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf()));
    }
    std::string pdf() const { return (dir / "out.pdf").string(); }

    // Answers the print dialog with a page range (first > 0) or all pages.
    void answerPrintDialog(int first, int last) {
        // The dialog bounds and the page-range option are checked before the range is set, so
        // every print test also verifies how the dialog is set up.
        answer = [=](QDialog& dialog) {
            auto& print = dynamic_cast<QPrintDialog&>(dialog);
            EXPECT_EQ(print.minPage(), 1);
            EXPECT_EQ(print.maxPage(), 9999);
            EXPECT_TRUE(print.testOption(QAbstractPrintDialog::PrintPageRange));
            if (first > 0) {
                print.setPrintRange(QAbstractPrintDialog::PageRange);
                print.setFromTo(first, last);
            } else {
                print.setPrintRange(QAbstractPrintDialog::AllPages);
            }
            // Returning true accepts the dialog. CancelledDialogPrintsNothing returns false and
            // expects no PDF to be written.
            return true;
        };
    }
};

TEST_F(BrowserPrintTest, PrintsThePagesTheDialogAskedFor) {
    ASSERT_TRUE(browser.PrintAction()->isEnabled());
    answerPrintDialog(2, 3);
    browser.PrintAction()->trigger();
    EXPECT_EQ(dialogsRun, 1);
    // The range 2 to 3 gives two pages, counted from the PDF's page objects.
    EXPECT_EQ(pdfPageCount(pdf()), 2);
    if (const auto text = pdfText(pdf())) {
        EXPECT_NE(text->find("Chapter 2"), std::string::npos) << *text;
        EXPECT_NE(text->find("Chapter 3"), std::string::npos) << *text;
        for (const char* absent : {"Chapter 1", "Chapter 4", "Chapter 5"}) EXPECT_EQ(text->find(absent), std::string::npos);
    }
}

TEST_F(BrowserPrintTest, TheJobIsNamedAfterTheTitleInItsPagesEncoding) {
    core().LoadHtmlFile(write("quotes.htm", page("Don\xE2\x80\x99t \xE4\xB8\xAD\xE6\x96\x87", "<p>x</p>")));
    answerPrintDialog(0, 0);
    browser.PrintAction()->trigger();
    // The title is written as UTF-8 bytes, and the job name must equal the same text given as a
    // Unicode literal.
    EXPECT_EQ(browser.Printer().docName(), QStringLiteral("Don\u2019t 中文"));
}

TEST_F(BrowserPrintTest, AllPagesPrintsTheWholeDocument) {
    answerPrintDialog(0, 0);
    browser.PrintAction()->trigger();
    EXPECT_EQ(pdfPageCount(pdf()), 5);
}

TEST_F(BrowserPrintTest, CancelledDialogPrintsNothing) {
    answer = [](QDialog&) { return false; };
    browser.PrintAction()->trigger();
    EXPECT_FALSE(std::filesystem::exists(pdf()));
}

TEST_F(BrowserPrintTest, PrintingIsOffUntilAPageIsLoaded) {
    // A new window with no page loaded, unlike the fixture's browser, which has the book loaded by
    // its constructor.
    TForm1 fresh;
    EXPECT_FALSE(fresh.PrintAction()->isEnabled());
}

}  // namespace
}  // namespace tarnivel::testing
