#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>

#include <QFont>
#include <QList>
#include <QPointF>
#include <QString>

#include "platform/canvas.h"
#include "platform/display_colours.h"
#include "platform/qt/font_advances.h"
#include "platform/qt/font_cache.h"
#include "platform/recent_fonts.h"

class QPainter;
class QRawFont;

namespace tarnivel {

// The canvas on Qt. Measuring reads the advance tables of the shared font cache; drawing goes
// to a QPainter (on a widget, a QImage or a printer) and places every character at the
// position measuring gives it, so what is drawn is exactly as wide as what was laid out.
class QtCanvas : public Canvas {
public:
    // A canvas that only measures (layout without a window); cheap to make.
    explicit QtCanvas(int pixelsPerInch = 96);
    // Draws on painter, which must stay active for the canvas's life. On a printer pass the
    // printer's resolution: fonts then scale to it.
    explicit QtCanvas(QPainter& painter, int pixelsPerInch = 96, bool printer = false);
    ~QtCanvas() override;

    QtCanvas(const QtCanvas&) = delete;
    QtCanvas& operator=(const QtCanvas&) = delete;

    void selectFont(const FontDescription& font) override;
    TextMetrics textMetrics() override { return font_->metrics(); }
    int textExtent(std::string_view bytes) override { return font_->textExtent(bytes, selected_.encoding); }
    int fitCount(std::string_view bytes, int maxWidth) override {
        return font_->fitText(bytes, maxWidth, selected_.encoding).count;
    }
    Fit fitText(std::string_view bytes, int maxWidth) override {
        return font_->fitText(bytes, maxWidth, selected_.encoding);
    }

    void drawText(int x, int baselineY, std::string_view bytes, bool opaque = false,
                  TColor backColour = clWindow) override;
    void fillRect(const Rect& r, TColor colour) override;
    void frameRect(const Rect& r, TColor colour) override;
    void drawLine(Point from, Point to, TColor colour, int penWidth = 1) override;
    void drawEllipse(const Rect& r, TColor pen, TColor fill, bool fillIt) override;
    void drawImage(const Rect& target, const PixelImage& image) override;

    void pushClip(const Rect& r) override;
    void restoreClip() override;

    int pixelsPerInch() const override { return pixelsPerInch_; }
    bool isPrinter() const override { return printer_; }

    // For the parts of the viewer that draw with Qt directly (pictures, controls); null on a
    // measuring canvas.
    QPainter* painter() const { return painter_; }
    // The palette every colour and picture drawn is reduced to: the shared palette on a
    // palette screen, none otherwise.
    void setPalette(const SharedPalette* palette) { palette_ = palette; }
    // The Qt font the selected description resolved to.
    const QFont& qtFont() const { return font_->font(); }

private:
    // drawText's steps: each character's glyph and measured position (returns the pen's end),
    // the glyphs drawn in runs by face, then underline and strike-out across `width`.
    long long placeCharacters(int x, int baselineY, std::string_view bytes);
    void drawPlacedCharacters();
    void drawDecorations(int x, int baselineY, int width, const QColor& colour);
    void drawGlyphs(const QRawFont& face, const QList<quint32>& glyphs, const QList<QPointF>& positions);
    FontAdvances* recentFontFor(const FontDescription& font);

    QPainter* painter_ = nullptr;  // not owned
    const SharedPalette* palette_ = ActiveSharedPalette();
    int pixelsPerInch_;
    bool printer_ = false;
    FontCache& cache_;
    FontDescription selected_;
    // The fonts selected last; they keep the selected one alive.
    RecentFonts<std::shared_ptr<FontAdvances>> recent_;
    FontAdvances* font_ = nullptr;  // the selected font, held in recent_
    int clipDepth_ = 0;
    // Buffers reused by drawText.
    QString chars_;
    QList<quint32> glyphs_;
    QList<QPointF> positions_;
    QList<quint32> fallbackGlyphs_;
    QList<QPointF> fallbackPositions_;
    QString fallbackChar_;
};

}  // namespace tarnivel
