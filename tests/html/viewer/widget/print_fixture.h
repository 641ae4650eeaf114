#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include "html/viewer/core/print/printer_error.h"
#include "html/viewer/core/viewer_core.h"
#include "html/viewer/widget/document_print_job.h"
#include "platform/qt/qt_canvas.h"
#include "support/memory_clipboard.h"
#include "support/scratch_folder.h"

namespace tarnivel::testing {

// The message of the printer error the action raises, or "" when it raises none.
template <class Action>
std::string printerError(Action action) {
    try {
        action();
    } catch (const EPrinter& e) {
        return e.what();
    }
    return "";
}

// Pages of a PDF file: its page objects ("/Type /Page", not the "/Type /Pages" tree).
inline int pdfPageCountOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    const std::string key = "/Type /Page";
    int pages = 0;
    for (auto at = bytes.find(key); at != std::string::npos; at = bytes.find(key, at + 1))
        if (at + key.size() >= bytes.size() || bytes[at + key.size()] != 's') ++pages;
    return pages;
}

// A PDF printer at `dpi` on A4 whose printable area starts `marginInches` from every edge.
inline std::unique_ptr<QPrinter> pdfPrinterAt(const std::string& path, int dpi, double marginInches) {
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setOutputFileName(QString::fromStdString(path));
    p->setResolution(dpi);
    p->setPageSize(QPageSize(QPageSize::A4));
    p->setPageOrientation(QPageLayout::Portrait);
    p->setPageMargins(QMarginsF(marginInches, marginInches, marginInches, marginInches), QPageLayout::Inch);
    return p;
}

// A viewer core measuring with the Qt canvas and a PDF printer at 600 dpi on A4 whose printable
// area starts half an inch (300 printer pixels) from every edge of the sheet.
class PrintTest : public ::testing::Test {
protected:
    static constexpr int PrinterDpi = 600;
    static constexpr int PrintableOffset = 300;

    PrintTest() {
        printer = pdfPrinter(pdfPath());
    }
    ~PrintTest() override {
        printer.reset();
    }

    std::string pdfPath() const { return (dir / "out.pdf").string(); }

    static std::unique_ptr<QPrinter> pdfPrinter(const std::string& path, double marginInches = 0.5) {
        return pdfPrinterAt(path, PrinterDpi, marginInches);
    }

    void load(const std::string& html) { core.LoadHtmlBuffer(html.data(), html.size()); }

    // `count` blocks, each a heading "Chapter N" and two paragraphs, separated by page breaks.
    static std::string chapters(int count) {
        std::string page = "<html><head><title>Chapters</title></head><body>";
        for (int i = 1; i <= count; ++i) {
            if (i > 1) page += "<page>";
            page += "<h2>Chapter " + std::to_string(i) + "</h2><p>The text of chapter " + std::to_string(i) +
                    " begins here.</p><p>It ends here.</p>";
        }
        return page + "</body></html>";
    }

    // A page of `count` numbered paragraphs that breaks wherever the paper ends.
    static std::string paragraphs(int count) {
        std::string page = "<html><body>";
        for (int i = 1; i <= count; ++i)
            page += "<p>Paragraph " + std::to_string(i) + " holds a sentence long enough to fill a line.</p>";
        return page + "</body></html>";
    }

    int pdfPageCount() const { return pdfPageCountOf(pdfPath()); }

    PrintOutcome print(int first, int last, const PrintEvents& events = {}) {
        PrintOutcome outcome = PrintViewerDocument(core, *printer, first, last, events);
        return outcome;
    }

    QtCanvas canvas;
    MemoryClipboard clipboard;
    ViewerCore core{canvas, clipboard};
    ScratchFolder scratch{"print"};
    std::filesystem::path dir = scratch.path();
    std::unique_ptr<QPrinter> printer;
};

}  // namespace tarnivel::testing
