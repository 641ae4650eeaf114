/*
 * Tests HeadlessControl, a control without a window whose behaviour depends on its
 * ChildControlKind. The cases cover memo text split into lines and joined again, list selection in
 * single and multi mode, the order of state changes and events on a click, and the setters a kind
 * ignores. Each case builds controls directly and drives them through setters and the simulate
 * calls.
 */
#include "platform/headless_controls.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tarnivel {
namespace {

using ::testing::ElementsAre;

TEST(HeadlessControls, MemoTextSplitsAtEveryKindOfLineEnd) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
        std::string joined;
    };
    // CR LF, a lone LF and a lone CR each end a line, and text() rejoins with CR LF. A final line
    // end adds no empty line, so "a\r\n\r\nb\r\n" gives "a", "" and "b", and empty text gives no
    // lines.
    const Case cases[] = {
        {"a\r\nb", {"a", "b"}, "a\r\nb"},
        {"a\nb\rc", {"a", "b", "c"}, "a\r\nb\r\nc"},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}, "a\r\n\r\nb"},
        {"", {}, ""},
    };
    for (const Case& c : cases) {
        HeadlessControl memo(ChildControlKind::Memo);
        memo.setText(c.text);
        std::vector<std::string> lines;
        for (int i = 0; i < memo.lineCount(); ++i) lines.push_back(memo.line(i));
        EXPECT_EQ(lines, c.lines) << c.text;
        EXPECT_EQ(memo.text(), c.joined);
    }
}

TEST(HeadlessControls, SingleListsSelectTheirCurrentItemOnly) {
    // Both modes run the same steps: in single mode setCurrentItem(1) leaves only item 1 selected,
    // while in multi mode items 0 and 2 stay selected and item 1 is not added.
    for (bool multi : {false, true}) {
        HeadlessControl list(ChildControlKind::ListBox);
        list.setMultiSelect(multi);
        for (const char* item : {"a", "b", "c"}) list.addItem(item);
        list.setItemSelected(0, true);
        list.setItemSelected(2, true);
        list.setCurrentItem(1);
        EXPECT_EQ(list.itemSelected(0), multi);
        EXPECT_EQ(list.itemSelected(1), !multi);
        EXPECT_EQ(list.itemSelected(2), multi);
        // Index 3 is beyond the three items, so the current item becomes -1.
        list.setCurrentItem(3);
        EXPECT_EQ(list.currentItem(), -1);
        list.clearItems();
        EXPECT_EQ(list.itemCount(), 0);
        // After clearing, asking about an index that no longer exists gives false.
        EXPECT_FALSE(list.itemSelected(0));
    }
}

TEST(HeadlessControls, ClicksChangeStateBeforeTheEvent) {
    struct Case {
        ChildControlKind kind;
        bool initiallyChecked;
        bool checkedAfter;
        std::vector<std::string> events;
    };
    // A check box toggles on each click, and a radio button only turns on, so an already checked
    // radio fires click without change. A push button only clicks, and an edit fires nothing.
    const Case cases[] = {
        {ChildControlKind::CheckBox, false, true, {"change", "click"}},
        {ChildControlKind::CheckBox, true, false, {"change", "click"}},
        {ChildControlKind::RadioButton, false, true, {"change", "click"}},
        {ChildControlKind::RadioButton, true, true, {"click"}},
        {ChildControlKind::PushButton, false, false, {"click"}},
        {ChildControlKind::Edit, false, false, {}},
    };
    for (const Case& c : cases) {
        HeadlessControl control(c.kind);
        control.setChecked(c.initiallyChecked);
        std::vector<std::string> events;
        bool checkedAtClick = false;
        // The click handler records checked() at the moment it runs, which shows the state changed
        // before the click event fired.
        control.setEvents({.click = [&] { events.push_back("click"), checkedAtClick = control.checked(); },
                           .keyDown = {},
                           .change = [&] { events.push_back("change"); }});
        control.simulateClick();
        EXPECT_EQ(control.checked(), c.checkedAfter);
        EXPECT_EQ(events, c.events);
        // This is only checked where the click handler ran.
        if (!c.events.empty()) {
            EXPECT_EQ(checkedAtClick, c.checkedAfter);
        }
    }
}

TEST(HeadlessControls, KindsIgnoreWhatDoesNotApplyToThem) {
    HeadlessControl edit(ChildControlKind::Edit);
    // An edit ignores check, item and line setters.
    edit.setChecked(true);
    edit.addItem("x");
    edit.setLines({"a"});
    EXPECT_FALSE(edit.checked());
    EXPECT_EQ(edit.itemCount(), 0);
    EXPECT_EQ(edit.lineCount(), 0);
    edit.setMaxLength(3);
    // Typing past the maximum length is cut off, so a limit of 3 keeps "abc".
    edit.simulateTyping("abcdef");
    EXPECT_EQ(edit.text(), "abc");

    HeadlessControl combo(ChildControlKind::ComboBox);
    // A combo box refuses multi-select.
    combo.setMultiSelect(true);
    EXPECT_FALSE(combo.multiSelect());

    HeadlessControl box(ChildControlKind::ListBox);
    // A negative width becomes zero while the height is kept.
    box.setClientSize(-5, 30);
    EXPECT_EQ(box.bounds(), (Rect{0, 0, 0, 30}));
}

}  // namespace
}  // namespace tarnivel
