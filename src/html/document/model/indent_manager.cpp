/*
 * Tracks the left and right indents of one flow as record lists and answers how far in each side
 * stands at any Y. SetLevel, UpdateFloat and PushIndent append records, each placed from the limit
 * already in force at its Y, so new indents stack inside old ones. Every query first takes in new
 * records through Sync. It then reuses the last answer while Y stays in its range, or rescans. A
 * rescan at or below the lowest Y asked reads only the records reaching that far. Closed records
 * also feed the running bottoms behind FloatsBottom, ClearBelow and LevelFloatBottom.
 */
#include "html/document/model/indent_manager.h"

#include <algorithm>
#include <iterator>

#include "html/document/model/coordinate_limits.h"
#include "html/document/model/inline_image.h"

namespace tarnivel {

void IndentManager::Clear() {
    LeftList.clear();
    RightList.clear();
    state_.reset();
}

void IndentManager::Reset(int left, int right) {
    LeftX = left;
    RightX = right;
    CurrentLevel = 0;
}

void IndentManager::Closed(QueryState& q, bool left, const IndentRec& r) {
    Side& side = left ? q.left : q.right;
    side.closedBottom = side.anyClosed ? std::max(side.closedBottom, r.BottomY) : r.BottomY;
    side.anyClosed = true;
    if (!left) return;
    // Skip when an entry at least as far in reaches at least as low.
    auto at = q.leftStairs.lower_bound(r.XOffset);
    if (at != q.leftStairs.end() && at->second >= r.BottomY) return;
    // Drop the entries this one beats.
    while (at != q.leftStairs.begin()) {
        auto before = std::prev(at);
        if (before->second > r.BottomY) break;
        q.leftStairs.erase(before);
    }
    q.leftStairs[r.XOffset] = r.BottomY;
}

void IndentManager::TakeIn(QueryState& q, bool left, size_t index) const {
    const IndentRec& r = left ? LeftList[index] : RightList[index];
    Side& side = left ? q.left : q.right;
    side.answered = false;
    // An open left level waits in openLevels and joins the live records and closed bottoms only
    // when SetLevel closes it.
    if (r.LevelID != 0 && left) {
        q.openLevels.push_back(index);
        return;
    }
    // A record ending at or above liveFrom can never cover a Y the live scan is asked about.
    if (r.BottomY > q.liveFrom) side.live.push_back(index);
    if (r.LevelID == 0) Closed(q, left, r);
}

IndentManager::QueryState* IndentManager::SyncChanged() const {
    if (LeftList.empty() && RightList.empty()) {
        state_.reset();
        return nullptr;
    }
    // Lists cut from outside: start again.
    if (state_ && (LeftList.size() < state_->left.known || RightList.size() < state_->right.known)) state_.reset();
    if (!state_) state_ = std::make_unique<QueryState>();
    QueryState& q = *state_;
    for (; q.left.known < LeftList.size(); ++q.left.known) TakeIn(q, true, q.left.known);
    for (; q.right.known < RightList.size(); ++q.right.known) TakeIn(q, false, q.right.known);
    return &q;
}

int IndentManager::FindLimit(QueryState& q, const std::vector<IndentRec>& list, bool left, int y) const {
    Side& side = left ? q.left : q.right;
    bool any = false;
    int best = 0;
    // For a Y above the live range the answer is cached for that Y alone; INT_MAX is kept as is so
    // that adding one cannot overflow.
    int until = y == INT_MAX ? y : y + 1;  // below y the answer holds up to here
    auto consider = [&](const IndentRec& r) {
        // Left offsets grow inward and right offsets are zero or negative, so the largest left and
        // the smallest right offset stand furthest in.
        if (r.TopY <= y && y < r.BottomY && (!any || (left ? r.XOffset > best : r.XOffset < best))) {
            best = r.XOffset;
            any = true;
        }
    };
    // The first Y after y at which r starts or stops covering.
    auto nextEdge = [y](const IndentRec& r) { return r.TopY > y ? r.TopY : (r.BottomY > y ? r.BottomY : INT_MAX); };
    if (y >= q.liveFrom) {
        // Moving the live range down drops the records ending at or above the new Y on both sides,
        // since the two sides share liveFrom.
        if (y > q.liveFrom) {
            q.liveFrom = y;
            std::erase_if(q.left.live, [&](size_t i) { return LeftList[i].BottomY <= y; });
            std::erase_if(q.right.live, [&](size_t i) { return RightList[i].BottomY <= y; });
        }
        until = INT_MAX;
        for (size_t i : side.live) {
            consider(list[i]);
            until = std::min(until, nextEdge(list[i]));
        }
        if (left) {
            // Among the levels the deepest that covers y decides, until it ends; the deeper ones
            // decide once they start.
            for (auto it = q.openLevels.rbegin(); it != q.openLevels.rend(); ++it) {
                const IndentRec& r = list[*it];
                until = std::min(until, nextEdge(r));
                if (r.TopY <= y && y < r.BottomY) {
                    consider(r);
                    break;
                }
            }
        }
    } else {
        for (const IndentRec& r : list) consider(r);
    }
    side.answered = true;
    side.answeredFrom = y;
    side.answeredTo = until;
    side.answer = best;
    return best;
}

void IndentManager::SetLevel(int y, int level) {
    if (level > CurrentLevel) {
        // LeftLimitAt takes each pushed record in before the next level is placed, so every level
        // stands 35 further in: going from level 0 to 2 at y 100 with no floats gives offsets 35
        // and 70.
        for (int d = CurrentLevel + 1; d <= level; ++d)
            LeftList.push_back({LeftLimitAt(y) - LeftX + LevelIndent, y, OpenLevelBottom, d});
    } else if (level < CurrentLevel && CurrentLevel > 0) {
        if (QueryState* state = Sync()) {
            QueryState& q = *state;
            // These records were already taken in, so the steps TakeIn runs for a closed record
            // are repeated here by hand; the level's BottomY becomes y - 1.
            while (!q.openLevels.empty() && LeftList[q.openLevels.back()].LevelID > level) {
                const size_t index = q.openLevels.back();
                q.openLevels.pop_back();
                IndentRec& r = LeftList[index];
                q.left.answered = false;
                r.LevelID = 0;
                r.BottomY = y - 1;
                if (r.BottomY > q.liveFrom) q.left.live.push_back(index);
                Closed(q, true, r);
            }
        }
    }
    CurrentLevel = level;
}

void IndentManager::UpdateFloat(int y, InlineImage& image) {
    const int d = clampCoordinate(static_cast<long long>(image.BoxWidth) + image.SideSpace);
    const int h = clampCoordinate(image.BoxHeight);
    if (image.ImageAlign == AlignLeft) {
        // A left float's FloatOffset is its indent from LeftX, and its record stands box width
        // plus side space further in: box 100 and side space 10 at no indent give FloatOffset 0
        // and XOffset 110.
        image.FloatOffset = LeftLimitAt(y) - LeftX;
        LeftList.push_back({image.FloatOffset + d, y, y + h, 0});
    } else if (image.ImageAlign == AlignRight) {
        const int offset = RightLimitAt(y) - RightX - d;
        image.FloatOffset = clampCoordinate(static_cast<long long>(offset) + RightX + image.SideSpace);
        RightList.push_back({offset, y, y + h, 0});
    }
    Sync();
}

void IndentManager::PushIndent(int y, int width, int side, int height) {
    width = clampCoordinate(width);
    const int bottom = clampCoordinate(static_cast<long long>(y) + clampCoordinate(height));
    if (side == 1)
        LeftList.push_back({LeftLimitAt(y) - LeftX + width, y, bottom, 0});
    else if (side == 3)
        RightList.push_back({RightLimitAt(y) - RightX - width, y, bottom, 0});
    Sync();
}

int IndentManager::FloatsBottom() const {
    const QueryState* q = Sync();
    if (!q) return 0;
    // Open levels never reach closedBottom, so their far-off bottom is not counted.
    if (q->left.anyClosed && q->right.anyClosed) return std::max(q->left.closedBottom, q->right.closedBottom);
    if (q->left.anyClosed) return q->left.closedBottom;
    if (q->right.anyClosed) return q->right.closedBottom;
    return 0;
}

std::pair<int, int> IndentManager::ClearBelow() const {
    const QueryState* q = Sync();
    if (!q) return {0, 0};
    return {q->left.anyClosed ? q->left.closedBottom + 1 : 0, q->right.anyClosed ? q->right.closedBottom + 1 : 0};
}

int IndentManager::LevelFloatBottom() const {
    const QueryState* q = Sync();
    if (!q) return 1;
    int levelOffset = 0;
    for (auto it = q->openLevels.rbegin(); it != q->openLevels.rend(); ++it)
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
    for (auto it = q->openLevels.rbegin(); it != q->openLevels.rend() && LeftList[*it].XOffset > levelOffset; ++it)
        take(LeftList[*it].BottomY);
    // Stair bottoms fall as offsets grow, so the first entry further in than levelOffset has the
    // largest bottom among them: offset 35 with {40:120, 50:80, 70:50} gives 121.
    if (auto it = q->leftStairs.upper_bound(levelOffset); it != q->leftStairs.end()) take(it->second);
    return any ? bottom + 1 : 1;
}

}  // namespace tarnivel
