#include "platform/qt/message_box_look.h"

#include <QAbstractButton>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace tarnivel {
namespace {

void NameButtons(QMessageBox& box) {
    const struct {
        QMessageBox::StandardButton button;
        const char16_t* text;
    } names[] = {
        {QMessageBox::Ok, u"确定"},
        {QMessageBox::Cancel, u"取消"},
        {QMessageBox::Yes, u"是(&Y)"},
        {QMessageBox::No, u"否(&N)"},
    };
    for (const auto& name : names)
        if (QAbstractButton* b = box.button(name.button)) b->setText(QString::fromUtf16(name.text));
}

// The title bar's caption is drawn by the window manager, mostly in a bold face a little larger
// than the window's, after the window's icon and before its three buttons, each about as wide
// as the bar is high.
int CaptionRoom(const QMessageBox& box) {
    QFont font = box.font();
    font.setBold(true);
    if (font.pointSizeF() > 0) font.setPointSizeF(font.pointSizeF() * 1.2);
    const QFontMetrics metrics(font);
    const int barHeight = metrics.height() + 12;
    return metrics.horizontalAdvance(box.windowTitle()) + 4 * barHeight + 24;
}

}  // namespace

void DressMessageBox(QMessageBox& box) {
    NameButtons(box);
    // The box sizes itself to its layout when shown; a spacer across the whole layout makes
    // the caption's room part of that.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(CaptionRoom(box), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace tarnivel
