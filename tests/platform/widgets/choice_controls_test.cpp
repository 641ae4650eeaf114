/*
 * Tests the check box, radio button, list box and combo box controls through the ChildControlTest
 * fixture. Each test creates a control with make, drives it either through its own setters or
 * through QTest mouse and key events on the underlying Qt widget, and then compares the control's
 * state with the events and keys the fixture recorded. Setters are expected to raise no events;
 * user actions raise "change" before "click".
 */
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "child_control_fixture.h"
#include "platform/qt/qt_check_controls.h"
#include "platform/qt/qt_list_controls.h"

namespace tarnivel::testing {
namespace {

// A radio button control sits its button on a panel (see the geometry test below), so clicks must
// reach the inner button; other controls are clicked on their own window.
QWidget* clickTarget(ChildControl& control) {
    if (auto* radio = dynamic_cast<QtRadioButtonControl*>(&control)) return radio->button();
    return dynamic_cast<QtChildControl&>(control).window();
}

TEST_F(ChildControlTest, ClicksChangeTheMarkBeforeTheClickEvent) {
    struct Case {
        ChildControlKind kind;
        bool initiallyChecked;
        bool checkedAfter;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {ChildControlKind::CheckBox, false, true, {"change", "click:on"}},
        {ChildControlKind::CheckBox, true, false, {"change", "click"}},
        {ChildControlKind::RadioButton, false, true, {"change", "click:on"}},
        // A radio button clicked again stays checked.
        {ChildControlKind::RadioButton, true, true, {"click:on"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.kind) << " " << c.initiallyChecked);
        events.clear();
        // Bounds are left, top, right, bottom: this gives a 13 x 14 control, and the click at (6,
        // 6) lands inside it.
        auto control = make(c.kind, {20, 20, 33, 34});
        control->setChecked(c.initiallyChecked);
        // Setting the mark from code raises no event; only the user's click does.
        EXPECT_TRUE(events.empty());
        QTest::mouseClick(clickTarget(*control), Qt::LeftButton, {}, QPoint(6, 6));
        EXPECT_EQ(control->checked(), c.checkedAfter);
        // The fixture reads checked() when "click" fires, so "click:on" shows the mark had already
        // changed by then.
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(ChildControlTest, RadioButtonSitsOnAPanelOfTheCellColour) {
    auto control = make(ChildControlKind::RadioButton, {40, 50, 53, 64});
    auto& radio = static_cast<QtRadioButtonControl&>(*control);
    // Bounds (40, 50)-(53, 64) become a 13 x 14 panel at (40, 50), and the button fills the panel
    // at its origin.
    EXPECT_EQ(radio.panel()->geometry(), QRect(40, 50, 13, 14));
    EXPECT_EQ(radio.button()->geometry(), QRect(0, 0, 13, 14));
    // Pixel (0, 13) is the panel's lower-left corner, where its background shows.
    auto cornerColour = [&] { return radio.panel()->grab().toImage().pixelColor(0, 13); };
    EXPECT_EQ(cornerColour(), QColor(192, 192, 192));  // the button face until a cell colours it
    control->setBackgroundColour(rgb(0, 128, 255) | PaletteRelative);
    control->repaint();
    EXPECT_EQ(cornerColour(), QColor(0, 128, 255));
    // Keys typed on it are the button's.
    QTest::keyClick(radio.button(), Qt::Key_PageUp);
    EXPECT_EQ(keys, std::vector<int>{KeyPageUp});
}

TEST_F(ChildControlTest, ListItemsCurrentAndSelection) {
    for (bool multi : {false, true}) {
        SCOPED_TRACE(multi);
        auto list = make(ChildControlKind::ListBox);
        list->setMultiSelect(multi);
        // The middle item is a GB2312 byte pair; it must come back as the same bytes and show in
        // Qt as its Unicode character.
        for (const char* item : {"a", "\xD6\xD0", "c"}) list->addItem(item);
        EXPECT_EQ(list->itemText(1), "\xD6\xD0");
        EXPECT_EQ(static_cast<QtListBoxControl&>(*list).list()->item(1)->text(), QString::fromUtf8("中"));
        list->setItemSelected(0, true);
        list->setItemSelected(2, true);
        // In single selection, making item 1 current selects it and drops 0 and 2; in multiple
        // selection it leaves 0 and 2 selected and does not select 1.
        list->setCurrentItem(1);
        EXPECT_EQ(list->currentItem(), 1);
        EXPECT_EQ(list->itemSelected(0), multi);
        EXPECT_EQ(list->itemSelected(1), !multi);
        EXPECT_EQ(list->itemSelected(2), multi);
        // An index past the last item leaves no current item, reported as -1.
        list->setCurrentItem(3);
        EXPECT_EQ(list->currentItem(), -1);
        list->clearItems();
        EXPECT_EQ(list->itemCount(), 0);
        // After clearing, queries on an index that is gone give false and an empty string.
        EXPECT_FALSE(list->itemSelected(0));
        EXPECT_EQ(list->itemText(0), "");
    }
    // None of the setter calls above raised an event.
    EXPECT_TRUE(events.empty());
}

TEST_F(ChildControlTest, MultiSelectListExtendsWithControlAndShiftClicks) {
    auto list = make(ChildControlKind::ListBox, {10, 10, 110, 110});
    list->setMultiSelect(true);
    for (const char* item : {"a", "b", "c", "d", "e"}) list->addItem(item);
    QListWidget* rows = static_cast<QtListBoxControl&>(*list).list();
    auto rowPoint = [&](int row) { return rows->visualItemRect(rows->item(row)).center(); };
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rowPoint(0));
    // Control-click adds row 2 without dropping row 0.
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, Qt::ControlModifier, rowPoint(2));
    EXPECT_TRUE(list->itemSelected(0));
    EXPECT_FALSE(list->itemSelected(1));
    EXPECT_TRUE(list->itemSelected(2));
    EXPECT_EQ(list->currentItem(), 2);
    // Shift-click extends from the current row 2 through row 4.
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, Qt::ShiftModifier, rowPoint(4));
    for (int i = 2; i <= 4; ++i) EXPECT_TRUE(list->itemSelected(i)) << i;
    EXPECT_FALSE(events.empty());  // the user's choices are changes
}

TEST_F(ChildControlTest, ListRowsAreOneFontHighAndClientSizeIsInsideTheFrame) {
    auto list = make(ChildControlKind::ListBox);
    FontDescription font;
    font.face = "Courier New";
    font.sizePoints = 10;
    list->setFont(font);
    for (int i = 0; i < 12; ++i) list->addItem("item " + std::to_string(i));
    QListWidget* rows = static_cast<QtListBoxControl&>(*list).list();
    const int rowHeight = QFontMetrics(rows->font()).height();
    // Client size is the viewport inside the frame: four rows of the font's height and 100 pixels
    // wide.
    list->setClientSize(100, rowHeight * 4);
    QCoreApplication::processEvents();
    EXPECT_EQ(rows->viewport()->height(), rowHeight * 4);
    // The bar the twelve items need does not narrow the rows.
    EXPECT_TRUE(rows->verticalScrollBar()->isVisible());
    EXPECT_EQ(rows->viewport()->width(), 100);
    EXPECT_EQ(rows->visualItemRect(rows->item(1)).top(), rowHeight);
    // Row 5 at the top is confirmed by the row found just under the viewport's top edge.
    list->setTopItem(5);
    EXPECT_EQ(list->topItem(), 5);
    EXPECT_EQ(rows->indexAt(QPoint(2, 1)).row(), 5);
    list->setTopItem(0);
    EXPECT_EQ(list->topItem(), 0);

    // Items that fit need no bar and get no room for one.
    auto few = make(ChildControlKind::ListBox, {10, 200, 50, 220});
    few->setFont(font);
    for (int i = 0; i < 3; ++i) few->addItem("x");
    few->setClientSize(100, rowHeight * 4);
    QCoreApplication::processEvents();
    // Both lists ask for a 100-pixel client width, so the list without a bar is narrower by
    // exactly the bar's width.
    EXPECT_EQ(few->bounds().width(), list->bounds().width() - rows->verticalScrollBar()->width());
}

TEST_F(ChildControlTest, ComboIsAListTheUserCannotTypeInto) {
    auto combo = make(ChildControlKind::ComboBox);
    QComboBox* box = static_cast<QtComboBoxControl&>(*combo).combo();
    EXPECT_FALSE(box->isEditable());
    for (const char* item : {"one", "two", "\xD6\xD0"}) combo->addItem(item);
    // Adding items alone chooses none of them.
    EXPECT_EQ(combo->currentItem(), -1);  // no current item until one is chosen
    combo->setCurrentItem(2);
    EXPECT_EQ(combo->currentItem(), 2);
    EXPECT_EQ(box->currentText(), QString::fromUtf8("中"));
    EXPECT_TRUE(combo->itemSelected(2));
    EXPECT_FALSE(combo->itemSelected(0));
    // Choosing an item from code raises no change event.
    EXPECT_TRUE(events.empty());
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Up);  // the user picks the item above
    EXPECT_EQ(combo->currentItem(), 1);
    // A choice made by the user raises one change, and the key is reported as well.
    EXPECT_EQ(events, std::vector<std::string>{"change"});
    EXPECT_EQ(keys, std::vector<int>{38});
    // An out-of-range index leaves no current item.
    combo->setCurrentItem(7);
    EXPECT_EQ(combo->currentItem(), -1);
}

}  // namespace
}  // namespace tarnivel::testing
