#pragma once

#include <memory>
#include <optional>
#include <string>

#include "html/document/text/text_section.h"

namespace tarnivel {

// An item of an unordered list: a text section that paints a bullet left of its first line.
// Bullets are painted only; they never reach the plain text.
class TUListItem : public TSection {
public:
    TUListItem(int level, const TUrlTarget* link, const TMyFont& font, FontStyles styleFlags = 0, FontPool* pool = nullptr);

    bool Plain = false;  // the list asked for no bullets

    std::unique_ptr<TSectionBase> CloneInto(TSectionList& target) const override;

    // The bullet's colour on a light background, by nesting level; none beyond level 5.
    static std::optional<TColor> BulletColour(int nestLevel);

protected:
    void DrawMarker(Canvas& canvas, int x0, int y, const LineShape& line) override;
};

// An item of a definition list: no marker.
class TDListItem : public TUListItem {
public:
    TDListItem(int level, const TUrlTarget* link, const TMyFont& font, FontStyles styleFlags = 0, FontPool* pool = nullptr);

    std::unique_ptr<TSectionBase> CloneInto(TSectionList& target) const override;

protected:
    void DrawMarker(Canvas&, int, int, const LineShape&) override {}
};

// An item of an ordered list: paints its number, or letter or Roman numeral, and a full stop,
// ending just left of its first line. The number never reaches the plain text.
class TOListItem : public TUListItem {
public:
    static constexpr int MarkerGap = 5;         // pixels between the marker and the text
    static constexpr size_t MaxMarkerLength = 7;  // marker and full stop together

    TOListItem(int level, const TUrlTarget* link, const TMyFont& font, char listStyle, int itemNumber,
               FontStyles styleFlags = 0, FontPool* pool = nullptr);

    char ListStyle = '1';  // 'A', 'a', 'I', 'i', or anything else for decimal numbers

    std::unique_ptr<TSectionBase> CloneInto(TSectionList& target) const override;

    // The marker text for item `number` in `style`, full stop included.
    static std::string MarkerText(int number, char style);

protected:
    void DrawMarker(Canvas& canvas, int x0, int y, const LineShape& line) override;
};

}  // namespace tarnivel
