#include <algorithm>
#include <string_view>

#include "html/document/extraction/text_collector.h"
#include "html/document/model/section_list.h"
#include "html/document/text/text_section.h"

namespace tarnivel {

namespace {
// Three spaces of plain text stand for every full nesting step of a line's left indent.
constexpr int IndentStep = 35;
constexpr int IndentUnitBytes = 3;
}  // namespace

// Each laid-out line becomes one line of text: its indentation when the selection covers its
// first byte, its selected bytes, and CR LF when the selection covers its last byte.
void TSection::CollectSelection() {
    if (!OwnerDocument || !OwnerDocument->View().ActiveCollector) return;
    SelTextCount& collector = *OwnerDocument->View().ActiveCollector;
    const int begin = OwnerDocument->View().SelFrom - FirstPos;
    const int end = OwnerDocument->View().SelTo - FirstPos;
    const int stored = static_cast<int>(TextBytes.size());

    for (const LineRec& line : LineList) {
        const int d = line.FirstChar;
        if (d >= end) break;  // lines are in text order
        if (d + line.LineLen < begin) continue;
        const int from = std::max(begin - d, 0);
        const int to = std::min(end - d, line.LineLen);
        const int indentSpaces = from == 0 ? std::max(line.LineIndent / IndentStep, 0) * IndentUnitBytes : 0;
        // Lines always lie inside the text; the clamp only guards against records left over from
        // an older layout.
        const int first = std::min(d + from, stored);
        const int last = std::min(d + to, stored);
        const std::string_view bytes =
            last > first ? std::string_view(TextBytes).substr(first, last - first) : std::string_view();
        collector.PutLaidOutLine(indentSpaces, bytes, to == line.LineLen);
    }
}

}  // namespace tarnivel
