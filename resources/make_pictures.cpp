// Draws the program's pictures into resources/pictures/: the icon, the splash, the about
// picture, the banner's and the tray icon's frames and the buttons' glyphs, all in one style
// (a deep blue field, white pages, an orange accent).
//   tarnivel_make_pictures OUTPUT_DIRECTORY
#include <cmath>
#include <cstdio>

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// The palette every picture shares: Light and Deep make the blue field's gradient, Accent the
// badge and highlights, Ink the text lines on pages, Green and Red the add and remove signs.
const QColor Deep(0x1d, 0x4e, 0x9c);
const QColor Light(0x5b, 0x8f, 0xd9);
const QColor Accent(0xf0, 0x8a, 0x24);
const QColor Ink(0x44, 0x4c, 0x58);
const QColor Green(0x2e, 0x9e, 0x4f);
const QColor Red(0xd0, 0x3b, 0x32);

// The output directory, set once by main before any picture is drawn; Save puts every file under
// it.
QString output;

// A w by h image cleared to full transparency, so the corners outside rounded shapes stay
// see-through in the PNG.
QImage Canvas(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Writes <output>/<name>.png, passing quality 9 to the PNG writer; a failure is printed to stderr
// but does not stop the other pictures, and main still returns 0.
void Save(const QImage& image, const QString& name) {
    const QString path = output + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!image.save(path, "PNG", 9)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// Sized in pixels rather than points, so the text takes the same room on the image whatever the
// screen's resolution.
QFont Face(const char* family, int pixels, bool bold = false, bool italic = false) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// A top-to-bottom gradient over r, Light at the top edge to Deep at the bottom, used for every
// blue field.
QLinearGradient Field(const QRectF& r) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, Light);
    g.setColorAt(1, Deep);
    return g;
}

// A white page with a folded corner and `lines` lines of text, in rectangle r.
void DrawPage(QPainter& p, const QRectF& r, int lines, qreal lineWidth) {
    // The folded corner is a square 28% of the page's width: for a 50-pixel-wide page, 14 pixels
    // are cut from the top-right corner, and the first text line starts below them.
    const qreal fold = r.width() * 0.28;
    QPainterPath page;
    page.moveTo(r.left(), r.top());
    page.lineTo(r.right() - fold, r.top());
    page.lineTo(r.right(), r.top() + fold);
    page.lineTo(r.right(), r.bottom());
    page.lineTo(r.left(), r.bottom());
    page.closeSubpath();
    // The outline's pen scales with the page, width/40, but is never thinner than one pixel, so
    // small pages keep a visible edge.
    p.setPen(QPen(QColor(0x9a, 0xa8, 0xbc), std::max<qreal>(1, r.width() / 40)));
    p.setBrush(Qt::white);
    p.drawPath(page);
    // The fold is a right triangle under the cut, filled pale blue and drawn after the page so it
    // lies on top of the white.
    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    corner.closeSubpath();
    p.setBrush(QColor(0xd6, 0xe0, 0xee));
    p.drawPath(corner);
    p.setPen(QPen(Ink, lineWidth, Qt::SolidLine, Qt::RoundCap));
    const qreal margin = r.width() * 0.18;
    const qreal top = r.top() + fold + lineWidth * 1.5;
    const qreal step = (r.bottom() - margin * 0.8 - top) / std::max(1, 4);
    for (int i = 0; i < lines; ++i) {
        const qreal y = top + i * step;
        const qreal end = r.right() - margin - (i % 2 ? r.width() * 0.18 : 0);
        p.drawLine(QPointF(r.left() + margin, y), QPointF(end, y));
    }
}

// The program's mark: a page of text on a blue rounded square, with an orange "T" badge.
void DrawMark(QPainter& p, const QRectF& r, int lines = 4) {
    // Every size and position is a fraction of the width s, so the mark scales: at s 64 the page
    // is 32 by about 42 pixels from (12.8, 9), and the badge, 38% wide, starts at 55% and ends at
    // 93% of s, over the page's lower right.
    const qreal s = r.width();
    QPainterPath field;
    // The field is inset 2% on each side, with corners rounded by 20% of s.
    field.addRoundedRect(r.adjusted(s * 0.02, s * 0.02, -s * 0.02, -s * 0.02), s * 0.2, s * 0.2);
    p.setPen(Qt::NoPen);
    p.fillPath(field, Field(r));
    // Text lines are s/26 thick with a floor of one pixel: about 1.23 at s 32 and 4.9 at s 128.
    DrawPage(p, QRectF(r.left() + s * 0.2, r.top() + s * 0.14, s * 0.5, s * 0.66), lines, std::max<qreal>(1, s / 26));
    const QRectF badge(r.left() + s * 0.55, r.top() + s * 0.55, s * 0.38, s * 0.38);
    // A white ring, at least one pixel wide, separates the orange badge from the page under it.
    p.setPen(QPen(Qt::white, std::max<qreal>(1, s / 32)));
    p.setBrush(Accent);
    p.drawEllipse(badge);
    p.setPen(Qt::white);
    // The letter is 30% of s in pixels, at least 6: 9 pixels at s 32, since int truncates 9.6.
    p.setFont(Face("Liberation Sans", std::max(6, int(s * 0.3)), true));
    p.drawText(badge, Qt::AlignCenter, QStringLiteral("T"));
}

void MakeIcons() {
    // Four square icons; only the 16-pixel one is drawn by hand, the others scale DrawMark.
    for (int size : {16, 32, 64, 128}) {
        QImage image = Canvas(size, size);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        if (size == 16) {
            // Too small for the badge's letter: the page and an orange dot.
            QPainterPath field;
            // Half-pixel coordinates put the edges on pixel centres so they stay sharp at this
            // size.
            field.addRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
            p.fillPath(field, Field(QRectF(0, 0, 16, 16)));
            DrawPage(p, QRectF(3.5, 2.5, 8, 11), 2, 1);
            p.setPen(Qt::NoPen);
            p.setBrush(Accent);
            // The dot covers the lower right, where the badge sits on the larger sizes.
            p.drawEllipse(QRectF(9, 9, 6, 6));
        } else {
            DrawMark(p, QRectF(0, 0, size, size));
        }
        p.end();
        // The file name ends in the pixel size, so each size gets its own file.
        Save(image, QStringLiteral("tarnivel-%1").arg(size));
    }
}

void MakeSplash() {
    // A tall picture: the mark near the top, three text lines under it, faint lines lower down, a
    // white frame and a closing line.
    QImage image = Canvas(120, 226);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(), Field(QRectF(0, 0, 120, 226)));
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    // Seven faint lines, y 150 to 198 every 8 pixels, whose end cycles with y/8 % 3: y 150 gives
    // 18 % 3 = 0 and ends at x 106, y 158 ends at 92, y 166 at 78, then the cycle repeats.
    for (int y = 150; y < 200; y += 8) p.drawLine(14, y, 106 - (y / 8 % 3) * 14, y);
    p.setPen(QPen(QColor(255, 255, 255, 160), 1));
    p.setBrush(Qt::NoBrush);
    // The frame sits 3.5 pixels in, on pixel centres, so its one-pixel line stays sharp.
    p.drawRect(QRectF(3.5, 3.5, 113, 219));
    DrawMark(p, QRectF(28, 20, 64, 64));
    p.setPen(Qt::white);
    p.setFont(Face("Liberation Sans", 19, true, true));
    p.drawText(QRectF(0, 92, 120, 26), Qt::AlignCenter, QStringLiteral("Tarnivel"));
    p.setFont(Face("Liberation Sans", 11));
    p.drawText(QRectF(0, 116, 120, 16), Qt::AlignCenter, QStringLiteral("1.0 Beta"));
    p.setFont(Face("AR PL UMing CN", 12, true));
    p.drawText(QRectF(0, 134, 120, 16), Qt::AlignCenter, QString::fromUtf8("汉字内码转换工具"));
    // Accent lightened to 130% so the bottom line shows on the dark end of the gradient.
    p.setPen(Accent.lighter(130));
    p.setFont(Face("Liberation Sans", 11, true));
    p.drawText(QRectF(0, 200, 120, 18), Qt::AlignCenter, QStringLiteral("Quelmar"));
    p.end();
    Save(image, QStringLiteral("splash"));
}

void MakeAbout() {
    const int w = 320, h = 180;
    QImage image = Canvas(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(), Field(QRectF(0, 0, w, h)));
    DrawMark(p, QRectF(20, 26, 80, 80));
    p.setPen(Qt::white);
    p.setFont(Face("Liberation Sans", 24, true, true));
    p.drawText(QRectF(116, 24, 200, 32), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tarnivel"));
    p.setFont(Face("AR PL UMing CN", 14, true));
    QRectF drawn;
    // drawText returns in drawn the rectangle the text actually took, so the next text starts 6
    // pixels after it whatever width the font gives these characters.
    p.drawText(QRectF(116, 58, 200, 20), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8("转换程序"), &drawn);
    p.setFont(Face("Liberation Sans", 14, true));
    p.drawText(QRectF(drawn.right() + 6, 58, 120, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("1.0 Beta"));
    p.setFont(Face("AR PL UMing CN", 12));
    p.drawText(QRectF(116, 82, 200, 18), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8("把网页转换成文本文件"));
    p.setPen(Accent.lighter(130));
    p.setFont(Face("Liberation Sans", 12, true));
    p.drawText(QRectF(116, 108, 200, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Quelmar  \u00b7  Morvath"));
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    // y 140.5 puts the one-pixel rule on a pixel centre; it stops 20 pixels from each side.
    p.drawLine(QPointF(20, 140.5), QPointF(w - 20, 140.5));
    p.setPen(QColor(255, 255, 255, 200));
    p.setFont(Face("Liberation Sans", 11));
    p.drawText(QRectF(20, 146, w - 40, 18), Qt::AlignCenter, QStringLiteral("HTML \u2192 TXT"));
    p.end();
    Save(image, QStringLiteral("about"));
}

// The banner: a page whose lines are written one after the other, beside the name.
void MakeBanner() {
    constexpr int Frames = 8;
    for (int f = 0; f < Frames; ++f) {
        QImage image = Canvas(120, 36);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath field;
        field.addRoundedRect(QRectF(0.5, 0.5, 119, 35), 6, 6);
        p.fillPath(field, Field(QRectF(0, 0, 120, 36)));
        DrawPage(p, QRectF(8, 5, 20, 26), 0, 1.5);
        p.setPen(QPen(Ink, 1.5, Qt::SolidLine, Qt::RoundCap));
        // The lines written follow f % 5: frames 0 to 7 show 0, 1, 2, 3, 4, 0, 1, 2 lines, and min
        // caps them at the four the page has room for.
        const int written = f % (Frames / 2 + 1);
        for (int i = 0; i < std::min(written, 4); ++i) {
            const qreal y = 14 + i * 4.5;
            // Lines are 4.5 pixels apart from y 14, odd-numbered ones ending at x 19 rather than
            // 23.
            p.drawLine(QPointF(11.5, y), QPointF(i % 2 ? 19 : 23, y));
        }
        // A shine passes over the name.
        p.setFont(Face("Liberation Sans", 17, true, true));
        const QRectF name(34, 4, 84, 28);
        // The gradient is 40 pixels wide and moves 20 pixels a frame: at frame 0 it spans x -6 to
        // 34, ending where the name's box starts, and at frame 7 it spans 134 to 174, past the
        // box's right edge at 118. Outside that span the pen takes the end colour, white.
        QLinearGradient shine(name.left() - 40 + f * 20, 0, name.left() + f * 20, 0);
        shine.setColorAt(0, Qt::white);
        shine.setColorAt(0.5, Accent.lighter(140));
        shine.setColorAt(1, Qt::white);
        p.setPen(QPen(QBrush(shine), 1));
        p.drawText(name, Qt::AlignCenter, QStringLiteral("Tarnivel"));
        p.end();
        Save(image, QStringLiteral("banner-%1").arg(f));
    }
}

// The tray icon: the mark with its page filling line by line.
void MakeTray() {
    for (int f = 0; f < 4; ++f) {
        QImage image = Canvas(32, 32);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // Frame f shows f + 1 lines, 1 to 4, on the 32-pixel mark.
        DrawMark(p, QRectF(0, 0, 32, 32), f + 1);
        p.end();
        Save(image, QStringLiteral("tray-%1").arg(f));
    }
}

using Glyph = void (*)(QPainter&);

// A filled circle of radius r at c with a white plus whose arms reach 55% of r from the centre:
// 3.3 pixels each way at r 6; flat caps keep the arms from running past that.
void Plus(QPainter& p, QPointF c, qreal r, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(c.x() - r * 0.55, c.y()), QPointF(c.x() + r * 0.55, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - r * 0.55), QPointF(c.x(), c.y() + r * 0.55));
}

// The same circle with only the horizontal bar.
void Minus(QPainter& p, QPointF c, qreal r, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(c.x() - r * 0.55, c.y()), QPointF(c.x() + r * 0.55, c.y()));
}

// A folder outline in r: a tab 40% wide, 3 pixels down, slopes to the body's top 6 pixels down,
// which runs to the right edge.
void Folder(QPainter& p, const QRectF& r) {
    QPainterPath folder;
    folder.moveTo(r.left(), r.top() + 3);
    folder.lineTo(r.left() + r.width() * 0.4, r.top() + 3);
    folder.lineTo(r.left() + r.width() * 0.5, r.top() + 6);
    folder.lineTo(r.right(), r.top() + 6);
    folder.lineTo(r.right(), r.bottom());
    folder.lineTo(r.left(), r.bottom());
    folder.closeSubpath();
    p.setPen(QPen(QColor(0xb0, 0x7a, 0x10), 1));
    p.setBrush(QColor(0xf5, 0xc4, 0x42));
    p.drawPath(folder);
}

// Each entry pairs a file name with a drawing function; the lambdas capture nothing, so they
// convert to the Glyph pointer. Each glyph is drawn on its own 24 by 24 transparent canvas.
void MakeButtons() {
    const struct {
        const char* name;
        Glyph draw;
    } glyphs[] = {
        {"add", [](QPainter& p) { DrawPage(p, QRectF(3, 2, 13, 17), 3, 1.2); Plus(p, {17, 17}, 6, Green); }},
        {"add-all", [](QPainter& p) {
             // The back page is drawn first so the front one covers it, and the sign last so it
             // lies over both.
             DrawPage(p, QRectF(6, 1, 12, 15), 2, 1.2);
             DrawPage(p, QRectF(2, 5, 12, 15), 3, 1.2);
             Plus(p, {17, 17}, 6, Green);
         }},
        {"remove", [](QPainter& p) { DrawPage(p, QRectF(3, 2, 13, 17), 3, 1.2); Minus(p, {17, 17}, 6, Red); }},
        {"remove-all", [](QPainter& p) {
             DrawPage(p, QRectF(6, 1, 12, 15), 2, 1.2);
             DrawPage(p, QRectF(2, 5, 12, 15), 3, 1.2);
             p.setPen(Qt::NoPen);
             p.setBrush(Red);
             p.drawEllipse(QPointF(17, 17), 6, 6);
             p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::FlatCap));
             // A white cross instead of a minus: two diagonals reaching 3 pixels each way from the
             // circle's centre.
             p.drawLine(QPointF(14, 14), QPointF(20, 20));
             p.drawLine(QPointF(20, 14), QPointF(14, 20));
         }},
        {"target", [](QPainter& p) {
             Folder(p, QRectF(1.5, 5.5, 20, 15));
             // A downward arrow over the folder: a stem from y 2 to 14 and a head whose point
             // meets it at y 14.5.
             p.setPen(QPen(Deep, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
             p.drawLine(QPointF(11.5, 2), QPointF(11.5, 14));
             p.drawPolyline(QPolygonF({QPointF(7.5, 10), QPointF(11.5, 14.5), QPointF(15.5, 10)}));
         }},
        {"browser", [](QPainter& p) {
             p.setPen(QPen(Deep, 1.4));
             p.setBrush(QColor(0xd8, 0xe8, 0xfa));
             p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
             p.setBrush(Qt::NoBrush);
             // A globe: a narrow ellipse for a meridian, then the equator, the central meridian
             // and two parallels at y 7 and 17.
             p.drawEllipse(QPointF(12, 12), 4.5, 9.5);
             p.drawLine(QPointF(2.5, 12), QPointF(21.5, 12));
             p.drawLine(QPointF(12, 2.5), QPointF(12, 21.5));
             p.drawLine(QPointF(4, 7), QPointF(20, 7));
             p.drawLine(QPointF(4, 17), QPointF(20, 17));
         }},
        {"register", [](QPainter& p) {
             p.setPen(QPen(QColor(0x9a, 0xa8, 0xbc), 1));
             p.setBrush(Qt::white);
             p.drawRect(QRectF(2.5, 3.5, 15, 16));
             p.setPen(QPen(Deep, 1.4));
             for (int i = 0; i < 3; ++i) p.drawLine(QPointF(5, 8 + i * 4), QPointF(14, 8 + i * 4));
             Plus(p, {17, 17}, 6, Green);
         }},
        {"unregister", [](QPainter& p) {
             p.setPen(QPen(QColor(0x9a, 0xa8, 0xbc), 1));
             p.setBrush(Qt::white);
             p.drawRect(QRectF(2.5, 3.5, 15, 16));
             p.setPen(QPen(Deep, 1.4));
             for (int i = 0; i < 3; ++i) p.drawLine(QPointF(5, 8 + i * 4), QPointF(14, 8 + i * 4));
             Minus(p, {17, 17}, 6, Red);
         }},
        {"info", [](QPainter& p) {
             p.setPen(Qt::NoPen);
             // The brush is the blue gradient over the circle's box; the white dot and rounded bar
             // on it make an i.
             p.setBrush(Field(QRectF(2, 2, 20, 20)));
             p.drawEllipse(QPointF(12, 12), 10, 10);
             p.setBrush(Qt::white);
             p.drawEllipse(QPointF(12, 7), 1.8, 1.8);
             p.drawRoundedRect(QRectF(10.4, 10, 3.2, 8.5), 1, 1);
         }},
    };
    for (const auto& glyph : glyphs) {
        QImage image = Canvas(24, 24);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        glyph.draw(p);
        p.end();
        Save(image, QString::fromLatin1(glyph.name));
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The platform is chosen when the application object is built, so it is set first; offscreen
    // lets the tool run without a display, and a value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Fonts need a GUI application to be drawn into images; it is built before the argument check
    // so that Qt takes its own options out of argv and argc counts only the rest.
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: tarnivel_make_pictures OUTPUT_DIRECTORY\n");
        return 2;
    }
    output = QString::fromLocal8Bit(argv[1]);
    // Makes the directory and any missing parents; a failure shows later as Save's messages.
    QDir().mkpath(output);
    MakeIcons();
    MakeSplash();
    MakeAbout();
    MakeBanner();
    MakeTray();
    MakeButtons();
    return 0;
}
