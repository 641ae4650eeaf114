#pragma once

#include <memory>
#include <optional>

#include "html/document/model/section_base.h"
#include "platform/colour.h"

namespace tarnivel {

// What the reader found on an HR tag; missing attributes stay empty.
struct HorzLineAttributes {
    std::optional<int> Size{};
    std::optional<int> Width{};
    bool WidthPercent = false;    // WIDTH carried a percent sign
    std::optional<TColor> Color{};  // COLOR, when it could be read as a colour
};

// A horizontal rule: an engraved line across the flow, or a solid bar when it has a colour. One
// empty line of plain text.
class THorzLine : public TSectionBase {
public:
    static constexpr int DefaultThickness = 2;
    static constexpr int MaxThickness = 20;
    static constexpr int FullWidth = -1;
    static constexpr int HeightTwelfths = 20;

    THorzLine() = default;
    explicit THorzLine(const HorzLineAttributes& attributes);

    int Thickness = DefaultThickness;  // 1..20 pixels
    int HWidth = FullWidth;            // pixels, or percent when HPercent; FullWidth for the whole flow
    bool HPercent = false;
    TColor HColor = clBlack;
    bool HasColor = false;

    std::unique_ptr<TSectionBase> CloneInto(TSectionList& target) const override;
    void CollectSelection() override;
    int Draw(Canvas& canvas, const Rect& clip, IndentManager& indents, int x, int y) override;
    void RecalcSpacing() override;

    // The horizontal extent of the rule between the flow's left and right limits.
    struct Span {
        int left;
        int right;
    };
    Span SpanBetween(int leftLimit, int rightLimit) const;
};

}  // namespace tarnivel
