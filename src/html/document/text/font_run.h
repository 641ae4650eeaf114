#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "html/document/model/url_target.h"
#include "html/document/text/font_pool.h"
#include "html/document/text/my_font.h"
#include "platform/canvas.h"

namespace tarnivel {

class TSectionList;

enum TScriptShift : std::uint8_t { ScriptNormal = 0, ScriptSubscript = 1, ScriptSuperscript = 2 };

// One font run of a text section: the font in force from RunStart to the next run. Runs share
// their font with the other runs of that font (see FontPool).
class TFontObj {
public:
    TFontObj() : TFontObj(0, TMyFont{}) {}
    // A run with a font of its own.
    TFontObj(int runStart, const TMyFont& font) : RunStart(runStart), font_(SharedFontRef::Make(font)) {}
    TFontObj(int runStart, SharedFontRef font) : RunStart(runStart), font_(std::move(font)) {}

    int RunStart = 0;
    TScriptShift ScriptShift = ScriptNormal;

    // The run's link: an empty target when it has none, as most runs do. A run that continues
    // another's link shares its strings (ContinueLinkOf).
    const TUrlTarget& RunLink() const { return link_ ? *link_ : NoLink(); }
    void SetRunLink(const TUrlTarget& link) {
        link_ = link.Url.empty() && link.Target.empty() ? nullptr : std::make_shared<const TUrlTarget>(link);
    }
    void ClearRunLink() { link_.reset(); }
    void ContinueLinkOf(const TFontObj& other) { link_ = other.link_; }

    const TMyFont& RunFont() const { return font_->Font; }
    const SharedFontRef& Shared() const { return font_; }
    // A new font comes with its own metrics: a font of its own is measured afresh.
    void SetFont(const TMyFont& font) { font_ = SharedFontRef::Make(font); }
    void SetFont(SharedFontRef font) { font_ = std::move(font); }

    // Measured values; valid after Measure with the same canvas and no font change since.
    int RunHeight() const { return font_->RunHeight; }    // text height plus external leading
    int TextHeight() const { return font_->TextHeight; }  // text height
    int Overhang() const { return font_->Overhang; }      // extra width of synthesized italic or bold
    int Descent() const { return font_->Descent; }

    // Reads the metrics of the font when it changed since the last measure (or the canvas did).
    void Measure(Canvas& canvas) { font_->Measure(canvas); }
    bool IsMeasuredOn(const Canvas& canvas) const { return font_->MeasuredOn == &canvas; }

private:
    static const TUrlTarget& NoLink() {
        static const TUrlTarget none;
        return none;
    }

    std::shared_ptr<const TUrlTarget> link_;
    SharedFontRef font_;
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
    // Every run takes the pool's font equal to its own.
    void InternInto(FontPool& pool);
    // Measures every run that needs it.
    void Measure(Canvas& canvas);
    // Whether a measured run's font is wider than its advances (synthesized italic or bold).
    bool AnyOverhang() const;

    // Walks the runs forward alongside a byte index that never decreases, so that a pass over
    // the text finds each run without searching from the start.
    class Cursor {
    public:
        Cursor(const TFontList& list, int from) : runs_(list.Runs), n_(list.RunNumberAtIndex(from)) {}
        // The run at `index` (as RunAtIndex); none when there are no runs.
        const TFontObj* At(int index) {
            if (n_ < 0) return nullptr;
            while (static_cast<size_t>(n_) + 1 < runs_.size() && runs_[static_cast<size_t>(n_) + 1].RunStart <= index)
                ++n_;
            return &runs_[static_cast<size_t>(n_)];
        }
        // Number of the run last found; -1 when there are no runs.
        int Number() const { return n_; }
        // Where the run last found ends: the next run's start, or `length` when none follows.
        int End(int length) const {
            return static_cast<size_t>(n_) + 1 < runs_.size() ? runs_[static_cast<size_t>(n_) + 1].RunStart : length;
        }

    private:
        const std::vector<TFontObj>& runs_;
        int n_;
    };
};

// Selects run fonts on a canvas, skipping the selection when the run's font is the one it
// selected last. Only for a pass during which nothing else selects fonts on the canvas.
class RunFontSelector {
public:
    explicit RunFontSelector(Canvas& canvas) : canvas_(canvas) {}
    Canvas& canvas() { return canvas_; }
    void Select(const TFontObj& run) {
        if (run.Shared().get() == selected_) return;
        canvas_.selectFont(run.RunFont());
        selected_ = run.Shared().get();
    }

private:
    Canvas& canvas_;
    const SharedFont* selected_ = nullptr;
};

}  // namespace tarnivel
