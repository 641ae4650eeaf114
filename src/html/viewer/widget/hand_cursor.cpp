#include "html/viewer/widget/hand_cursor.h"

#include <array>
#include <string_view>

#include <QImage>
#include <QPixmap>

namespace tarnivel {
namespace {

constexpr int ArtWidth = 17;
// 'k' outline, 'w' fill, '.' clear.
constexpr std::array<std::string_view, 21> HandArt = {
    ".....kk..........",
    "....kwwk.........",
    "....kwwk.........",
    "....kwwk.........",
    "....kwwk.........",
    "....kwwkkk.......",
    "....kwwkwwkkk....",
    "....kwwkwwkwwkk..",
    ".kk.kwwkwwkwwkwk.",
    "kwwkkwwwwwwwwkwwk",
    "kwwwkwwwwwwwwwwwk",
    ".kwwkwwwwwwwwwwwk",
    "..kwwwwwwwwwwwwwk",
    "..kwwwwwwwwwwwwwk",
    "...kwwwwwwwwwwwk.",
    "...kwwwwwwwwwwwk.",
    "....kwwwwwwwwwk..",
    "....kwwwwwwwwwk..",
    ".....kwwwwwwwk...",
    ".....kwwwwwwwk...",
    ".....kkkkkkkkk...",
};
// The fingertip.
constexpr int HotX = 5, HotY = 0;

QCursor MakeHandCursor() {
    // Twice the art's size leaves room the platform's cursor sizes round up to anyway.
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < static_cast<int>(HandArt.size()); ++y)
        for (int x = 0; x < ArtWidth; ++x) {
            const char c = HandArt[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            if (c == 'k') image.setPixel(x, y, qRgba(0, 0, 0, 255));
            if (c == 'w') image.setPixel(x, y, qRgba(255, 255, 255, 255));
        }
    return QCursor(QPixmap::fromImage(image), HotX, HotY);
}

}  // namespace

const QCursor& HandCursor() {
    // Never destroyed: a cursor must not outlive the application object that its pixmap needs.
    static const QCursor* cursor = new QCursor(MakeHandCursor());
    return *cursor;
}

bool IsHandCursor(const QCursor& cursor) {
    const QCursor& hand = HandCursor();
    return cursor.shape() == Qt::BitmapCursor && cursor.hotSpot() == hand.hotSpot() &&
           cursor.pixmap().cacheKey() == hand.pixmap().cacheKey();
}

}  // namespace tarnivel
