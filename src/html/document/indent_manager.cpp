#include "html/document/indent_manager.h"

#include <algorithm>

#include "html/document/inline_image.h"

namespace tarnivel {

void IndentManager::Clear() {
    LeftList.clear();
    RightList.clear();
}

void IndentManager::Reset(int left, int right) {
    LeftX = left;
    RightX = right;
    CurrentLevel = 0;
}

int IndentManager::LeftLimitAt(int y) const {
    bool any = false;
    int best = 0;
    for (const IndentRec& r : LeftList)
        if (r.TopY <= y && y < r.BottomY && (!any || r.XOffset > best)) {
            best = r.XOffset;
            any = true;
        }
    return LeftX + best;
}

int IndentManager::RightLimitAt(int y) const {
    bool any = false;
    int best = 0;
    for (const IndentRec& r : RightList)
        if (r.TopY <= y && y < r.BottomY && (!any || r.XOffset < best)) {
            best = r.XOffset;
            any = true;
        }
    return RightX + best;
}

void IndentManager::SetLevel(int y, int level) {
    if (level > CurrentLevel) {
        for (int d = CurrentLevel + 1; d <= level; ++d)
            LeftList.push_back({LeftLimitAt(y) - LeftX + LevelIndent, y, OpenLevelBottom, d});
    } else if (level < CurrentLevel && CurrentLevel > 0) {
        for (IndentRec& r : LeftList)
            if (r.LevelID > level) {
                r.LevelID = 0;
                r.BottomY = y - 1;
            }
    }
    CurrentLevel = level;
}

void IndentManager::UpdateFloat(int y, InlineImage& image) {
    const int d = image.BoxWidth + image.SideSpace;
    const int h = image.BoxHeight;
    if (image.ImageAlign == AlignLeft) {
        image.FloatOffset = LeftLimitAt(y) - LeftX;
        LeftList.push_back({image.FloatOffset + d, y, y + h, 0});
    } else if (image.ImageAlign == AlignRight) {
        const int offset = RightLimitAt(y) - RightX - d;
        image.FloatOffset = offset + RightX + image.SideSpace;
        RightList.push_back({offset, y, y + h, 0});
    }
}

void IndentManager::PushIndent(int y, int width, int side, int height) {
    if (side == 1)
        LeftList.push_back({LeftLimitAt(y) - LeftX + width, y, y + height, 0});
    else if (side == 3)
        RightList.push_back({RightLimitAt(y) - RightX - width, y, y + height, 0});
}

int IndentManager::FloatsBottom() const {
    int bottom = 0;
    for (const auto* list : {&LeftList, &RightList})
        for (const IndentRec& r : *list)
            if (r.LevelID == 0) bottom = std::max(bottom, r.BottomY);
    return bottom;
}

std::pair<int, int> IndentManager::ClearBelow() const {
    auto below = [](const std::vector<IndentRec>& list) {
        bool any = false;
        int bottom = 0;
        for (const IndentRec& r : list)
            if (r.LevelID == 0 && (!any || r.BottomY > bottom)) {
                bottom = r.BottomY;
                any = true;
            }
        return any ? bottom + 1 : 0;
    };
    return {below(LeftList), below(RightList)};
}

int IndentManager::LevelFloatBottom() const {
    int levelOffset = 0;
    for (const IndentRec& r : LeftList)
        if (r.LevelID == CurrentLevel && CurrentLevel > 0) levelOffset = r.XOffset;
    bool any = false;
    int bottom = 0;
    for (const IndentRec& r : LeftList)
        if (r.XOffset > levelOffset && (!any || r.BottomY > bottom)) {
            bottom = r.BottomY;
            any = true;
        }
    return any ? bottom + 1 : 1;
}

}  // namespace tarnivel

