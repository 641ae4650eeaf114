/*
 * Checks IndentManager, which gives the left and right text limits at any Y. Those limits come
 * from nested levels 35 pixels deep, floating images and pushed blocks, each kept as a record with
 * top, bottom and offset. Reset sets the edges the limits are measured from, and FlowWidth is the
 * width right floats are placed within. Hand-worked cases come first. A randomized run then
 * compares every answer with Reference, which scans all records directly.
 */
#include <algorithm>
#include <random>

#include <gtest/gtest.h>

#include "html/document/model/indent_manager.h"
#include "layout_fixture.h"

namespace tarnivel::testing {
namespace {

class IndentManagerTest : public ::testing::Test {
protected:
    IndentManagerTest() {
        // Edges 0 and 600 are what the limits are measured from, and FlowWidth 600 is the width
        // right floats are placed within.
        indents.Reset(0, 600);
        indents.FlowWidth = 600;
    }
    IndentManager indents;
};

TEST_F(IndentManagerTest, LevelsStand35PixelsEachAndCloseAbove) {
    // Three levels of 35 give 105. Setting level 1 at Y 50 closes the deeper levels, but their
    // records still cover Y 48.
    indents.SetLevel(0, 3);
    EXPECT_EQ(indents.LeftLimitAt(0), 105);
    indents.SetLevel(50, 1);
    EXPECT_EQ(indents.LeftLimitAt(50), 35);
    EXPECT_EQ(indents.LeftLimitAt(48), 105);  // closed levels still cover what was above
    EXPECT_EQ(indents.FloatsBottom(), 49);
    indents.SetLevel(60, 2);
    EXPECT_EQ(indents.LeftLimitAt(60), 70);
    indents.SetLevel(70, 0);
    EXPECT_EQ(indents.LeftLimitAt(70), 0);
    EXPECT_EQ(indents.RightLimitAt(70), 600);
}

TEST_F(IndentManagerTest, FloatsOnBothSides) {
    FakeImage left(100, 50, AlignLeft, 5);
    FakeImage right(40, 30, AlignRight, 10);
    FakeImage inline_(40, 30, AlignBottom);
    // The left float's 100 plus 5 gives a limit of 105 from Y 10 to 59. The right float's 40 plus
    // 10 gives 600 - 50 = 550 from Y 10 to 39.
    indents.UpdateFloat(10, left);
    indents.UpdateFloat(10, right);
    indents.UpdateFloat(10, inline_);  // ignored
    EXPECT_EQ(left.FloatOffset, 0);
    EXPECT_EQ(right.FloatOffset, 600 - 50 + 10);
    struct Case {
        int y;
        int left;
        int right;
    };
    for (const Case& c : {Case{9, 0, 600}, Case{10, 105, 550}, Case{39, 105, 550}, Case{40, 105, 600}, Case{60, 0, 600}}) {
        EXPECT_EQ(indents.LeftLimitAt(c.y), c.left) << c.y;
        EXPECT_EQ(indents.RightLimitAt(c.y), c.right) << c.y;
    }
    // ClearBelow is each side's float bottom plus one: 60 + 1 and 40 + 1. FloatsBottom is the
    // larger bottom, 60.
    EXPECT_EQ(indents.ClearBelow(), std::make_pair(61, 41));
    EXPECT_EQ(indents.FloatsBottom(), 60);
    // A second left float stands right of the first.
    FakeImage second(20, 10, AlignLeft, 0);
    // Placed at 105 beside the first float, 20 wide, it moves the left limit to 125.
    indents.UpdateFloat(20, second);
    EXPECT_EQ(second.FloatOffset, 105);
    EXPECT_EQ(indents.LeftLimitAt(20), 125);
    // Painting reads the same records from the paint edges.
    indents.Reset(10, 610);
    EXPECT_EQ(indents.LeftLimitAt(20), 135);
    EXPECT_EQ(indents.RightLimitAt(20), 560);
}

TEST_F(IndentManagerTest, NothingToClearGivesZero) {
    indents.SetLevel(0, 2);  // open levels are not floats
    // Only closed records, with LevelID 0, count as floats, so open levels give zero.
    EXPECT_EQ(indents.ClearBelow(), std::make_pair(0, 0));
    EXPECT_EQ(indents.FloatsBottom(), 0);
}

TEST_F(IndentManagerTest, LevelFloatBottomSeesFloatsInsideTheLevel) {
    indents.SetLevel(0, 1);
    // With nothing further in than level 1, the answer is 1. The float from Y 20, 80 high, ends at
    // 100, which gives 101.
    EXPECT_EQ(indents.LevelFloatBottom(), 1);
    FakeImage inside(100, 80, AlignLeft, 5);
    indents.UpdateFloat(20, inside);
    EXPECT_EQ(indents.LevelFloatBottom(), 101);
    // A level opened beside the float stands further in than it.
    indents.SetLevel(30, 2);
    // Level 2 stands one level of 35 beyond the float's 105, which sits beyond level 1's 35: 175
    // in all.
    EXPECT_EQ(indents.LeftLimitAt(30), 35 + 105 + 35);
}

TEST_F(IndentManagerTest, PushedBlocksIndentLikeFloats) {
    // Side 1 blocks the left and side 3 the right. The left block of 200 holds to Y 99, and the
    // right block of 150 gives 600 - 150 = 450 to Y 49.
    indents.PushIndent(0, 200, 1, 100);
    indents.PushIndent(0, 150, 3, 50);
    EXPECT_EQ(indents.LeftLimitAt(99), 200);
    EXPECT_EQ(indents.RightLimitAt(49), 450);
    EXPECT_EQ(indents.FloatsBottom(), 100);
    indents.Clear();
    EXPECT_EQ(indents.LeftLimitAt(0), 0);
}


// The answers read every record, as the definitions say.
struct Reference {
    // Reads the manager's record lists and edges directly, with none of its own state.
    const IndentManager& m;
    // The largest offset among records covering y, with TopY inclusive and BottomY exclusive, is
    // added to LeftX. With no such record the answer is LeftX.
    int left(int y) const {
        int best = 0;
        bool any = false;
        for (const IndentRec& r : m.LeftList)
            if (r.TopY <= y && y < r.BottomY && (!any || r.XOffset > best)) best = r.XOffset, any = true;
        return m.LeftX + best;
    }
    // The smallest offset covering y is added to RightX.
    int right(int y) const {
        int best = 0;
        bool any = false;
        for (const IndentRec& r : m.RightList)
            if (r.TopY <= y && y < r.BottomY && (!any || r.XOffset < best)) best = r.XOffset, any = true;
        return m.RightX + best;
    }
    // The largest BottomY among closed records. any is set when one is found, and the caller reads
    // it to tell "none" from a bottom of 0.
    static int closedBottom(const std::vector<IndentRec>& list, bool& any) {
        int bottom = 0;
        for (const IndentRec& r : list)
            if (r.LevelID == 0) bottom = any ? std::max(bottom, r.BottomY) : r.BottomY, any = true;
        return bottom;
    }
    std::pair<int, int> clearBelow() const {
        bool l = false, r = false;
        const int lb = closedBottom(m.LeftList, l), rb = closedBottom(m.RightList, r);
        // One past each side's closed bottom, or 0 for a side with no closed record.
        return {l ? lb + 1 : 0, r ? rb + 1 : 0};
    }
    int floatsBottom() const {
        bool l = false, r = false;
        const int lb = closedBottom(m.LeftList, l), rb = closedBottom(m.RightList, r);
        // The larger bottom of the sides that have closed records, or 0 when neither has any.
        return l && r ? std::max(lb, rb) : l ? lb : r ? rb : 0;
    }
    // Finds the left offset of the current level's record, or 0 at level 0. It then takes the
    // bottom of every left record further in, plus one, or 1 when there is none.
    int levelFloatBottom() const {
        int offset = 0;
        for (const IndentRec& r : m.LeftList)
            if (m.CurrentLevel > 0 && r.LevelID == m.CurrentLevel) offset = r.XOffset;
        bool any = false;
        int bottom = 0;
        for (const IndentRec& r : m.LeftList)
            if (r.XOffset > offset) bottom = any ? std::max(bottom, r.BottomY) : r.BottomY, any = true;
        return any ? bottom + 1 : 1;
    }
};

// Layout goes down the page adding levels, floats and blocks while painting asks about any Y;
// every answer must be the one that reading all records gives.
TEST_F(IndentManagerTest, AnswersMatchReadingEveryRecord) {
    // A fixed seed makes every run the same, so a failing step can be repeated.
    std::mt19937 random(7);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    const Reference reference{indents};
    std::vector<FakeImage> images;
    // Reserving 3000 keeps each FakeImage at one address throughout, since each is passed by
    // reference to UpdateFloat.
    images.reserve(3000);
    int y = 0;
    for (int step = 0; step < 3000; ++step) {
        // Y only grows, as layout does going down the page.
        y += pick(0, 20);
        // Values 1 and 2 both add a float, so floats come twice as often as levels or blocks.
        // Values 4 and 5 add nothing.
        switch (pick(0, 5)) {
            case 0: indents.SetLevel(y, pick(0, 12)); break;
            case 1:
            case 2:
                images.emplace_back(pick(0, 120), pick(0, 200), pick(0, 1) ? AlignLeft : AlignRight, pick(0, 20));
                indents.UpdateFloat(y, images.back());
                break;
            case 3: indents.PushIndent(y, pick(0, 100), pick(0, 1) ? 1 : 3, pick(0, 300)); break;
            default: break;
        }
        SCOPED_TRACE(step);
        // Layout asks line after line down from where it stands; an answer kept for the Y below
        // must not outlive an edge of any record.
        int asked = pick(0, 3) == 0 ? pick(0, y + 50) : y + pick(0, 5);
        for (int line = 0; line < 3; ++line, asked += pick(0, 40)) {
            ASSERT_EQ(indents.LeftLimitAt(asked), reference.left(asked));
            ASSERT_EQ(indents.RightLimitAt(asked), reference.right(asked));
        }
        ASSERT_EQ(indents.ClearBelow(), reference.clearBelow());
        ASSERT_EQ(indents.FloatsBottom(), reference.floatsBottom());
        ASSERT_EQ(indents.LevelFloatBottom(), reference.levelFloatBottom());
        // Halfway through, the records are cleared and Y and the level restart. The second half
        // then checks a fresh layout on the same manager.
        if (step == 1500) {
            // A new layout starts from nothing.
            indents.Clear();
            indents.CurrentLevel = 0;
            y = 0;
        }
    }
}

}  // namespace
}  // namespace tarnivel::testing
