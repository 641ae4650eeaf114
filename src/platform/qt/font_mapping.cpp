/*
 * Builds the Qt font the canvas draws with. Family and pixel size come from the fonts library, so
 * Qt draws the same face and size the measurer used.
 */
#include "platform/qt/font_mapping.h"

#include <QStringList>

#include "fonts/face_names.h"

namespace tarnivel {

QString familyForFace(std::string_view face) { return QString::fromStdString(fonts::familyForFace(face)); }

int pixelSizeFor(int sizePoints, int pixelsPerInch) { return fonts::pixelSizeFor(sizePoints, pixelsPerInch); }

QFont qtFontFor(const FontDescription& font, int pixelsPerInch) {
    QFont q;
    q.setFamilies(QStringList{familyForFace(font.face)});
    q.setPixelSize(pixelSizeFor(font.sizePoints, pixelsPerInch));
    q.setHintingPreference(QFont::PreferFullHinting);
    // With kerning off, Qt places glyphs by their plain advances.
    q.setKerning(false);
    // Each style bit sets one QFont flag; colour and character set are not read.
    q.setBold((font.style & fsBold) != 0);
    q.setItalic((font.style & fsItalic) != 0);
    q.setUnderline((font.style & fsUnderline) != 0);
    q.setStrikeOut((font.style & fsStrikeOut) != 0);
    return q;
}

}  // namespace tarnivel
