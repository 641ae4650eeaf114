#include "platform/qt/font_mapping.h"

#include <algorithm>
#include <array>

#include <QStringDecoder>
#include <QStringList>

#include "platform/canvas.h"

namespace tarnivel {

namespace {

struct FaceMapping {
    std::string_view face;
    const char* family;
};

constexpr std::array<FaceMapping, 8> faceMappings = {{
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"System", "Liberation Sans"},
    {"\xCB\xCE\xCC\xE5", "AR PL UMing CN"},          // 宋体 in GB2312
    {"\xE5\xAE\x8B\xE4\xBD\x93", "AR PL UMing CN"},  // 宋体 in UTF-8
    {"SimSun", "AR PL UMing CN"},
}};

// Face names compare as Windows compares them: ASCII letters ignoring case.
bool sameFaceName(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// Names of other faces reach us either as UTF-8 (settings) or as document bytes (GBK).
QString decodeFaceName(std::string_view face) {
    const QByteArrayView bytes(face.data(), static_cast<qsizetype>(face.size()));
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString name = utf8.decode(bytes);
    if (!utf8.hasError()) return name;
    QStringDecoder gbk("GBK");
    return gbk.decode(bytes);
}

// Far beyond any size a page can ask for, yet small enough that advances stay well inside int.
constexpr int MaxPixelSize = 16384;
constexpr int MaxPoints = 100000;
constexpr int MaxPixelsPerInch = 20000;

}  // namespace

QString familyForFace(std::string_view face) {
    for (const FaceMapping& m : faceMappings) {
        if (sameFaceName(face, m.face)) return QString::fromLatin1(m.family);
    }
    return decodeFaceName(face);
}

int pixelSizeFor(int sizePoints, int pixelsPerInch) {
    // Bounded first so that the product inside mulDiv cannot leave int.
    const int points = std::clamp(sizePoints, -MaxPoints, MaxPoints);
    const int resolution = std::clamp(pixelsPerInch, 1, MaxPixelsPerInch);
    return std::clamp(mulDiv(points, resolution, 72), 1, MaxPixelSize);
}

QFont qtFontFor(const FontDescription& font, int pixelsPerInch) {
    QFont q;
    q.setFamilies(QStringList{familyForFace(font.face)});
    q.setPixelSize(pixelSizeFor(font.sizePoints, pixelsPerInch));
    q.setHintingPreference(QFont::PreferFullHinting);
    q.setKerning(false);
    q.setBold((font.style & fsBold) != 0);
    q.setItalic((font.style & fsItalic) != 0);
    q.setUnderline((font.style & fsUnderline) != 0);
    q.setStrikeOut((font.style & fsStrikeOut) != 0);
    return q;
}

}  // namespace tarnivel
