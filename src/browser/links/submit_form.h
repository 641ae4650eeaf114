#pragma once

#include <string>
#include <vector>

#include <QDialog>

#include "text/page_encoding.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tarnivel {

// Shows what a submitted HTML form would send: its action, its method and one line
// "name=value" per field. Created once and kept; shown without waiting.
class TSubmitForm : public QDialog {
    Q_OBJECT
public:
    explicit TSubmitForm(QWidget* parent = nullptr);

    // Fills the dialog with a submission (document bytes) and shows it without waiting.
    void ShowSubmission(const std::string& action, const std::string& method, const std::vector<std::string>& results,
                        PageEncoding encoding);

    QLineEdit* ActionText() const { return actionText_; }
    QLineEdit* MethodText() const { return methodText_; }
    QListWidget* ResultBox() const { return resultBox_; }
    QPushButton* CloseButton() const { return button1_; }

private:
    QLineEdit* actionText_;
    QLineEdit* methodText_;
    QListWidget* resultBox_;
    QPushButton* button1_;
};

}  // namespace tarnivel
