#include "support/fixed_metrics_canvas.h"

namespace tarnivel::testing {
namespace {

bool isDoubleByteAt(std::string_view s, size_t i) {
    auto lead = static_cast<unsigned char>(s[i]);
    if (lead < 0x81 || lead > 0xFE || i + 1 >= s.size()) return false;
    auto trail = static_cast<unsigned char>(s[i + 1]);
    return (trail >= 0x40 && trail <= 0x7E) || (trail >= 0x80 && trail <= 0xFE);
}

}  // namespace

int FixedMetricsCanvas::textExtent(std::string_view bytes) {
    int width = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (isDoubleByteAt(bytes, i)) {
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
        bool dbcs = isDoubleByteAt(bytes, i);
        int w = dbcs ? DoubleByteWidth : SingleByteWidth;
        if (width + w > maxWidth) break;
        width += w;
        i += dbcs ? 2 : 1;
    }
    return static_cast<int>(i);
}

}  // namespace tarnivel::testing
