/*
 * Wraps Qt one-line edits, plain-text edits and push buttons as child controls, turning page byte
 * strings into QString with decoded() and back with encoded(). Each constructor makes its widget
 * on the surface and hands it to QtChildControl, gets it back later through window(), and connects
 * the widget's signal to raiseChange() or raiseClick(). Text set from code is written while a
 * Setting for the control is held. Memo text goes out with CR LF line ends and comes in with CR
 * LF, LF or CR.
 */
#include "platform/qt/qt_text_controls.h"

#include <algorithm>

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>


namespace tarnivel {

namespace {

// QLineEdit's own limit, which stands for "no limit".
constexpr int EditLengthLimit = 32767;
// Room between a multi-line edit's frame and its text.
constexpr int MemoMargin = 2;

// Lines end at CR LF, LF or CR, as the user would type them.
QString withLineFeeds(QString text) {
    // CR LF must go before lone CR: the other order would turn "a\r\nb" into "a\n\nb", with an
    // extra empty line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace

// ---- one-line edits ----

QtEditControl::QtEditControl(QWidget& surface, bool password)
    : QtChildControl(password ? ChildControlKind::Password : ChildControlKind::Edit, new QLineEdit(&surface),
                     nullptr) {
    QLineEdit* line = edit();
    if (password) {
        // The style, not the edit, chooses the masking character.
        line->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
        line->setEchoMode(QLineEdit::Password);
    }
    // textEdited fires only for the user's typing, not for setText(), so text set from code raises
    // no change through this connection.
    QObject::connect(line, &QLineEdit::textEdited, context(), [this] { raiseChange(); });
}

// The cast holds because window() is the QLineEdit the constructor made; each caller still tests
// the result for null.
QLineEdit* QtEditControl::edit() const { return static_cast<QLineEdit*>(window()); }

void QtEditControl::setText(std::string_view text) {
    if (QLineEdit* line = edit()) {
        const Setting setting(*this);
        line->setText(decoded(text));
        // Puts the cursor at the start, so a text longer than the box shows its beginning.
        line->setCursorPosition(0);
    }
}

std::string QtEditControl::text() const {
    const QLineEdit* line = edit();
    return line ? encoded(line->text()) : std::string();
}

void QtEditControl::setMaxLength(int length) {
    // Zero or a negative length means no limit, and larger values are capped: 0 gives 32767, 50000
    // gives 32767, 80 gives 80.
    if (QLineEdit* line = edit()) line->setMaxLength(length > 0 ? std::min(length, EditLengthLimit) : EditLengthLimit);
}

// ---- multi-line edits ----

QtMemoControl::QtMemoControl(QWidget& surface) : QtChildControl(ChildControlKind::Memo, new QPlainTextEdit(&surface), nullptr) {
    QPlainTextEdit* box = memo();
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab is typed into the text instead of moving focus to the next control.
    box->setTabChangesFocus(false);
    box->document()->setDocumentMargin(MemoMargin);
    // Unlike textEdited, textChanged also fires for setPlainText(), so setText() and setLines()
    // emit it too, while their Setting is held.
    QObject::connect(box, &QPlainTextEdit::textChanged, context(), [this] { raiseChange(); });
}

QPlainTextEdit* QtMemoControl::memo() const { return static_cast<QPlainTextEdit*>(window()); }

void QtMemoControl::setText(std::string_view text) {
    if (QPlainTextEdit* box = memo()) {
        const Setting setting(*this);
        box->setPlainText(withLineFeeds(decoded(text)));
    }
}

std::string QtMemoControl::text() const {
    const QPlainTextEdit* box = memo();
    if (!box) return {};
    std::string joined;
    // With wrapping off each block is one line; "a\nb\n" has blocks "a", "b" and an empty one, and
    // comes out as "a\r\nb\r\n".
    const int count = box->document()->blockCount();
    for (int i = 0; i < count; ++i) {
        if (i > 0) joined += "\r\n";
        joined += encoded(box->document()->findBlockByNumber(i).text());
    }
    return joined;
}

void QtMemoControl::setLines(const std::vector<std::string>& lines) {
    QPlainTextEdit* box = memo();
    if (!box) return;
    QString text;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += QLatin1Char('\n');
        text += decoded(lines[i]);
    }
    const Setting setting(*this);
    box->setPlainText(text);
}

int QtMemoControl::lineCount() const {
    const QPlainTextEdit* box = memo();
    if (!box) return 0;
    const QTextDocument* document = box->document();
    int count = document->blockCount();
    // A block's length counts its separator, so length 1 means an empty block: "a\nb\n" has 3
    // blocks and counts 2, and an empty box has 1 block and counts 0.
    if (count > 0 && document->lastBlock().length() <= 1) --count;
    return count;
}

std::string QtMemoControl::line(int index) const {
    // Indices past lineCount(), including the uncounted empty last block, give an empty string.
    if (index < 0 || index >= lineCount()) return {};
    return encoded(memo()->document()->findBlockByNumber(index).text());
}

void QtMemoControl::setSelection(int start, int length) {
    QPlainTextEdit* box = memo();
    if (!box) return;
    // Byte offsets of the text as text() gives it, turned into character positions.
    const std::string bytes = text();
    // Decodes the byte prefix and folds CR LF to LF to get a document position: in "ab\r\ncd"
    // offset 4 takes "ab\r\n", which becomes "ab\n" of size 3, the position of 'c'. Offsets are
    // clamped to the text's size.
    auto position = [&](long long offset) {
        const size_t end = static_cast<size_t>(std::clamp<long long>(offset, 0, static_cast<long long>(bytes.size())));
        return static_cast<int>(withLineFeeds(decoded(std::string_view(bytes).substr(0, end))).size());
    };
    const int from = position(start);
    // The sum is taken in long long so that a large length cannot overflow int; a negative length
    // counts as 0.
    const int to = position(static_cast<long long>(start) + std::max(0, length));
    QTextCursor cursor(box->document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    const Setting setting(*this);
    box->setTextCursor(cursor);
    // The view is reset only after the cursor is set, so any scrolling caused by setting the
    // cursor is undone and the box shows its top-left.
    box->horizontalScrollBar()->setValue(0);
    box->verticalScrollBar()->setValue(0);
}

QSize QtMemoControl::frameExtent() const {
    const QPlainTextEdit* box = memo();
    if (!box) return {0, 0};
    // Both scroll bars are always on, so the frame on both sides plus one bar's width and one
    // bar's height are the room the text does not get.
    const int frame = 2 * box->frameWidth();
    return {frame + box->verticalScrollBar()->sizeHint().width(), frame + box->horizontalScrollBar()->sizeHint().height()};
}

// ---- push buttons ----

QtPushButtonControl::QtPushButtonControl(QWidget& surface)
    : QtChildControl(ChildControlKind::PushButton, new QPushButton(&surface), nullptr) {
    QPushButton* push = button();
    // Keeps the button from becoming a dialog's default button, the one Enter clicks, when it
    // gains focus.
    push->setAutoDefault(false);
    QObject::connect(push, &QPushButton::clicked, context(), [this] { raiseClick(); });
}

QPushButton* QtPushButtonControl::button() const { return static_cast<QPushButton*>(window()); }

void QtPushButtonControl::setText(std::string_view text) {
    // An '&' in a caption is a letter, not a shortcut mark.
    if (QPushButton* push = button()) push->setText(decoded(text).replace(QLatin1Char('&'), QStringLiteral("&&")));
}

std::string QtPushButtonControl::text() const {
    const QPushButton* push = button();
    return push ? encoded(QString(push->text()).replace(QStringLiteral("&&"), QStringLiteral("&"))) : std::string();
}

}  // namespace tarnivel
