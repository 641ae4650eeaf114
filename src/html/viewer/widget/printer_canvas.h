#pragma once

#include "platform/font.h"
#include "platform/qt/qt_canvas.h"

class QPainter;

namespace tarnivel {

class TvwPrinter;

// The canvas of a printer page. It measures exactly as the screen does (96 logical pixels per
// inch), so a document breaks its lines the same way on paper; the painter maps those pixels to
// the printer's resolution. Drawing on it while its printer has no job running raises "Printer is
// not currently printing".
class TPrinterCanvas : public QtCanvas {
public:
    // Measures and draws nothing, and never raises: it advances through pages that are not
    // printed with the same page breaks as printed ones.
    TPrinterCanvas();
    // The printer's canvas while no job runs: it measures, and drawing raises.
    explicit TPrinterCanvas(const TvwPrinter& printer);
    // Draws on painter, active on printer's page, for the length of the job.
    TPrinterCanvas(const TvwPrinter& printer, QPainter& painter);
    ~TPrinterCanvas() override;

    void selectFont(const FontDescription& font) override;

    void drawText(int x, int baselineY, std::string_view bytes, bool opaque = false,
                  TColor backColour = clWindow) override;
    void fillRect(const Rect& r, TColor colour) override;
    void frameRect(const Rect& r, TColor colour) override;
    void drawLine(Point from, Point to, TColor colour, int penWidth = 1) override;
    void drawEllipse(const Rect& r, TColor pen, TColor fill, bool fillIt) override;
    void drawImage(const Rect& target, const PixelImage& image) override;
    void pushClip(const Rect& r) override;
    void restoreClip() override;

    bool isPrinter() const override { return true; }

    const FontDescription& SelectedFont() const { return selected_; }
    // Clips pushed and not yet restored; UnwindClips restores them down to depth.
    int ClipDepth() const { return clipDepth_; }
    void UnwindClips(int depth);

    // The document rows [top, bottom) the page shows. Text wholly outside them is left out: the
    // page's clip hides it on paper, but a PDF would keep it as invisible text that search and
    // copy find. Cleared for the header and footer, which draw outside the printed area.
    void SetVisibleRows(int top, int bottom);
    void ClearVisibleRows() { rowsSet_ = false; }

private:
    // Raises unless the printer is printing.
    void Changing() const;

    const TvwPrinter* printer_ = nullptr;
    FontDescription selected_;
    int clipDepth_ = 0;
    bool rowsSet_ = false;
    int rowsTop_ = 0;
    int rowsBottom_ = 0;
};

}  // namespace tarnivel
