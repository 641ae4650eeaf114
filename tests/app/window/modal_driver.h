#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

namespace tarnivel::testing {

// What a message box showed the user.
struct SeenBox {
    QString Caption;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons Buttons;
    QMessageBox::StandardButton Default = QMessageBox::NoButton;
    QStringList ButtonTexts;
    int Width = 0;
};

// Acts on the modal windows the program opens, in the order they open, as the user would: each
// step is given the window at the top when it appears. A window that appears with no step left
// is noted in `unexpected` and closed, so that a test fails instead of hanging.
class ModalDriver {
public:
    using Step = std::function<void(QWidget* modal)>;

    ModalDriver() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }

    // Presses `button` on the next message box, remembering what it showed.
    ModalDriver& Answer(QMessageBox::StandardButton button) {
        steps_.push_back([this, button](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box) {
                unexpected.push_back(modal->metaObject()->className());
                modal->close();
                return;
            }
            QMessageBox::StandardButton shownDefault = QMessageBox::NoButton;
            if (box->defaultButton()) shownDefault = box->standardButton(box->defaultButton());
            QStringList buttonTexts;
            for (QAbstractButton* b : box->buttons()) buttonTexts << b->text();
            buttonTexts.sort();
            seen.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons(), shownDefault,
                            buttonTexts, box->width()});
            if (QAbstractButton* b = box->button(button))
                b->click();
            else
                box->reject();
        });
        return *this;
    }

    ModalDriver& Then(Step step) {
        steps_.push_back(std::move(step));
        return *this;
    }

    // Chooses `directory` in the folder dialog, or cancels it when empty.
    ModalDriver& ChooseDirectory(const QString& directory) {
        steps_.push_back([this, directory](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog) {
                unexpected.push_back(modal->metaObject()->className());
                modal->close();
                return;
            }
            dialogTitles.push_back(dialog->windowTitle());
            if (directory.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->setDirectory(directory);
            QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
        });
        return *this;
    }

    bool Done() const { return steps_.empty(); }

    std::vector<SeenBox> seen;
    std::vector<QString> dialogTitles;
    std::vector<std::string> unexpected;

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == last_) return;
        last_ = modal;
        if (steps_.empty()) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            unexpected.push_back(box ? box->text().toStdString() : modal->metaObject()->className());
            modal->close();
            return;
        }
        Step step = std::move(steps_.front());
        steps_.pop_front();
        step(modal);
        // A window closed by its step may open again later (the browser is kept, not destroyed).
        if (last_ && !last_->isVisible()) last_ = nullptr;
    }

    QTimer timer_;
    std::deque<Step> steps_;
    QPointer<QWidget> last_;
};

}  // namespace tarnivel::testing
