#pragma once

#include <memory>

#include "html/document/model/section_base.h"

namespace tarnivel {

// The vertical gap after a paragraph: 14 twelfths of the default font size. One empty line of
// plain text.
class TParagraphSpace : public TSectionBase {
public:
    static constexpr int GapTwelfths = 14;

    std::unique_ptr<TSectionBase> CloneInto(TSectionList& target) const override;
    void CollectSelection() override;
    void RecalcSpacing() override;
};

// The vertical gap above and below a heading, larger for the higher levels. One empty line of
// plain text.
class THeadingSpace : public TSectionBase {
public:
    explicit THeadingSpace(int headingLevel) : HeadingLevel(headingLevel) {}

    int HeadingLevel = 0;  // 1..6

    // The gap in twelfths of the default font size; 8 for a level outside 1..6.
    static int GapTwelfths(int headingLevel);

    std::unique_ptr<TSectionBase> CloneInto(TSectionList& target) const override;
    void CollectSelection() override;
    void RecalcSpacing() override;
};

// A page break: takes no room and no text; on a printed page it makes the page end here.
class TPage : public TSectionBase {
public:
    std::unique_ptr<TSectionBase> CloneInto(TSectionList& target) const override;
    int Draw(Canvas& canvas, const Rect& clip, IndentManager& indents, int x, int y) override;
};

// The default font size of the document the section belongs to (12 before it joins one).
int DocumentBaseSize(const TSectionBase& section);
// The section is being painted on a printer page.
bool IsPrinting(const TSectionBase& section, const Canvas& canvas);
// Adds an empty line (CR LF) to the document's collector in progress, if any.
void CollectEmptyLine(const TSectionBase& section);

}  // namespace tarnivel
