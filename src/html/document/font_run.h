#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "html/document/my_font.h"
#include "html/document/url_target.h"
#include "platform/canvas.h"

namespace tarnivel {

class TSectionList;

enum TScriptShift : std::uint8_t { ScriptNormal = 0, ScriptSubscript = 1, ScriptSuperscript = 2 };

// One font run of a text section: the font in force from RunStart to the next run.
class TFontObj {
public:
    TFontObj() = default;
    TFontObj(int runStart, const TMyFont& font) : RunStart(runStart), font_(font) {}

    int RunStart = 0;
    TScriptShift ScriptShift = ScriptNormal;
    TUrlTarget RunLink;

    const TMyFont& RunFont() const { return font_; }
    // Every change of the font invalidates the measured values.
    void SetFont(const TMyFont& font);
    TMyFont& EditFont() {
        measuredOn_ = nullptr;
        return font_;
    }

    // Measured values; valid after Measure with the same canvas and no font change since.
    int RunHeight = 0;   // text height plus external leading
    int TextHeight = 0;  // text height
    int Overhang = 0;    // extra width of synthesized italic or bold
    int Descent = 0;

    // Reads the metrics of the font when it changed since the last measure (or the canvas did).
    void Measure(Canvas& canvas);
    bool IsMeasuredOn(const Canvas& canvas) const { return measuredOn_ == &canvas; }

private:
    TMyFont font_;
    const Canvas* measuredOn_ = nullptr;
};

// The runs of one text section, sorted by RunStart; the first starts at 0.
class TFontList {
public:
    std::vector<TFontObj> Runs;

    bool empty() const { return Runs.empty(); }
    int size() const { return static_cast<int>(Runs.size()); }
    TFontObj& operator[](int i) { return Runs[static_cast<size_t>(i)]; }
    const TFontObj& operator[](int i) const { return Runs[static_cast<size_t>(i)]; }
    TFontObj& back() { return Runs.back(); }

    // The last run whose RunStart <= index (the first run for indexes before it); -1 when empty.
    int RunNumberAtIndex(int index) const;
    const TFontObj* RunAtIndex(int index) const;
    TFontObj* RunAtIndex(int index);
    // Bytes from index to the start of the next run, or to `length` when no run follows.
    int BytesToNextRun(int index, int length) const;
    // TakeDefaults of every run (links take the link colour).
    void ApplyDefaultFonts(const TSectionList& document);
    // Measures every run that needs it.
    void Measure(Canvas& canvas);
};

}  // namespace tarnivel
