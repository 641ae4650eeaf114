/*
 * Builds a modeless find dialog on a grid. The label and text field sit on the first row, the
 * match-case box under them, and a column of find and cancel buttons at the right spans both rows.
 * The find button is the default button and is disabled while the text is empty. Clicking it only
 * emits find, leaving the search itself to whoever listens. Cancel rejects, which hides the
 * dialog.
 */
#include "browser/dialogs/find_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarnivel {

TFindDialog::TFindDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FindDialog"));
    setWindowTitle(QStringLiteral("查找"));
    setModal(false);

    auto* label = new QLabel(QStringLiteral("查找内容(&N):"), this);
    findEdit_ = new QLineEdit(this);
    findEdit_->setObjectName(QStringLiteral("FindText"));
    // The buddy lets the label's Alt+N mnemonic move focus to the text field.
    label->setBuddy(findEdit_);
    matchCaseBox_ = new QCheckBox(QStringLiteral("区分大小写(&C)"), this);
    matchCaseBox_->setObjectName(QStringLiteral("MatchCase"));

    findButton_ = new QPushButton(QStringLiteral("查找下一个(&F)"), this);
    findButton_->setObjectName(QStringLiteral("FindNext"));
    findButton_->setDefault(true);
    // Disabled at first because the field starts empty. setFindText also fires textChanged, so
    // text set from code enables the button too.
    findButton_->setEnabled(false);
    auto* cancelButton = new QPushButton(QStringLiteral("取消"), this);
    cancelButton->setObjectName(QStringLiteral("FindCancel"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0);
    grid->addWidget(findEdit_, 0, 1);
    grid->addWidget(matchCaseBox_, 1, 0, 1, 2);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(findButton_);
    buttons->addWidget(cancelButton);
    buttons->addStretch();
    grid->addLayout(buttons, 0, 2, 2, 1);

    connect(findEdit_, &QLineEdit::textChanged, this,
            [this](const QString& text) { findButton_->setEnabled(!text.isEmpty()); });
    connect(findButton_, &QPushButton::clicked, this, &TFindDialog::find);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

QString TFindDialog::findText() const { return findEdit_->text(); }
void TFindDialog::setFindText(const QString& text) { findEdit_->setText(text); }
bool TFindDialog::matchCase() const { return matchCaseBox_->isChecked(); }
void TFindDialog::setMatchCase(bool on) { matchCaseBox_->setChecked(on); }

}  // namespace tarnivel
