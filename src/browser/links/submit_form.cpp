/*
 * Builds a fixed-size submission dialog and fills it on demand. The constructor lays out two
 * read-only boxes, a result list and a close button at absolute positions. ShowSubmission decodes
 * the document bytes into them and brings the dialog forward without blocking.
 */
#include "browser/links/submit_form.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "browser/window/browser_text.h"
#include "platform/qt/font_mapping.h"

namespace tarnivel {
namespace {

// The size is in pixels, not points, so text stays in proportion to the fixed pixel geometry the
// dialog uses.
QFont PixelFont(const char* face, int pixels, bool bold = false) {
    QFont font(familyForFace(face));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QLabel* Caption(const QString& text, QWidget* parent, QRect place) {
    auto* label = new QLabel(text, parent);
    label->setFont(PixelFont("宋体", 15, true));
    label->setGeometry(place);
    return label;
}

// Read-only and never focused: the boxes only display values, and tabbing skips them.
QLineEdit* ReadOnlyBox(const char* name, QWidget* parent, QRect place) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setGeometry(place);
    return box;
}

}  // namespace

TSubmitForm::TSubmitForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SubmitForm"));
    setWindowTitle(QStringLiteral("提交结果"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The size is fixed because every child is placed by absolute geometry and no layout moves
    // them.
    setFixedSize(427, 273);
    setFont(PixelFont("宋体", 12));

    Caption(QStringLiteral("动 作："), this, {16, 14, 64, 20})->setObjectName(QStringLiteral("Label1"));
    actionText_ = ReadOnlyBox("ActionText", this, {72, 12, 342, 22});
    Caption(QStringLiteral("方 法："), this, {16, 44, 64, 20})->setObjectName(QStringLiteral("Label2"));
    methodText_ = ReadOnlyBox("MethodText", this, {72, 42, 342, 22});
    Caption(QStringLiteral("结果："), this, {16, 74, 64, 20})->setObjectName(QStringLiteral("Label3"));

    resultBox_ = new QListWidget(this);
    resultBox_->setObjectName(QStringLiteral("ResultBox"));
    resultBox_->setGeometry(18, 94, 392, 145);

    button1_ = new QPushButton(QStringLiteral("&C关闭"), this);
    button1_->setObjectName(QStringLiteral("Button1"));
    button1_->setDefault(true);
    button1_->setGeometry(176, 244, 75, 25);
    // accept only hides the dialog, so the same object can be filled and shown again.
    connect(button1_, &QPushButton::clicked, this, &QDialog::accept);
}

void TSubmitForm::ShowSubmission(const std::string& action, const std::string& method,
                                 const std::vector<std::string>& results, PageEncoding encoding) {
    actionText_->setText(DocumentText(action, encoding));
    // Without this, a long action would show its end rather than its beginning.
    actionText_->setCursorPosition(0);
    methodText_->setText(DocumentText(method, encoding));
    methodText_->setCursorPosition(0);
    // Clearing first makes each submission replace the previous lines instead of adding to them.
    resultBox_->clear();
    for (const std::string& line : results) resultBox_->addItem(DocumentText(line, encoding));
    show();
    raise();
    activateWindow();
}

}  // namespace tarnivel
