/*
 * Tracks left and right indents (floats, pushed indents and list levels) as records of x offset,
 * top, bottom and level ID, and gives the text limit at a given y. LeftList and RightList may be
 * appended to or cut from outside. The mutable caches (live lists, open levels, left stairs,
 * closed bottoms) catch up lazily in Sync, which every query calls first. Queries at or below
 * liveFrom_ scan only live records, which are pruned as y moves down. Queries above liveFrom_ fall
 * back to a full scan. Left records with a nonzero LevelID stay open until SetLevel closes them.
 */
#include "html/document/indent_manager.h"

#include <algorithm>
#include <iterator>

#include "html/document/coordinate_limits.h"
#include "html/document/inline_image.h"

namespace tarnivel {

// Clear drops all records and caches. Reset, below, only sets the margins and level and keeps the
// records.
void IndentManager::Clear() {
    LeftList.clear();
    RightList.clear();
    left_ = {};
    right_ = {};
    liveFrom_ = INT_MIN;
    openLevels_.clear();
    leftStairs_.clear();
}

void IndentManager::Reset(int left, int right) {
    LeftX = left;
    RightX = right;
    CurrentLevel = 0;
}

void IndentManager::Closed(bool left, const IndentRec& r) const {
    Side& side = left ? left_ : right_;
    // closedBottom is the lowest bottom among a side's closed records.
    side.closedBottom = side.anyClosed ? std::max(side.closedBottom, r.BottomY) : r.BottomY;
    side.anyClosed = true;
    if (!left) return;
    // Skip when an entry at least as far in reaches at least as low.
    auto at = leftStairs_.lower_bound(r.XOffset);
    if (at != leftStairs_.end() && at->second >= r.BottomY) return;
    // Drop the entries this one beats.
    while (at != leftStairs_.begin()) {
        auto before = std::prev(at);
        if (before->second > r.BottomY) break;
        leftStairs_.erase(before);
    }
    leftStairs_[r.XOffset] = r.BottomY;
}

void IndentManager::TakeIn(bool left, size_t index) const {
    const IndentRec& r = left ? LeftList[index] : RightList[index];
    Side& side = left ? left_ : right_;
    // Open left levels go to openLevels_ instead of the live list. A right record with a nonzero
    // LevelID is made live but never counted as closed.
    if (r.LevelID != 0 && left) {
        openLevels_.push_back(index);
        return;
    }
    // A record ending at or above liveFrom_ can no longer cover a live query, so it is never
    // listed.
    if (r.BottomY > liveFrom_) side.live.push_back(index);
    if (r.LevelID == 0) Closed(left, r);
}

void IndentManager::Sync() const {
    // Lists emptied or cut from outside: start again.
    if (LeftList.size() < left_.known || RightList.size() < right_.known) {
        left_ = {};
        right_ = {};
        liveFrom_ = INT_MIN;
        openLevels_.clear();
        leftStairs_.clear();
    }
    for (; left_.known < LeftList.size(); ++left_.known) TakeIn(true, left_.known);
    for (; right_.known < RightList.size(); ++right_.known) TakeIn(false, right_.known);
}

int IndentManager::Limit(const std::vector<IndentRec>& list, Side& side, int y, bool left) const {
    Sync();
    bool any = false;
    int best = 0;
    auto consider = [&](const IndentRec& r) {
        // A record covers y when TopY ≤ y < BottomY. The left side takes the largest covering
        // offset and the right the smallest. With none covering, 0 is returned and the limit is
        // the margin itself.
        if (r.TopY <= y && y < r.BottomY && (!any || (left ? r.XOffset > best : r.XOffset < best))) {
            best = r.XOffset;
            any = true;
        }
    };
    if (y >= liveFrom_) {
        // Moving liveFrom_ down prunes both sides' live lists of records that end at or above the
        // new y.
        if (y > liveFrom_) {
            liveFrom_ = y;
            for (Side* s : {&left_, &right_}) {
                const auto& l = (s == &left_) ? LeftList : RightList;
                std::erase_if(s->live, [&](size_t i) { return l[i].BottomY <= y; });
            }
        }
        for (size_t i : side.live) consider(list[i]);
        if (left) {
            // Only the most recently opened level that covers y is considered.
            for (auto it = openLevels_.rbegin(); it != openLevels_.rend(); ++it) {
                const IndentRec& r = list[*it];
                if (r.TopY <= y && y < r.BottomY) {
                    consider(r);
                    break;
                }
            }
        }
    } else {
        for (const IndentRec& r : list) consider(r);
    }
    return best;
}

int IndentManager::LeftLimitAt(int y) const { return LeftX + Limit(LeftList, left_, y, true); }

int IndentManager::RightLimitAt(int y) const { return RightX + Limit(RightList, right_, y, false); }

void IndentManager::SetLevel(int y, int level) {
    Sync();
    if (level > CurrentLevel) {
        for (int d = CurrentLevel + 1; d <= level; ++d) {
            // Each new level d starts at y with an offset of LevelIndent beyond the current left
            // limit, and keeps OpenLevelBottom until closed. Sync after each push lets the next
            // level measure from this one: going from 0 to 2 with a LevelIndent of 20 and no
            // floats gives offsets 20 and 40.
            LeftList.push_back({LeftLimitAt(y) - LeftX + LevelIndent, y, OpenLevelBottom, d});
            Sync();
        }
    } else if (level < CurrentLevel && CurrentLevel > 0) {
        // Levels deeper than the new one are ended at y-1 and become ordinary closed records, so
        // lines from y on no longer take their offset.
        while (!openLevels_.empty() && LeftList[openLevels_.back()].LevelID > level) {
            const size_t index = openLevels_.back();
            openLevels_.pop_back();
            IndentRec& r = LeftList[index];
            r.LevelID = 0;
            r.BottomY = y - 1;
            if (r.BottomY > liveFrom_) left_.live.push_back(index);
            Closed(true, r);
        }
    }
    CurrentLevel = level;
}

void IndentManager::UpdateFloat(int y, InlineImage& image) {
    // d is the space the float takes across, and h its height, both clamped.
    const int d = clampCoordinate(static_cast<long long>(image.BoxWidth) + image.SideSpace);
    const int h = clampCoordinate(image.BoxHeight);
    if (image.ImageAlign == AlignLeft) {
        // A left float sits at the current left limit, and its record reaches d further in from y
        // to y+h.
        image.FloatOffset = LeftLimitAt(y) - LeftX;
        LeftList.push_back({image.FloatOffset + d, y, y + h, 0});
    } else if (image.ImageAlign == AlignRight) {
        // For a right float, with RightX 600, no right records, d 110 and SideSpace 10, the offset
        // is -110 and FloatOffset is 600 - 110 + 10 = 500. Other alignments add no record.
        const int offset = RightLimitAt(y) - RightX - d;
        image.FloatOffset = clampCoordinate(static_cast<long long>(offset) + RightX + image.SideSpace);
        RightList.push_back({offset, y, y + h, 0});
    }
    Sync();
}

void IndentManager::PushIndent(int y, int width, int side, int height) {
    width = clampCoordinate(width);
    const int bottom = clampCoordinate(static_cast<long long>(y) + clampCoordinate(height));
    // Side 1 is left and side 3 is right. Any other value adds nothing.
    if (side == 1)
        LeftList.push_back({LeftLimitAt(y) - LeftX + width, y, bottom, 0});
    else if (side == 3)
        RightList.push_back({RightLimitAt(y) - RightX - width, y, bottom, 0});
    Sync();
}

int IndentManager::FloatsBottom() const {
    Sync();
    // Open levels are not included. Returns 0 when no record on either side is closed.
    if (left_.anyClosed && right_.anyClosed) return std::max(left_.closedBottom, right_.closedBottom);
    if (left_.anyClosed) return left_.closedBottom;
    if (right_.anyClosed) return right_.closedBottom;
    return 0;
}

std::pair<int, int> IndentManager::ClearBelow() const {
    Sync();
    // Gives the first y below each side's closed records, or 0 for a side with none.
    return {left_.anyClosed ? left_.closedBottom + 1 : 0, right_.anyClosed ? right_.closedBottom + 1 : 0};
}

int IndentManager::LevelFloatBottom() const {
    Sync();
    // levelOffset is the offset of the open record for the current level, or 0 at level 0.
    int levelOffset = 0;
    for (auto it = openLevels_.rbegin(); it != openLevels_.rend(); ++it)
        if (CurrentLevel > 0 && LeftList[*it].LevelID == CurrentLevel) {
            levelOffset = LeftList[*it].XOffset;
            break;
        }
    bool any = false;
    int bottom = 0;
    auto take = [&](int b) {
        bottom = any ? std::max(bottom, b) : b;
        any = true;
    };
    for (auto it = openLevels_.rbegin(); it != openLevels_.rend() && LeftList[*it].XOffset > levelOffset; ++it)
        take(LeftList[*it].BottomY);
    // Stair bottoms fall as offsets rise, so the first entry beyond levelOffset has the lowest
    // bottom of all stairs further in. The result is one past the lowest bottom found, or 1 when
    // there is none.
    if (auto it = leftStairs_.upper_bound(levelOffset); it != leftStairs_.end()) take(it->second);
    return any ? bottom + 1 : 1;
}

}  // namespace tarnivel
