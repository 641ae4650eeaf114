#pragma once

#include <QLabel>
#include <QString>

namespace tarnivel {

// A status panel that shows a fixed lead (such as "目标文件夹 ==> ") and a text that may be too long
// for it: the text is cut with "…" where the panel's elide mode says, never the lead, and the
// whole text is the panel's tool tip. text() stays the whole line. Its size hints do not grow
// with the text, so a long path or title never pushes the other panels out of a fixed window.
class ElidedLabel : public QLabel {
public:
    ElidedLabel(Qt::TextElideMode mode, QWidget* parent);

    // Shows lead + body + tail, eliding only the body.
    void SetParts(const QString& lead, const QString& body, const QString& tail = QString());
    // What the panel shows at its present width.
    QString ShownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::TextElideMode mode_;
    QString lead_;
    QString body_;
    QString tail_;
};

}  // namespace tarnivel
