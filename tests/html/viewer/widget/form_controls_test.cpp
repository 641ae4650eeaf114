/*
 * Tests how the Qt viewer widget turns a page's form controls into child Qt widgets on its paint
 * panel. It covers where they sit, how they follow scrolling and relayout, how keys and clicks are
 * shared between a control and the document, how reset and submit behave, and how text crosses the
 * page's encoding. ViewerFormTest records each OnFormSubmit call. control(index) walks every
 * form's controls in document order, and window/input reach that control's Qt widgets through its
 * QtChildControl. Submissions are raised only after the triggering event returns, so tests expect
 * an empty list right after a click and one entry after processEvents.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "html/document/forms/form_html_form.h"
#include "html/document/forms/form_input_controls.h"
#include "platform/qt/qt_child_control.h"
#include "viewer_widget_fixture.h"

namespace tarnivel::testing {
namespace {

// A viewer showing forms, with its submissions recorded.
class ViewerFormTest : public ViewerWidgetTest {
protected:
    // One recorded OnFormSubmit call. The results are copied because the handler receives them by
    // reference.
    struct Submission {
        std::string action;
        std::string method;
        std::vector<std::string> results;
    };

    ViewerFormTest() {
        viewer->core().SetOnFormSubmit([this](ViewerCore&, const std::string& action, const std::string& method,
                                              std::vector<std::string>& results) {
            submissions.push_back({action, method, results});
        });
    }

    // The index-th control of the page's forms, in document order.
    TFormControlObj& control(size_t index) {
        // Flattens all forms' controls so that index counts across forms in document order. An
        // index past the end fails the expectation, and at() then throws.
        std::vector<TFormControlObj*> all;
        for (const auto& form : viewer->core().Document().DocumentForms)
            for (const auto& c : form->Controls) all.push_back(c.get());
        EXPECT_LT(index, all.size());
        return *all.at(index);
    }
    // The Qt window of a control, and the widget that takes its clicks and keys.
    QWidget* window(size_t index) { return qtControl(index).window(); }
    // Tests send clicks and keys to input, but check placement and visibility on window.
    QWidget* input(size_t index) { return qtControl(index).inputWidget(); }
    QtChildControl& qtControl(size_t index) {
        // Reaches the Qt side of a control through its WindowControl.
        auto* qt = dynamic_cast<QtChildControl*>(control(index).WindowControl());
        EXPECT_NE(qt, nullptr) << "control " << index << " has no Qt window";
        return *qt;
    }
    // Uses the widget's own hidden flag, so a control the viewer hid for being out of view reads
    // as not shown.
    bool shown(size_t index) { return !window(index)->isHidden(); }

    std::vector<Submission> submissions;
};

TEST_F(ViewerFormTest, ControlsAreWidgetsOnThePaintPanelAtTheirPlaces) {
    load("form.htm", "<form><p>Name <input name=a> <input type=checkbox name=c></p></form>");
    QWidget* edit = window(0);
    ASSERT_TRUE(qobject_cast<QLineEdit*>(edit));
    EXPECT_EQ(edit->parentWidget(), panel());
    EXPECT_TRUE(edit->isVisible());
    // After the text "Name ", on the panel, inside its width; the check box to its right.
    EXPECT_GT(edit->x(), 10 + 10);
    EXPECT_GE(edit->y(), 0);
    EXPECT_LT(edit->geometry().right(), panel()->width());
    EXPECT_GT(window(1)->x(), edit->geometry().right());
    EXPECT_TRUE(window(1)->isVisible());
}

TEST_F(ViewerFormTest, ControlsFollowScrollingAndHideOutOfView) {
    // One field at the top and one after 60 paragraphs make the page taller than the view.
    load("scroll.htm", "<html><body><form><input name=top>" + paragraphs(60) + "<input name=bottom></form></body></html>");
    ASSERT_GT(lastPage(), 200);
    const QPoint topAt = window(0)->pos();
    EXPECT_TRUE(shown(0));
    EXPECT_FALSE(shown(1)) << "below the view";
    focusViewer();

    // One Down step scrolls by one 16-pixel line, so the field moves up by that much.
    key(Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(window(0)->pos(), topAt - QPoint(0, 16));
    EXPECT_TRUE(shown(0));
    // At offset 100 the top field is wholly above the view, and it is hidden rather than left
    // drawn outside it.
    viewer->SetVerticalOffset(100);
    QApplication::processEvents();
    EXPECT_FALSE(shown(0)) << "scrolled out above";

    // End scrolls to the last page and brings the bottom field wholly inside the panel.
    key(Qt::Key_End);
    QApplication::processEvents();
    EXPECT_TRUE(shown(1));
    EXPECT_GE(window(1)->y(), 0);
    EXPECT_LE(window(1)->geometry().bottom(), panelHeight());

    key(Qt::Key_Home);
    QApplication::processEvents();
    EXPECT_FALSE(shown(1));
    EXPECT_EQ(window(0)->pos(), topAt);
    EXPECT_TRUE(shown(0));
}

TEST_F(ViewerFormTest, PagingKeysTypedInAControlScrollTheDocument) {
    load("page.htm", "<html><body><form><input name=a><input name=b></form>" + paragraphs(80) + "</body></html>");
    QWidget* edit = window(0);
    edit->setFocus();
    // The viewer acts on the paging key after the key event returns. PageDown then scrolls by the
    // panel height less one 16-pixel line.
    QTest::keyClick(edit, Qt::Key_PageDown);
    EXPECT_EQ(viewer->VerticalOffset(), 0) << "the viewer scrolls after the key, not within it";
    QApplication::processEvents();
    EXPECT_EQ(viewer->VerticalOffset(), panelHeight() - 16);
    QTest::keyClick(edit, Qt::Key_Home);
    QApplication::processEvents();
    EXPECT_EQ(viewer->VerticalOffset(), 0);
    // Other keys stay with the control, even those it does not use.
    for (Qt::Key other : {Qt::Key_Down, Qt::Key_Up, Qt::Key_F5}) QTest::keyClick(edit, other);
    QApplication::processEvents();
    EXPECT_EQ(viewer->VerticalOffset(), 0);
    // A multi-line edit passes them on too; a list box keeps them for its own rows.
    load("list.htm", "<html><body><form><select name=s size=3><option>a<option>b<option>c<option>d<option>e"
                     "</select><textarea name=t>x</textarea></form>" + paragraphs(80) + "</body></html>");
    // These keys go to input, not window. End in the five-row list selects its last row, index 4,
    // and the page stays put.
    QTest::keyClick(input(0), Qt::Key_End);
    QApplication::processEvents();
    EXPECT_EQ(control(0).WindowControl()->currentItem(), 4);
    EXPECT_EQ(viewer->VerticalOffset(), 0);
    // End in the multi-line edit scrolls the document to its last page.
    QTest::keyClick(input(1), Qt::Key_End);
    QApplication::processEvents();
    EXPECT_EQ(viewer->VerticalOffset(), lastPage());
    EXPECT_TRUE(submissions.empty());
}

TEST_F(ViewerFormTest, ResetButtonRestoresWhatTheUserChanged) {
    load("reset.htm",
         "<form><input name=user value=initial><input type=checkbox name=c checked>"
         "<input type=radio name=r value=1 checked><input type=radio name=R value=2>"
         "<input type=reset value=Again></form>");
    auto* edit = qobject_cast<QLineEdit*>(window(0));
    ASSERT_TRUE(edit);
    edit->setFocus();
    edit->end(false);
    // Appends to the edit's value, then clicks at (6, 6) inside the check box and the second radio
    // to change their state.
    QTest::keyClicks(edit, "XYZ");
    QTest::mouseClick(input(1), Qt::LeftButton, {}, QPoint(6, 6));
    QTest::mouseClick(input(3), Qt::LeftButton, {}, QPoint(6, 6));
    ASSERT_EQ(control(0).WindowControl()->text(), "initialXYZ");
    ASSERT_FALSE(control(1).WindowControl()->checked());
    // Radio names that differ only in case are one group.
    ASSERT_FALSE(control(2).WindowControl()->checked());
    ASSERT_TRUE(control(3).WindowControl()->checked());

    auto* reset = qobject_cast<QPushButton*>(window(4));
    ASSERT_TRUE(reset);
    EXPECT_EQ(reset->text(), QStringLiteral("Again"));
    // Reset restores the value and checked state the page gave each control.
    QTest::mouseClick(reset, Qt::LeftButton);
    EXPECT_EQ(edit->text(), QStringLiteral("initial"));
    EXPECT_TRUE(control(1).WindowControl()->checked());
    EXPECT_TRUE(control(2).WindowControl()->checked());
    EXPECT_FALSE(control(3).WindowControl()->checked());
    EXPECT_TRUE(submissions.empty());
}

TEST_F(ViewerFormTest, SubmitButtonRaisesOnFormSubmitAfterTheClick) {
    load("submit.htm",
         "<form action=\"/cgi/order\" method=post>"
         "<input name=user value=\"\xD5\xC5 Zhang\"><input type=password name=pw value=s3>"
         "<input type=checkbox name=news checked><input type=checkbox name=no>"
         "<input type=radio name=size value=S><input type=radio name=size value=M checked>"
         "<select name=colour><option>Red<option value=g selected>Green</select>"
         "<select name=top multiple size=3><option selected>Cheese<option>Ham<option selected>Olives</select>"
         "<textarea name=notes>one\ntwo</textarea>"
         "<input type=hidden name=session value=42>"
         "<input type=submit name=go value=Order></form>");
    // The user picks Ham too and types into the edit.
    auto* top = qobject_cast<QListWidget*>(window(7));
    ASSERT_TRUE(top);
    // Control-click adds Ham to the Cheese and Olives already selected instead of replacing them.
    QTest::mouseClick(top->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      top->visualItemRect(top->item(1)).center());
    auto* edit = qobject_cast<QLineEdit*>(window(0));
    edit->end(false);
    QTest::keyClicks(edit, "!");

    QTest::mouseClick(window(10), Qt::LeftButton);
    EXPECT_TRUE(submissions.empty()) << "raised only after the click has been handled";
    QApplication::processEvents();
    ASSERT_EQ(submissions.size(), 1u);
    EXPECT_EQ(submissions[0].action, "/cgi/order");
    EXPECT_EQ(submissions[0].method, "post");
    // Results follow document order as name=value pairs. The unchecked box is left out, and the
    // checked one without a value gives On. A select uses its option's value when one is given.
    // The textarea's newline splits it into two entries. The pressed submit button adds its own
    // name and value.
    EXPECT_EQ(submissions[0].results,
              (std::vector<std::string>{"user=\xD5\xC5 Zhang!", "pw=s3", "news=On", "size=M", "colour=g",
                                        "top=Cheese", "top=Ham", "top=Olives", "notes=one", "notes=two",
                                        "session=42", "go=Order"}));
}

// Types `text` into a widget character by character, as a keyboard or an input method delivers it.
void typeInto(QWidget* widget, const QString& text) {
    // Each character is sent as a press and release with key code 0 and only text, so the widget
    // inserts it the way it would input-method text.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

// Controls show a page's text in the page's own encoding, and what the user types goes back
// into the page, and into its submission, in that encoding; what it cannot hold becomes '?'.
TEST_F(ViewerFormTest, ControlsShowAndSubmitTextInThePagesEncoding) {
    struct Case {
        const char* name;
        std::string head;  // how the page names its encoding, if it does
        std::string cafe;  // "café" in the page's bytes
        std::string chinese;  // "中文", where the encoding holds it
        std::string typed;  // "ü中" as the page holds it
    };
    const Case cases[] = {
        {"Utf8", "", "caf\xC3\xA9", " \xE4\xB8\xAD\xE6\x96\x87", "\xC3\xBC\xE4\xB8\xAD"},
        {"Windows1252", "<META CHARSET=windows-1252>", "caf\xE9", "", "\xFC?"},
        {"CodePage936", "", "caf\xA8\xA6", " \xD6\xD0\xCE\xC4", "\xA8\xB9\xD6\xD0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        submissions.clear();
        const std::string value = c.cafe + c.chinese;
        load(std::string(c.name) + ".htm",
             c.head + "<form action=go><input name=user value=\"" + value + "\"><select name=pick><option>" + value +
                 "</select><textarea name=notes>" + value + "</textarea><input type=submit value=\"" + c.cafe + "\"></form>");
        // Whatever the page's bytes, the widgets must show the same Unicode text.
        const QString shown = QString::fromUtf8(c.chinese.empty() ? "café" : "café 中文");
        auto* edit = qobject_cast<QLineEdit*>(window(0));
        auto* pick = qobject_cast<QComboBox*>(window(1));
        auto* notes = qobject_cast<QPlainTextEdit*>(window(2));
        auto* submit = qobject_cast<QPushButton*>(window(3));
        ASSERT_TRUE(edit && pick && notes && submit);
        EXPECT_EQ(edit->text(), shown);
        EXPECT_EQ(pick->currentText(), shown);
        EXPECT_EQ(notes->toPlainText(), shown);
        EXPECT_EQ(submit->text(), QStringLiteral("caf\u00E9"));

        edit->setFocus();
        edit->end(false);
        typeInto(edit, QString::fromUtf8("ü中"));
        notes->setFocus();
        notes->moveCursor(QTextCursor::End);
        typeInto(notes, QString::fromUtf8("ü中"));
        // Reading the control back gives page bytes: the original value plus the typed characters
        // in the page's encoding.
        EXPECT_EQ(control(0).WindowControl()->text(), value + c.typed);
        QTest::mouseClick(submit, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(submissions.size(), 1u);
        // The select was not changed, so only the edit and the textarea carry the typed text.
        EXPECT_EQ(submissions[0].results,
                  (std::vector<std::string>{"user=" + value + c.typed, "pick=" + value, "notes=" + value + c.typed}));
    }
}

TEST_F(ViewerFormTest, EnterSubmitsOnlyTheOnlyField) {
    load("enter.htm", "<form action=find><input name=q value=abc></form>");
    // A form whose only control is one text field submits on Return.
    QTest::keyClick(window(0), Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(submissions.size(), 1u);
    EXPECT_EQ(submissions[0].results, std::vector<std::string>{"q=abc"});

    load("two.htm", "<form action=find><input name=q value=abc><input type=submit></form>");
    // With a submit button present, Return in the field submits nothing, and the count stays at
    // one.
    QTest::keyClick(window(0), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(submissions.size(), 1u);
}

TEST_F(ViewerFormTest, ControlsFollowHorizontalScrollingAndNarrowerLayouts) {
    // 200 'w' characters in a pre block make the page wider than the view, so it can scroll
    // sideways.
    load("wide.htm", "<html><body><pre>" + std::string(200, 'w') + "</pre><form>" + paragraphs(2) +
                         "words before the field <input name=a></form>" + paragraphs(30) + "</body></html>");
    focusViewer();
    const QPoint at = window(0)->pos();
    ASSERT_TRUE(shown(0));
    // One Right step shifts the field 15 pixels left.
    key(Qt::Key_Right);
    QApplication::processEvents();
    EXPECT_EQ(window(0)->pos(), at - QPoint(15, 0));
    key(Qt::Key_Left);
    QApplication::processEvents();
    EXPECT_EQ(window(0)->pos(), at);

    // So narrow that the words before the field push it below the view: hidden, not left behind.
    std::string words;
    for (int i = 0; i < 60; ++i) words += "w" + std::to_string(i) + " ";
    load("narrow.htm", "<html><body>" + paragraphs(3) + "<p>" + words + "<input name=a></body></html>");
    ASSERT_TRUE(shown(0));
    // Narrowing the viewer rewraps the 60 words over many lines and pushes the field below the
    // view.
    viewer->setFixedSize(120, 300);
    QApplication::processEvents();
    EXPECT_GT(viewer->core().DocumentHeight(), panelHeight());
    EXPECT_FALSE(shown(0));
}

TEST_F(ViewerFormTest, ImageInputSubmitsTheClickPoint) {
    load("image.htm",
         "<form action=go><input type=hidden name=h value=1>"
         "<p>x <input type=image name=map src=nothing.gif width=60 height=30></form>");
    // Find the picture's top-left corner on the panel.
    TSectionList& document = viewer->core().Document();
    QPoint corner(-1, -1);
    // Scans the panel's top 200 by 100 pixels row by row until LinkAtPoint reports an inline
    // control. y is shifted by ScrollTop into document coordinates. The first hit is taken as the
    // picture's top-left corner.
    for (int y = 0; y < 100 && corner.x() < 0; ++y) {
        for (int x = 0; x < 200; ++x) {
            TUrlTarget link;
            InlineControl* hit = nullptr;
            if (document.LinkAtPoint(viewer->measuringCanvas(), x, y + document.View().ScrollTop, link, hit) && hit) {
                corner = QPoint(x, y);
                break;
            }
        }
    }
    ASSERT_GE(corner.x(), 0) << "no image input on the page";
    focusViewer();
    // The submitted coordinates are relative to that corner, giving 10 and 20 here.
    click(corner + QPoint(10, 20));
    EXPECT_TRUE(submissions.empty());
    QApplication::processEvents();
    ASSERT_EQ(submissions.size(), 1u);
    EXPECT_EQ(submissions[0].results, (std::vector<std::string>{"h=1", "map.x=10", "map.y=20"}));
}

TEST_F(ViewerFormTest, EveryControlOnAPageShowsAtItsPlace) {
    // Sizes the viewer before loading so the layout is done at 640 by 560.
    viewer->setFixedSize(640, 560);
    QApplication::processEvents();
    viewer->core().LoadHtmlFile(TARNIVEL_FIXTURES "/form_every_control.html");
    QApplication::processEvents();
    const QImage shot = viewer->grab().toImage();
    shot.save("/tmp/tarnivel-form-every-control.png");

    TSectionList& document = viewer->core().Document();
    int windows = 0;
    for (const auto& form : document.DocumentForms) {
        for (const auto& c : form->Controls) {
            auto* qt = dynamic_cast<QtChildControl*>(c->WindowControl());
            // Hidden and image inputs, and controls with no window control, are skipped; the 13
            // widgets left are checked.
            if (!c->HasWindowControl() || c->Kind() == FormControlKind::Hidden || c->Kind() == FormControlKind::Image)
                continue;
            ASSERT_NE(qt, nullptr);
            ++windows;
            const QRect at = qt->window()->geometry();
            SCOPED_TRACE(::testing::Message() << c->Name << " at " << at.x() << "," << at.y());
            EXPECT_TRUE(qt->window()->isVisible());
            // Each widget must lie wholly inside the panel.
            EXPECT_TRUE(QRect(QPoint(0, 0), panel()->size()).contains(at));
        }
    }
    EXPECT_EQ(windows, 13);
    // Radio buttons stand on panels of their cell's colour.
    struct Radio {
        size_t index;
        QColor cell;
    };
    for (const Radio& r : {Radio{5, QColor(0xFF, 0xFF, 0x80)}, Radio{8, QColor(0x80, 0xC0, 0xFF)}}) {
        const QRect at = window(r.index)->geometry();
        // Maps the radio window's bottom-left corner into viewer coordinates, where the grabbed
        // image must show the cell's colour.
        const QPoint corner = panel()->mapTo(viewer, at.bottomLeft());
        EXPECT_EQ(shot.pixelColor(corner), r.cell) << "radio " << r.index;
    }
}

}  // namespace
}  // namespace tarnivel::testing
