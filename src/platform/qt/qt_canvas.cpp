#include "platform/qt/qt_canvas.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include <QColor>
#include <QImage>
#include <QGlyphRun>
#include <QPainter>
#include <QPen>

#include "platform/display_colours.h"
#include "platform/qt/code_page_936.h"
#include "text/code_page.h"

namespace tarnivel {

namespace {

// On a palette screen every colour drawn is the shared palette's nearest entry.
QColor qtColour(TColor c, const SharedPalette* palette) {
    TColor plain = resolveColour(c);
    if (palette) plain = palette->NearestColour(plain);
    return QColor(redOf(plain), greenOf(plain), blueOf(plain));
}

QRect qtRect(const Rect& r) { return QRect(r.left, r.top, r.width(), r.height()); }

// Control characters take their width but leave no ink, as the markers and stray controls of a
// document should not show as boxes.
bool leavesInk(char32_t c) { return c >= 0x20 && !(c >= 0x7F && c <= 0x9F); }

// n / d rounded to the nearest integer, halves away from zero.
long long roundedDivide(long long n, long long d) {
    if (d < 0) n = -n, d = -d;
    return n >= 0 ? (n + d / 2) / d : -((-n + d / 2) / d);
}

// The last pixel a line from `from` towards `to` covers when `to` itself is left out: one step
// back along the longer axis, the other coordinate on the ideal line.
QPoint lastPixelBefore(Point from, Point to) {
    const long long dx = static_cast<long long>(to.x) - from.x;
    const long long dy = static_cast<long long>(to.y) - from.y;
    if (std::abs(dx) >= std::abs(dy)) {
        const long long x = to.x - (dx > 0 ? 1 : -1);
        return QPoint(static_cast<int>(x), static_cast<int>(from.y + roundedDivide((x - from.x) * dy, dx)));
    }
    const long long y = to.y - (dy > 0 ? 1 : -1);
    return QPoint(static_cast<int>(from.x + roundedDivide((y - from.y) * dx, dy)), static_cast<int>(y));
}

}  // namespace

QtCanvas::QtCanvas(int pixelsPerInch)
    : pixelsPerInch_(pixelsPerInch), cache_(FontCache::forResolution(pixelsPerInch)) {
    font_ = recentFontFor(selected_);
}

QtCanvas::QtCanvas(QPainter& painter, int pixelsPerInch, bool printer)
    : painter_(&painter),
      pixelsPerInch_(pixelsPerInch),
      printer_(printer),
      cache_(FontCache::forResolution(pixelsPerInch)) {
    font_ = recentFontFor(selected_);
    // Shapes are drawn as window lines are: whole pixels, no smoothing.
    painter_->setRenderHint(QPainter::Antialiasing, false);
}

QtCanvas::~QtCanvas() {
    while (clipDepth_ > 0) restoreClip();
}

void QtCanvas::selectFont(const FontDescription& font) {
    if (!selectKeepsGlyphs(selected_, font)) font_ = recentFontFor(font);
}

FontAdvances* QtCanvas::recentFontFor(const FontDescription& font) {
    if (const auto* kept = recent_.find(font)) return kept->get();
    return recent_.add(font, cache_.fontFor(font)).get();
}

void QtCanvas::drawText(int x, int baselineY, std::string_view bytes, bool opaque, TColor backColour) {
    if (!painter_ || bytes.empty()) return;
    const TextMetrics& m = font_->metrics();
    if (opaque) {
        fillRect({x, baselineY - m.ascent, x + textExtent(bytes), baselineY + m.descent}, backColour);
    }
    const QColor colour = qtColour(selected_.color, palette_);
    painter_->setFont(font_->undecoratedFont());
    painter_->setPen(colour);

    // Every character goes exactly where measuring put it: the glyphs of the font's own face
    // are drawn as one run at those positions, with no shaping that could add kerning or
    // ligatures. Characters the face lacks come from its Chinese fallback or, failing that, from
    // Qt one at a time.
    const long long pen = placeCharacters(x, baselineY, bytes);
    drawPlacedCharacters();
    drawDecorations(x, baselineY, static_cast<int>(std::min<long long>(pen - x, INT_MAX)), colour);
}

long long QtCanvas::placeCharacters(int x, int baselineY, std::string_view bytes) {
    chars_.resize(0);
    positions_.resize(0);
    long long pen = x;
    const PageEncoding encoding = selected_.encoding;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        char32_t c;
        int advance;
        if (encoding != PageEncoding::CodePage936) {
            std::size_t length = 1;
            advance = font_->advanceAt(bytes, i, encoding, length);
            c = decodeCharacter(bytes, i, encoding).codePoint;
            i += length;
        } else if (startsDoubleByte(bytes, i)) {
            const auto t = static_cast<unsigned char>(bytes[i + 1]);
            c = gbkPairChar(b, t);
            advance = font_->doubleByteAdvance(b, t);
            i += 2;
        } else {
            c = windows1252Char(b);
            advance = font_->singleByteAdvance(b);
            i += 1;
        }
        if (leavesInk(c) && c > 0xFFFF) {
            // Beyond the basic plane: Qt finds the glyph, at the measured position.
            painter_->drawText(QPointF(static_cast<qreal>(pen), baselineY), QString::fromUcs4(&c, 1));
        } else if (leavesInk(c)) {
            chars_.append(QChar(static_cast<char16_t>(c)));
            positions_.append(QPointF(static_cast<qreal>(pen), baselineY));
        }
        pen += advance;
    }
    return pen;
}

void QtCanvas::drawPlacedCharacters() {
    const QRawFont& raw = font_->rawFont();
    glyphs_.resize(chars_.size());
    int found = static_cast<int>(glyphs_.size());
    const bool mapped = raw.isValid() &&
                        raw.glyphIndexesForChars(chars_.constData(), static_cast<int>(chars_.size()),
                                                 glyphs_.data(), &found) &&
                        found == chars_.size();
    if (!mapped) glyphs_.fill(0);
    // Compacts the glyphs the face has to the front (positions are read before they can be
    // overwritten); Chinese characters it lacks go to a run of the Chinese fallback face, and
    // anything else to Qt one character at a time.
    fallbackGlyphs_.resize(0);
    fallbackPositions_.resize(0);
    qsizetype kept = 0;
    for (qsizetype k = 0; k < glyphs_.size(); ++k) {
        if (glyphs_[k] != 0) {
            glyphs_[kept] = glyphs_[k];
            positions_[kept] = positions_[k];
            ++kept;
            continue;
        }
        quint32 glyph = 0;
        int one = 1;
        if (chars_[k].unicode() >= 0x2E80) {  // the CJK blocks and everything after
            const QRawFont& chinese = font_->chineseFallback();
            if (!chinese.isValid() || !chinese.glyphIndexesForChars(&chars_[k], 1, &glyph, &one)) glyph = 0;
        }
        if (glyph != 0) {
            fallbackGlyphs_.append(glyph);
            fallbackPositions_.append(positions_[k]);
        } else {
            fallbackChar_.resize(1);
            fallbackChar_[0] = chars_[k];
            painter_->drawText(positions_[k], fallbackChar_);
        }
    }
    glyphs_.resize(kept);
    positions_.resize(kept);
    drawGlyphs(raw, glyphs_, positions_);
    if (!fallbackGlyphs_.isEmpty()) drawGlyphs(font_->chineseFallback(), fallbackGlyphs_, fallbackPositions_);
}

void QtCanvas::drawDecorations(int x, int baselineY, int width, const QColor& colour) {
    const QFont& font = font_->font();
    if (!font.underline() && !font.strikeOut()) return;
    // Drawn here rather than by Qt so that they span exactly the measured width, however the
    // characters were split between the face and its fallback.
    const FontAdvances::Decorations& d = font_->decorations();
    if (font.underline()) {
        // Below the baseline, but never out of the text's cell.
        const int top =
            std::min(baselineY + d.underlineBelowBaseline, baselineY + font_->metrics().descent - d.lineWidth);
        painter_->fillRect(QRect(x, std::max(top, baselineY), width, d.lineWidth), colour);
    }
    if (font.strikeOut()) {
        painter_->fillRect(QRect(x, baselineY - d.strikeOutAboveBaseline - d.lineWidth, width, d.lineWidth), colour);
    }
}

void QtCanvas::drawGlyphs(const QRawFont& face, const QList<quint32>& glyphs,
                          const QList<QPointF>& positions) {
    if (glyphs.isEmpty()) return;
    QGlyphRun run;
    run.setRawFont(face);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter_->drawGlyphRun(QPointF(0, 0), run);
}

void QtCanvas::fillRect(const Rect& r, TColor colour) {
    if (!painter_ || r.isEmpty()) return;
    painter_->fillRect(qtRect(r), qtColour(colour, palette_));
}

void QtCanvas::frameRect(const Rect& r, TColor colour) {
    if (!painter_ || r.isEmpty()) return;
    const QColor c = qtColour(colour, palette_);
    painter_->fillRect(QRect(r.left, r.top, r.width(), 1), c);
    painter_->fillRect(QRect(r.left, r.bottom - 1, r.width(), 1), c);
    painter_->fillRect(QRect(r.left, r.top, 1, r.height()), c);
    painter_->fillRect(QRect(r.right - 1, r.top, 1, r.height()), c);
}

void QtCanvas::drawLine(Point from, Point to, TColor colour, int penWidth) {
    if (!painter_ || from == to) return;
    const QColor c = qtColour(colour, palette_);
    if (penWidth > 1) {
        painter_->setPen(QPen(c, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter_->drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
        return;
    }
    // Straight lines as exact spans; the end point is never part of the line.
    if (from.y == to.y) {
        const int left = from.x < to.x ? from.x : to.x + 1;
        const int right = from.x < to.x ? to.x : from.x + 1;
        painter_->fillRect(QRect(left, from.y, right - left, 1), c);
        return;
    }
    if (from.x == to.x) {
        const int top = from.y < to.y ? from.y : to.y + 1;
        const int bottom = from.y < to.y ? to.y : from.y + 1;
        painter_->fillRect(QRect(from.x, top, 1, bottom - top), c);
        return;
    }
    painter_->setPen(QPen(c, 0));  // cosmetic: one device pixel
    painter_->drawLine(QPoint(from.x, from.y), lastPixelBefore(from, to));
}

void QtCanvas::drawEllipse(const Rect& r, TColor pen, TColor fill, bool fillIt) {
    if (!painter_ || r.isEmpty()) return;
    painter_->setPen(QPen(qtColour(pen, palette_), 0));
    painter_->setBrush(fillIt ? QBrush(qtColour(fill, palette_)) : QBrush(Qt::NoBrush));
    // A one-pixel outline is drawn on the rectangle's inclusive edges.
    painter_->drawEllipse(QRect(r.left, r.top, r.width() - 1, r.height() - 1));
}

void QtCanvas::drawImage(const Rect& target, const PixelImage& image) {
    if (!painter_ || target.isEmpty() || image.isNull()) return;
    // The pixels are borrowed for the call only, so no copy is made, except on a palette
    // screen, where the picture is drawn reduced to the shared palette.
    const PixelImage* source = &image;
    PixelImage reduced;
    if (palette_) {
        reduced = image;
        PaletteReducer reducer(*palette_);
        for (std::uint32_t& pixel : reduced.pixels) pixel = reducer.Reduce(pixel);
        source = &reduced;
    }
    const QImage view(reinterpret_cast<const uchar*>(source->pixels.data()), source->width, source->height,
                      source->width * 4, QImage::Format_ARGB32);
    const bool smooth = painter_->testRenderHint(QPainter::SmoothPixmapTransform);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter_->drawImage(qtRect(target), view);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

void QtCanvas::pushClip(const Rect& r) {
    ++clipDepth_;
    if (!painter_) return;
    painter_->save();
    // An empty rectangle clips everything away.
    painter_->setClipRect(r.isEmpty() ? QRect(r.left, r.top, 0, 0) : qtRect(r), Qt::IntersectClip);
}

void QtCanvas::restoreClip() {
    if (clipDepth_ == 0) return;
    --clipDepth_;
    if (painter_) painter_->restore();
}

}  // namespace tarnivel
