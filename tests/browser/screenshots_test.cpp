// Pictures of the windows for a person to look at; run with --gtest_also_run_disabled_tests.
// They go to the folder in TARNIVEL_SHOTS, or /tmp.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include "browser/dialogs/colour_grid.h"
#include "browser/dialogs/find_dialog.h"
#include "browser/dialogs/font_form.h"
#include "browser/links/submit_form.h"
#include "browser_fixture.h"

namespace tarnivel::testing {
namespace {

// With TARNIVEL_SHOTS unset and a temporary folder of /tmp, the name "browser" gives
// "/tmp/tarnivel-browser.png".
QString ShotPath(const char* name) {
    const QString folder = qEnvironmentVariableIsEmpty("TARNIVEL_SHOTS") ? QDir::tempPath()
                                                                         : qEnvironmentVariable("TARNIVEL_SHOTS");
    return folder + QStringLiteral("/tarnivel-") + QString::fromLatin1(name) + QStringLiteral(".png");
}

using BrowserShots = BrowserTest;

TEST_F(BrowserShots, DISABLED_BrowserOnARealPage) {
    // The window is shown and exposed before grabbing it, so the image holds painted content.
    browser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser));
    core().LoadHtmlFile(TARNIVEL_FIXTURES "/../../samples/english.htm");
    core().LoadHtmlFile(TARNIVEL_FIXTURES "/../../samples/chinese.htm");
    // Two pages are loaded and then Back is clicked, so the history has an entry on each side. The
    // hover link is set so the grab shows it as well.
    browser.BackButton()->click();
    core().SetHoverLink("river.htm#ferry", "");
    // Queued events are processed so the loads and hover change are painted before the grab.
    QApplication::processEvents();
    ASSERT_TRUE(browser.grab().save(ShotPath("browser")));
}

// A UTF-8 page with a form, its title in the caption, and its values submitted.
TEST_F(BrowserShots, DISABLED_Utf8PageWithAForm) {
    browser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser));
    // The first page is loaded before the form page, so the form page is the one shown in the
    // first grab.
    core().LoadHtmlFile(write("first.htm", page("First \xE2\x80\x94 \xE9\xA6\x96\xE9\xA1\xB5", "<p>one</p>")));
    core().LoadHtmlFile(write(
        "form.htm", page("Don\xE2\x80\x99t panic \xE2\x80\x94 \xE4\xB8\xAD\xE6\x96\x87",
                         "<h2>Caf\xC3\xA9 \xE2\x80\x9C\xE4\xB8\xAD\xE6\x96\x87\xE2\x80\x9D</h2><form action=order>"
                         "<p>Name <input name=user value=\"caf\xC3\xA9 \xE4\xB8\xAD\xE6\x96\x87\"></p>"
                         "<p><select name=pick><option>cr\xC3\xA8me br\xC3\xBBl\xC3\xA9" "e<option>\xE8\xB1\x86\xE8\x85\x90</select>"
                         " <textarea name=notes rows=2>na\xC3\xAFve \xE2\x80\x99quotes\xE2\x80\x99</textarea></p>"
                         "<p><input type=submit value=\"Envoy\xC3\xA9\"></p></form>")));
    QApplication::processEvents();
    ASSERT_TRUE(browser.grab().save(ShotPath("browser-utf8-form")));
    // Two of the form's values are submitted with GET to the "order" action. The second value is
    // split into two literals so that the hex escape stops before the following "e".
    core().SubmitForm("order", "GET", {"user=caf\xC3\xA9 \xE4\xB8\xAD\xE6\x96\x87", "pick=cr\xC3\xA8me br\xC3\xBBl\xC3\xA9" "e"});
    QApplication::processEvents();
    // Two event-loop passes let queued work run before the submission dialog, reached through
    // browser.SubmitForm(), is grabbed.
    QApplication::processEvents();
    ASSERT_TRUE(browser.SubmitForm()->grab().save(ShotPath("submit-dialog-utf8")));
}

TEST_F(BrowserShots, DISABLED_PrintedFirstPage) {
    core().LoadHtmlFile(TARNIVEL_FIXTURES "/../../samples/english.htm");
    browser.Printer().setOutputFormat(QPrinter::PdfFormat);
    // The PDF goes next to the images under the same naming, for example
    // "/tmp/tarnivel-browser-print.pdf".
    const QString pdf = ShotPath("browser-print").replace(".png", ".pdf");
    browser.Printer().setOutputFileName(pdf);
    // The dialog is accepted as it opens, so whatever range it offers by default is printed.
    answer = [](QDialog&) { return true; };
    browser.PrintAction()->trigger();
    EXPECT_TRUE(QFileInfo::exists(pdf));
}

TEST_F(BrowserShots, DISABLED_FindDialog) {
    browser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser));
    core().LoadHtmlFile(TARNIVEL_FIXTURES "/../../samples/english.htm");
    // The find dialog is opened through its action, and its text is set before waiting for it to
    // be exposed.
    browser.FindAction()->trigger();
    browser.FindDialog()->setFindText("river");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(browser.FindDialog()));
    ASSERT_TRUE(browser.FindDialog()->grab().save(ShotPath("find-dialog")));
}

TEST_F(BrowserShots, DISABLED_FontDialog) {
    TFontForm form;
    form.setFontName("Times New Roman");
    form.setFontColor(clBtnText);
    form.setFontSize(12);
    form.setHotSpotColor(rgb(0, 0, 255));
    form.setBackground(clWindow);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // A left click at a fixed point inside the font colour grid, so the image shows the grid with
    // a selection made.
    QTest::mouseClick(form.FontColorGrid(), Qt::LeftButton, {}, QPoint(45, 9));
    QApplication::processEvents();
    ASSERT_TRUE(form.grab().save(ShotPath("font-dialog")));
}

TEST_F(BrowserShots, DISABLED_SubmissionDialog) {
    TSubmitForm form;
    // Raw byte values are passed along with PageEncoding::CodePage936 as the encoding of the page
    // they came from.
    form.ShowSubmission("http://example.com/cgi-bin/order.cgi", "POST",
                        {"name=Li Wei", "city=\xB1\xB1\xBE\xA9", "qty=2", "gift=on", "note=leave at the door"},
                        PageEncoding::CodePage936);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(form.grab().save(ShotPath("submit-dialog")));
}

}  // namespace
}  // namespace tarnivel::testing
