#include "support/fixed_metrics_canvas.h"

#include "platform/code_page.h"

namespace tarnivel::testing {

int FixedMetricsCanvas::textExtent(std::string_view bytes) {
    int width = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (startsDoubleByte(bytes, i)) {
            width += DoubleByteWidth;
            ++i;
        } else {
            width += SingleByteWidth;
        }
    }
    return width;
}

int FixedMetricsCanvas::fitCount(std::string_view bytes, int maxWidth) {
    int width = 0;
    size_t i = 0;
    while (i < bytes.size()) {
        bool dbcs = startsDoubleByte(bytes, i);
        int w = dbcs ? DoubleByteWidth : SingleByteWidth;
        if (width + w > maxWidth) break;
        width += w;
        i += dbcs ? 2 : 1;
    }
    return static_cast<int>(i);
}

}  // namespace tarnivel::testing
