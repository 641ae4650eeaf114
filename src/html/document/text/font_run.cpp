/*
 * Finds, measures and re-pools the font runs of a section. Runs are sorted by RunStart, so lookups
 * binary-search for the last run starting at or before an index. The re-pooling methods replace
 * each run's SharedFontRef with the pool's, after which runs of equal fonts share one set of
 * metrics, and Measure reads each distinct font once per canvas.
 */
#include "html/document/text/font_run.h"

#include <algorithm>

#include "html/document/model/section_list.h"

namespace tarnivel {

int TFontList::RunNumberAtIndex(int index) const {
    if (Runs.empty()) return -1;
    // upper_bound finds the first run that starts after index, and the run before it holds index;
    // with starts {0,5,9} and index 7 it points at 9, giving run 1.
    auto it = std::upper_bound(Runs.begin(), Runs.end(), index,
                               [](int i, const TFontObj& run) { return i < run.RunStart; });
    // An index before the first run's start maps to run 0.
    if (it == Runs.begin()) return 0;
    return static_cast<int>(it - Runs.begin()) - 1;
}

const TFontObj* TFontList::RunAtIndex(int index) const {
    const int n = RunNumberAtIndex(index);
    return n < 0 ? nullptr : &Runs[static_cast<size_t>(n)];
}

TFontObj* TFontList::RunAtIndex(int index) {
    const int n = RunNumberAtIndex(index);
    return n < 0 ? nullptr : &Runs[static_cast<size_t>(n)];
}

int TFontList::BytesToNextRun(int index, int length) const {
    const int n = RunNumberAtIndex(index);
    // With starts {0,5,9} and index 7 this gives 9-7=2; without a next run, 100-7=93 for length
    // 100.
    if (n >= 0 && n + 1 < size()) return std::max(0, Runs[static_cast<size_t>(n) + 1].RunStart - index);
    return std::max(0, length - index);
}

void TFontList::ApplyDefaultFonts(const TSectionList& document) {
    for (TFontObj& run : Runs) {
        TMyFont font = run.RunFont();
        // Link runs take the document's link colour; the interned font replaces the run's own and
        // shares its metrics with equal fonts.
        font.TakeDefaults(document, run.RunLink().Url.empty() ? document.DefaultTextColor : document.DefaultLinkColor);
        run.SetFont(document.Fonts.Intern(font));
    }
}

void TFontList::InternInto(FontPool& pool) {
    for (TFontObj& run : Runs)
        if (run.Shared()->Pool != &pool) run.SetFont(pool.Intern(run.RunFont()));
}

void TFontList::Measure(Canvas& canvas) {
    for (TFontObj& run : Runs) run.Measure(canvas);
}

bool TFontList::AnyOverhang() const {
    return std::any_of(Runs.begin(), Runs.end(), [](const TFontObj& run) { return run.Overhang() != 0; });
}

}  // namespace tarnivel
