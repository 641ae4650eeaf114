#include "fonts/face_names.h"

#include <algorithm>
#include <array>

#include "platform/canvas.h"
#include "text/page_encoding.h"
#include "text/text_encoder.h"

namespace tarnivel::fonts {

namespace {

struct FaceMapping {
    std::string_view face;
    std::string_view family;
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

// Far beyond any size a page can ask for, yet small enough that advances stay well inside int.
constexpr int MaxPixelSize = 16384;
constexpr int MaxPoints = 100000;
constexpr int MaxPixelsPerInch = 20000;

}  // namespace

std::string familyForFace(std::string_view face) {
    for (const FaceMapping& m : faceMappings) {
        if (sameFaceName(face, m.face)) return std::string(m.family);
    }
    // Names reach us either as UTF-8 (settings) or as document bytes (GBK).
    return isUtf8WithMultiByte(face) ? std::string(face) : PageBytesAsUtf8(face, PageEncoding::CodePage936);
}

int pixelSizeFor(int sizePoints, int pixelsPerInch) {
    // Bounded first so that the product inside mulDiv cannot leave int.
    const int points = std::clamp(sizePoints, -MaxPoints, MaxPoints);
    const int resolution = std::clamp(pixelsPerInch, 1, MaxPixelsPerInch);
    return std::clamp(mulDiv(points, resolution, 72), 1, MaxPixelSize);
}

}  // namespace tarnivel::fonts
