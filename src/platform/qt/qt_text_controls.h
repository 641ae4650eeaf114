#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/qt/qt_child_control.h"

namespace tarnivel {

// A one-line edit box; a password box shows "*" for every character. The maximum length counts
// characters, as the user sees them.
class QtEditControl : public QtChildControl {
public:
    QtEditControl(QWidget& surface, bool password);

    void setText(std::string_view text) override;
    std::string text() const override;
    void setMaxLength(int length) override;

    QLineEdit* edit() const;
};

// A multi-line edit with both scroll bars and no wrapping: each line of the text is one line of
// the box. Its text is its lines joined by CR LF.
class QtMemoControl : public QtChildControl {
public:
    explicit QtMemoControl(QWidget& surface);

    void setText(std::string_view text) override;
    std::string text() const override;
    void setLines(const std::vector<std::string>& lines) override;
    // An empty last line (after a final line end, or in an empty box) is not counted.
    int lineCount() const override;
    std::string line(int index) const override;
    void setSelection(int start, int length) override;

    QPlainTextEdit* memo() const;

protected:
    QSize frameExtent() const override;
};

// A push button captioned with its text.
class QtPushButtonControl : public QtChildControl {
public:
    explicit QtPushButtonControl(QWidget& surface);

    void setText(std::string_view text) override;
    std::string text() const override;

    QPushButton* button() const;
};

}  // namespace tarnivel
