/*
 * Passes the viewer's own scroll values to the Qt bar. SetParams stores all four values and, only
 * when one of them changed, sets Qt's range and value with signals blocked.
 */
#include "html/viewer/widget/t32_scroll_bar.h"

#include <algorithm>

#include <QSignalBlocker>

namespace tarnivel {

T32ScrollBar::T32ScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
    setFocusPolicy(Qt::NoFocus);
    setRange(0, 0);
}

void T32ScrollBar::SetParams(int min, int max, int page, int position) {
    if (min == min_ && max == max_ && page == page_ && position == position_) return;
    min_ = min;
    max_ = max;
    page_ = page;
    position_ = position;
    const QSignalBlocker quiet(this);
    // The last position at which a whole page still shows.
    const long long last = std::max<long long>(min, static_cast<long long>(max) - std::max(page, 1) + 1);
    // With min 0, max 999 and page 200, the range ends at 800. Widening to long long keeps max
    // minus page from overflowing, and the outer max keeps the end from falling below min when the
    // page exceeds the span.
    setRange(min, static_cast<int>(last));
    setValue(position);
}

}  // namespace tarnivel
