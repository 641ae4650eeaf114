/*
 * Checks the font and colour dialog on its own, without the browser: its lists, its preview
 * viewer, the two colour grids, the size box, the Reset button, and the colour-name conversions.
 * The fixture builds one TFontForm per test and reads the preview through the core of FontViewer.
 * The helpers click list rows and grid cells at their on-screen centres, so tests that rely on
 * that layout show the form and wait for it to be exposed. Values are set both through the form's
 * setters, as the browser does, and through the widgets, as a user does. Each path is checked
 * against the getters and the preview.
 */
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include "browser/dialogs/colour_grid.h"
#include "browser/dialogs/colour_names.h"
#include "browser/dialogs/font_form.h"
#include "html/viewer/widget/html_viewer.h"

namespace tarnivel::testing {
namespace {

class FontFormTest : public ::testing::Test {
protected:
    ViewerCore& preview() { return form.FontViewer()->core(); }
    // Returns the current row only if it is also selected, so a current but unselected row reads
    // as an empty string.
    QString selectedFont() const {
        const QListWidgetItem* item = form.FontListBox()->currentItem();
        return item && item->isSelected() ? item->text() : QString();
    }
    QString selectedBackground() const {
        const QListWidgetItem* item = form.BackListBox()->currentItem();
        return item && item->isSelected() ? item->text() : QString();
    }
    // Finds the row with exactly this text and scrolls it into view before clicking its rectangle,
    // since a row outside the viewport has no position to click. A missing row fails and returns
    // early.
    void clickItem(QListWidget* list, const QString& text) {
        const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << text.toStdString();
        list->scrollToItem(found.front());
        const QRect r = list->visualItemRect(found.front());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Clicks the middle of the rectangle the grid reports for that cell, so the click does not
    // depend on the grid's layout.
    void clickCell(TColorGrid* grid, int cell) {
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellRect(cell).center());
    }

    TFontForm form;
};

TEST_F(FontFormTest, OpensWithTheFixedPreviewAndTheStandardLists) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("编辑默认字体和颜色"));
    // The dialog opens at a fixed size.
    EXPECT_EQ(form.size(), QSize(307, 339));
    // The preview already holds a sample document, with images off, selection disabled, a vertical
    // scroll bar and a single border.
    EXPECT_FALSE(preview().Document().Sections.empty());
    EXPECT_FALSE(preview().ViewImages());
    EXPECT_TRUE(preview().NoSelect());
    EXPECT_EQ(preview().ScrollBars(), TScrollStyle::ssVertical);
    EXPECT_EQ(preview().BorderStyle(), THTMLBorderStyle::htSingle);
    // The list holds sixteen standard colours, from clBlack to clWhite; clWindow is not among them
    // until it is set.
    ASSERT_EQ(form.BackListBox()->count(), 16);
    EXPECT_EQ(form.BackListBox()->item(0)->text(), "clBlack");
    EXPECT_EQ(form.BackListBox()->item(15)->text(), "clWhite");
    // The size box starts at 12.
    EXPECT_EQ(form.FontSizeEdit()->value(), 12);
    // Sorted without regard to case, and the faces pages name are offered.
    QStringList fonts;
    for (int i = 0; i < form.FontListBox()->count(); ++i) fonts << form.FontListBox()->item(i)->text();
    QStringList sorted = fonts;
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    // The font list must equal a copy of itself sorted case-insensitively.
    EXPECT_EQ(fonts, sorted);
    EXPECT_TRUE(fonts.contains("Times New Roman"));
    EXPECT_TRUE(fonts.contains("System"));
}

TEST_F(FontFormTest, MissingFontSelectsSystemWhileThePreviewKeepsTheName) {
    // An unknown face leaves System selected, and fontName reports that selection, while the
    // preview is given the requested name unchanged.
    form.setFontName("No Such Font Anywhere");
    EXPECT_EQ(selectedFont(), "System");
    EXPECT_EQ(preview().DefFontName(), "No Such Font Anywhere");
    EXPECT_EQ(form.fontName(), "System");

    form.setFontName("Times New Roman");
    EXPECT_EQ(selectedFont(), "Times New Roman");
    EXPECT_EQ(preview().DefFontName(), "Times New Roman");
}

TEST_F(FontFormTest, WindowColourIsAddedAsClWindowAndSelected) {
    // clWindow is not a standard entry, so it is appended as row 16, making 17 rows, and selected.
    form.setBackground(clWindow);
    ASSERT_EQ(form.BackListBox()->count(), 17);
    EXPECT_EQ(form.BackListBox()->item(16)->text(), "clWindow");
    EXPECT_EQ(selectedBackground(), "clWindow");
    EXPECT_EQ(form.background(), clWindow);
    EXPECT_EQ(preview().DefBackground(), clWindow);

    // Known names are selected, not added again; others get their number.
    form.setBackground(clSilver);
    EXPECT_EQ(form.BackListBox()->count(), 17);
    EXPECT_EQ(selectedBackground(), "clSilver");
    // A colour without a name is listed by its number. rgb puts red in the low byte, so 0x12,
    // 0x34, 0x56 reads as $00563412.
    form.setBackground(rgb(0x12, 0x34, 0x56));
    EXPECT_EQ(selectedBackground(), "$00563412");
    EXPECT_EQ(form.background(), rgb(0x12, 0x34, 0x56));
    form.setBackground(clWindow);
    // That numeric entry was appended as the 18th row, and clWindow is found at its earlier row
    // instead of being added again.
    EXPECT_EQ(form.BackListBox()->count(), 18);
}

TEST_F(FontFormTest, ResetRestoresAllFiveValuesAndThePreview) {
    // The values set here, before the form is shown, are the ones Reset returns to.
    form.setFontName("Times New Roman");
    form.setFontColor(clBlack);
    form.setFontSize(14);
    form.setHotSpotColor(rgb(0, 0, 255));
    form.setBackground(clWindow);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    // Every control is then changed with mouse and keyboard: cell 9 of the font grid gives red,
    // cell 2 of the hot-spot grid gives green, the size is retyped as 20, and the background
    // becomes yellow.
    clickItem(form.FontListBox(), "Courier New");
    clickCell(form.FontColorGrid(), 9);       // red
    clickCell(form.HotSpotColorGrid(), 2);    // green
    // selectAll comes first, so typing replaces the 14 instead of adding to it.
    form.FontSizeEdit()->selectAll();
    QTest::keyClicks(form.FontSizeEdit(), "20");
    clickItem(form.BackListBox(), "clYellow");
    EXPECT_EQ(form.fontName(), "Courier New");
    EXPECT_EQ(preview().DefFontName(), "Courier New");
    EXPECT_EQ(form.fontColor(), rgb(255, 0, 0));
    EXPECT_EQ(form.FontColorGrid()->markedCell(), 9);
    EXPECT_EQ(form.hotSpotColor(), rgb(0, 128, 0));
    EXPECT_EQ(form.fontSize(), 20);
    EXPECT_EQ(preview().DefFontSize(), 20);
    EXPECT_EQ(form.background(), rgb(255, 255, 0));
    EXPECT_EQ(preview().DefBackground(), rgb(255, 255, 0));

    // Reset restores all five values in the form, the size box and the preview, and unmarks both
    // grids (-1).
    QTest::mouseClick(form.ResetButton(), Qt::LeftButton);
    EXPECT_EQ(form.fontName(), "Times New Roman");
    EXPECT_EQ(form.fontColor(), clBlack);
    EXPECT_EQ(form.fontSize(), 14);
    EXPECT_EQ(form.FontSizeEdit()->value(), 14);
    EXPECT_EQ(form.hotSpotColor(), rgb(0, 0, 255));
    EXPECT_EQ(form.background(), clWindow);
    EXPECT_EQ(preview().DefFontName(), "Times New Roman");
    EXPECT_EQ(preview().DefFontColor(), clBlack);
    EXPECT_EQ(preview().DefFontSize(), 14);
    EXPECT_EQ(preview().DefHotSpotColor(), rgb(0, 0, 255));
    EXPECT_EQ(preview().DefBackground(), clWindow);
    EXPECT_EQ(form.FontColorGrid()->markedCell(), -1);
    EXPECT_EQ(form.HotSpotColorGrid()->markedCell(), -1);
}

TEST_F(FontFormTest, SizeStaysWithinSixToTwentyFour) {
    QSpinBox* size = form.FontSizeEdit();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Typing 30 and pressing Enter must not get past the maximum of 24.
    size->setFocus();
    size->selectAll();
    QTest::keyClicks(size, "30");
    QTest::keyClick(size, Qt::Key_Enter);
    EXPECT_LE(size->value(), 24);
    EXPECT_LE(form.fontSize(), 24);

    form.setFontSize(24);
    // The arrow keys stop at both ends: Up at 24 and Down at 6 leave the value unchanged, and the
    // preview follows.
    QTest::keyClick(size, Qt::Key_Up);
    EXPECT_EQ(form.fontSize(), 24);
    form.setFontSize(6);
    QTest::keyClick(size, Qt::Key_Down);
    EXPECT_EQ(form.fontSize(), 6);
    EXPECT_EQ(preview().DefFontSize(), 6);

    // The setter clamps too: 3 becomes 6, 40 becomes 24, and the spin box shows the clamped value.
    form.setFontSize(3);
    EXPECT_EQ(form.fontSize(), 6);
    form.setFontSize(40);
    EXPECT_EQ(form.fontSize(), 24);
    EXPECT_EQ(size->value(), 24);
}

TEST_F(FontFormTest, SettingColoursFromOutsideUnmarksTheGrids) {
    // Cell 4 gives rgb(0, 0, 128) and stays marked. A colour set from code, even a system colour,
    // clears the mark.
    clickCell(form.FontColorGrid(), 4);
    EXPECT_EQ(form.FontColorGrid()->markedCell(), 4);
    EXPECT_EQ(form.fontColor(), rgb(0, 0, 128));
    form.setFontColor(clBtnText);
    EXPECT_EQ(form.FontColorGrid()->markedCell(), -1);
    EXPECT_EQ(form.fontColor(), clBtnText);
}

TEST(ColourNamesTest, NamesNumbersAndBack) {
    // Standard and system colours map to their cl names. Any other colour becomes $ plus eight hex
    // digits, keeping flag bits in the top byte, as the PaletteRelative case shows.
    EXPECT_EQ(ColourToName(rgb(255, 0, 0)), "clRed");
    EXPECT_EQ(ColourToName(clWindow), "clWindow");
    EXPECT_EQ(ColourToName(clBtnFace), "clBtnFace");
    EXPECT_EQ(ColourToName(0x00ABCDEF), "$00ABCDEF");
    EXPECT_EQ(ColourToName(PaletteRelative | 0xFF), "$020000FF");
    // Parsing accepts names in any case, $ followed by hex, and plain decimal. An unknown word, a
    // bare $ and empty text give nullopt.
    EXPECT_EQ(NameToColour("clwindow"), clWindow);
    EXPECT_EQ(NameToColour("$00ABCDEF"), 0x00ABCDEFu);
    EXPECT_EQ(NameToColour("255"), 255u);
    EXPECT_EQ(NameToColour("no colour"), std::nullopt);
    EXPECT_EQ(NameToColour("$"), std::nullopt);
    EXPECT_EQ(NameToColour(""), std::nullopt);
    // Every standard colour must survive the round trip through its name.
    for (const NamedColour& c : StandardColours) EXPECT_EQ(NameToColour(ColourToName(c.colour)), c.colour);
}

}  // namespace
}  // namespace tarnivel::testing
