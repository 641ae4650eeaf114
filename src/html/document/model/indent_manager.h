#pragma once

#include <climits>
#include <cstddef>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace tarnivel {

class InlineImage;

// One indent of a flow over a range of Y: a nesting level or a float.
struct IndentRec {
    // Left records: indent from LeftX; right records: offset from RightX, 0 or negative.
    int XOffset = 0;
    int TopY = 0;      // first Y covered
    int BottomY = 0;   // first Y no longer covered
    int LevelID = 0;   // nesting level; 0 for floats and for closed levels
};

// The left and right indents of one flow at every height: nesting levels, 35 pixels each, and
// floating images and tables. Layout adds the records; painting and hit tests read them with the
// edges reset to the paint position.
class IndentManager {
public:
    static constexpr int LevelIndent = 35;
    static constexpr int OpenLevelBottom = 9999999;

    int FlowWidth = 0;
    int PaintWidth = 0;
    std::vector<IndentRec> LeftList;
    std::vector<IndentRec> RightList;
    int CurrentLevel = 0;
    int LeftX = 0;
    int RightX = 0;
    // A word wider than the line breaks where the line ends instead of passing it: the flow of a
    // table cell squeezed to fit a character grid.
    bool BreaksLongWords = false;

    void Clear();
    void Reset(int left, int right);

    int LeftLimitAt(int y) const { return LeftX + Limit(LeftList, true, y); }
    int RightLimitAt(int y) const { return RightX + Limit(RightList, false, y); }

    void SetLevel(int y, int level);
    // Registers a left or right floating image at y and sets its FloatOffset; others are ignored.
    void UpdateFloat(int y, InlineImage& image);
    // A left (side 1) or right (side 3) block of the given width from y to y + height.
    void PushIndent(int y, int width, int side, int height);

    // The largest BottomY of the floats and closed levels; 0 when none.
    int FloatsBottom() const;
    // (left, right): 1 + the largest BottomY of that side's floats and closed levels, 0 for none.
    std::pair<int, int> ClearBelow() const;
    // 1 + the largest BottomY of the left records standing further in than the current level.
    int LevelFloatBottom() const;

private:
    // Layout asks at ever lower Y while records pile up (a float or a closed list per paragraph),
    // so the queries keep, for Y at or below the lowest Y asked so far, only the records that
    // still reach that far; questions about higher Y (painting) read every record. Bottoms of
    // floats and closed levels are kept as running maxima. Records pushed onto the lists
    // directly are taken in at the next query.
    struct Side {
        std::vector<size_t> live;  // floats and closed levels whose BottomY lies below liveFrom
        size_t known = 0;          // records taken in
        bool anyClosed = false;    // a float or closed level exists
        int closedBottom = 0;      // the largest BottomY among them
        // The last limit found and the Y range over which no record of the side starts or
        // ends, while no record changed since: layout asks every line, and the answer mostly
        // stays the same for a long way down.
        bool answered = false;
        int answeredFrom = 0;
        int answeredTo = 0;
        int answer = 0;
    };
    // What the queries keep between calls. It is made at the first query that meets a record,
    // so that the many flows without any indent (most table cells) carry none of it.
    struct QueryState {
        Side left;
        Side right;
        int liveFrom = INT_MIN;
        // Left records of open levels, shallowest first. Each stands further in than the one
        // before, so the deepest that covers a Y decides among them.
        std::vector<size_t> openLevels;
        // Floats and closed levels on the left: XOffset -> BottomY, keeping only the entries no
        // other entry beats in both (BottomY falls as XOffset grows), for LevelFloatBottom.
        std::map<int, int> leftStairs;
    };
    // Takes in the records added since the last call; none when there are no records at all.
    QueryState* Sync() const {
        if (state_ ? state_->left.known == LeftList.size() && state_->right.known == RightList.size()
                   : LeftList.empty() && RightList.empty())
            return state_.get();
        return SyncChanged();
    }
    QueryState* SyncChanged() const;
    void TakeIn(QueryState& q, bool left, size_t index) const;
    static void Closed(QueryState& q, bool left, const IndentRec& r);
    // Layout asks this for every line: the answer it gave last is checked here, inline.
    int Limit(const std::vector<IndentRec>& list, bool left, int y) const {
        QueryState* q = Sync();
        if (!q) return 0;
        const Side& side = left ? q->left : q->right;
        if (side.answered && side.answeredFrom <= y && y < side.answeredTo) return side.answer;
        return FindLimit(*q, list, left, y);
    }
    int FindLimit(QueryState& q, const std::vector<IndentRec>& list, bool left, int y) const;

    mutable std::unique_ptr<QueryState> state_;
};

}  // namespace tarnivel
