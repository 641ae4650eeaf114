#pragma once

#include <memory>
#include <string_view>

#include "html/document/text/text_section.h"

namespace tarnivel {

// One source line of preformatted text: never wrapped, every space kept, clipped to the flow's
// paint width when painted.
class TPreFormated : public TSection {
public:
    // The line width offered to a preformatted line: wide enough that it never breaks.
    static constexpr int UnwrappedWidth = 32000;
    // The most a preformatted line asks of its flow's minimum width.
    static constexpr int MaxMinimumWidth = 500;

    TPreFormated(int level, const TUrlTarget* link, const TMyFont& font, FontStyles styleFlags = 0, FontPool* pool = nullptr);

    std::unique_ptr<TSectionBase> CloneInto(TSectionList& target) const override;
    int LayOut(Canvas& canvas, LayoutScratch& scratch, int y, IndentManager& indents, int& maxWidth,
               int& counter) override;
    void MeasureWidths(Canvas& canvas, int& minWidth, int& maxWidth) override;
    // Appends the bytes as they come: no space is removed, and, as in every text section, no
    // byte is dropped at a size limit.
    void AppendText(std::string_view text) override;
    bool IsPreformatted() const override { return true; }
};

}  // namespace tarnivel
