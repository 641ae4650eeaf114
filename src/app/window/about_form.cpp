/*
 * Builds the frameless, modal about dialog: the "about" picture at its natural size above a
 * centred close button. The window is sized exactly to hold them, cut to a rounded outline and
 * filled with a fixed blue. The button accepts the dialog.
 */
#include "app/window/about_form.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRegion>
#include <QVBoxLayout>

#include "app/window/gradient_button.h"
#include "app/window/pictures.h"
#include "app/window/window_texts.h"

namespace tarnivel {

TAboutForm::TAboutForm(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QString::fromUtf8(texts::AboutCaption));
    setModal(true);
    const QPixmap picture = Picture(QStringLiteral("about"));
    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("AboutPicture"));
    image->setPixmap(picture);
    image->setFixedSize(picture.size());
    CoolButton1 = new GradientButton(QStringLiteral("CoolButton1"), QString::fromUtf8(texts::AboutClose), {}, this);
    CoolButton1->setFixedSize(76, 24);
    CoolButton1->setDefault(true);
    connect(CoolButton1, &QPushButton::clicked, this, &TAboutForm::CoolButton1Click);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 12);
    layout->setSpacing(8);
    layout->addWidget(image);
    layout->addWidget(CoolButton1, 0, Qt::AlignHCenter);
    setFixedSize(picture.width(), picture.height() + 8 + 24 + 12);
    // A window with rounded corners: the picture's own frame is its edge.
    QPainterPath outline;
    outline.addRoundedRect(QRectF(rect()), 14, 14);
    // rect() is read after setFixedSize, so the rounded mask, with a radius of 14, follows the
    // final size.
    setMask(QRegion(outline.toFillPolygon().toPolygon()));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0x1d, 0x4e, 0x9c));
    setPalette(colours);
    // Without this, the palette's Window colour would not be painted behind the children.
    setAutoFillBackground(true);
}

void TAboutForm::CoolButton1Click() { accept(); }

}  // namespace tarnivel
