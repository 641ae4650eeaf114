/*
 * Tests the Qt text-bearing controls (edit, password, memo and push button) through the
 * ChildControlTest fixture. Controls hold the document's bytes in its page encoding, while their
 * widgets show the decoded Unicode. The tests cover maximum length, memo lines and byte-based
 * selection, and memo client sizing. They also use the fixture's events, keys and textAtKey
 * records to check what each control reports and when.
 */
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "child_control_fixture.h"
#include "platform/qt/qt_text_controls.h"

namespace tarnivel::testing {
namespace {

constexpr const char* Chinese = "\xD6\xD0\xCE\xC4";  // 中文 in GBK

// Each case pairs the bytes given to setText with what the widget is expected to show. text() must
// return the same bytes unchanged.
TEST_F(ChildControlTest, TextsAreDocumentBytesShownAsUnicode) {
    struct Case {
        ChildControlKind kind;
        std::string bytes;
        QString shown;
    };
    // In the button case the ampersand is shown doubled so that Qt draws it rather than taking it
    // as a mnemonic; in the memo case a CR LF pair becomes a single newline.
    const Case cases[] = {
        {ChildControlKind::Edit, std::string(Chinese) + " cafe", QString::fromUtf8("中文 cafe")},
        {ChildControlKind::PushButton, std::string("R&D ") + Chinese, QString::fromUtf8("R&&D 中文")},
        {ChildControlKind::Memo, std::string(Chinese) + "\r\nx\xA8\xA6", QString::fromUtf8("中文\nxé")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        auto control = make(c.kind);
        control->setText(c.bytes);
        EXPECT_EQ(control->text(), c.bytes);
        QWidget* window = qt(*control).window();
        QString shown;
        if (auto* edit = qobject_cast<QLineEdit*>(window)) shown = edit->text();
        if (auto* button = qobject_cast<QPushButton*>(window)) shown = button->text();
        if (auto* memo = qobject_cast<QPlainTextEdit*>(window)) shown = memo->toPlainText();
        EXPECT_EQ(shown, c.shown);
    }
    // Setting a text is the document's doing, not the user's.
    EXPECT_TRUE(events.empty());
}

// Stars count characters, not bytes: "ab" plus the two-character constant is six bytes but shows
// four stars.
TEST_F(ChildControlTest, PasswordShowsAStarForEveryCharacter) {
    auto password = make(ChildControlKind::Password);
    password->setText(std::string("ab") + Chinese);
    auto* edit = static_cast<QtEditControl&>(*password).edit();
    EXPECT_EQ(edit->displayText(), QStringLiteral("****"));
    EXPECT_EQ(password->text(), std::string("ab") + Chinese);

    auto plain = make(ChildControlKind::Edit);
    plain->setText("ab");
    EXPECT_EQ(static_cast<QtEditControl&>(*plain).edit()->displayText(), QStringLiteral("ab"));
}

// The limit is three characters. "a", "b" and the first Chinese character fit, giving four bytes;
// the second character is refused and raises no change.
TEST_F(ChildControlTest, TypingIsHeldToTheMaximumLengthInCharacters) {
    auto control = make(ChildControlKind::Edit);
    control->setMaxLength(3);
    QLineEdit* edit = static_cast<QtEditControl&>(*control).edit();
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("ab"));
    // Chinese characters come from an input method as text without a key.
    for (const char* typed : {"中", "文"}) {
        // A key event with key 0 that carries only text, as an input method sends it.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8(typed));
        QCoreApplication::sendEvent(edit, &press);
    }
    EXPECT_EQ(control->text(), std::string("ab\xD6\xD0"));
    // Every typed key changed the text but the one that no longer fitted.
    EXPECT_EQ(events, (std::vector<std::string>{"change", "change", "change"}));

    // A limit of 0 removes the cap, so all three letters are appended.
    control->setMaxLength(0);
    QTest::keyClicks(edit, QStringLiteral("xyz"));
    EXPECT_EQ(control->text(), std::string("ab\xD6\xD0xyz"));
}

// Both the edit and the memo must report each key through the fixture's keys before acting on it,
// with Return reported as KeyEnter.
TEST_F(ChildControlTest, EveryKeyIsReportedBeforeTheControlHandlesIt) {
    for (ChildControlKind kind : {ChildControlKind::Edit, ChildControlKind::Memo}) {
        SCOPED_TRACE(static_cast<int>(kind));
        keys.clear();
        textAtKey.clear();
        auto control = make(kind);
        QWidget* window = qt(*control).window();
        QTest::keyClick(window, Qt::Key_A);
        QTest::keyClick(window, Qt::Key_PageDown);
        QTest::keyClick(window, Qt::Key_Return);
        QTest::keyClick(window, Qt::Key_F5);
        EXPECT_EQ(keys, (std::vector<int>{'A', KeyPageDown, KeyEnter, 116}));
        // The "a" was not yet in the box when its key was reported.
        ASSERT_FALSE(textAtKey.empty());
        EXPECT_EQ(textAtKey[0], "");
        EXPECT_EQ(control->text().substr(0, 1), "a");
    }
}

// A trailing empty line is not counted, but a leading one is; line() returns an empty string for
// any index out of range, including -1.
TEST_F(ChildControlTest, MemoLinesAndItsEmptyLastLine) {
    struct Case {
        std::vector<std::string> lines;
        int count;
    };
    const Case cases[] = {
        {{"one", Chinese}, 2},
        {{"one", ""}, 1},  // an empty last line is no line
        {{}, 0},
        {{"", "two"}, 2},
    };
    auto control = make(ChildControlKind::Memo);
    for (const Case& c : cases) {
        control->setLines(c.lines);
        ASSERT_EQ(control->lineCount(), c.count);
        for (int i = 0; i < c.count; ++i) EXPECT_EQ(control->line(i), c.lines[static_cast<size_t>(i)]);
        EXPECT_EQ(control->line(c.count), "");
        EXPECT_EQ(control->line(-1), "");
    }
}

// The document text is the Chinese constant, then "ab", CR LF and "cd". Bytes 4 to 8 span five
// bytes, but in the widget CR LF is one character, so the selection runs over characters 2 to 6.
TEST_F(ChildControlTest, MemoSelectionCountsBytesOfItsText) {
    auto control = make(ChildControlKind::Memo);
    control->setLines({std::string(Chinese) + "ab", "cd"});
    // Bytes 4..8 of "中文ab\r\ncd" are "ab\r\nc".
    control->setSelection(4, 5);
    const QTextCursor cursor = static_cast<QtMemoControl&>(*control).memo()->textCursor();
    EXPECT_EQ(cursor.selectionStart(), 2);
    EXPECT_EQ(cursor.selectionEnd(), 6);
    // A zero-length selection leaves nothing selected.
    control->setSelection(0, 0);
    EXPECT_FALSE(static_cast<QtMemoControl&>(*control).memo()->textCursor().hasSelection());
}

TEST_F(ChildControlTest, MemoClientSizeIsItsTextAreaInsideFrameAndBothBars) {
    auto control = make(ChildControlKind::Memo);
    control->setLines({"x"});
    // The requested size is the viewport's, so the outer bounds must be wider to take in the frame
    // and both scroll bars.
    control->setClientSize(200, 80);
    QPlainTextEdit* memo = static_cast<QtMemoControl&>(*control).memo();
    // Lets layout and scroll-bar visibility settle before they are checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(memo->verticalScrollBar()->isVisible());
    EXPECT_TRUE(memo->horizontalScrollBar()->isVisible());
    EXPECT_EQ(memo->viewport()->size(), QSize(200, 80));
    EXPECT_GT(control->bounds().width(), 200);
    // The left edge is expected to stay at 10 while the width grows.
    EXPECT_EQ(control->bounds().left, 10);
}

TEST_F(ChildControlTest, PushButtonClickRaisesClick) {
    auto control = make(ChildControlKind::PushButton);
    control->setText("Go");
    QTest::mouseClick(qt(*control).window(), Qt::LeftButton);
    // Space on the button raises a click just as a mouse click does.
    QTest::keyClick(qt(*control).window(), Qt::Key_Space);
    EXPECT_EQ(events, (std::vector<std::string>{"click", "click"}));
}

}  // namespace
}  // namespace tarnivel::testing
