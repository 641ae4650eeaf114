#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace tarnivel {

// The browser's find dialog: the text, whether case matters, and "find next". It stays open
// while the user reads on (modeless); every search goes down from the caret.
class TFindDialog : public QDialog {
    Q_OBJECT
public:
    explicit TFindDialog(QWidget* parent = nullptr);

    QString findText() const;
    void setFindText(const QString& text);
    bool matchCase() const;
    void setMatchCase(bool on);

signals:
    void find();

private:
    QLineEdit* findEdit_;
    QCheckBox* matchCaseBox_;
    QPushButton* findButton_;
};

}  // namespace tarnivel
