/*
 * Implements the two SELECT controls on one option store. The list box keeps the options as the
 * reader adds them, and the drop-down subclass reuses that store with a combo window. AddOption
 * builds Options and LongestOption. ResetControl copies the options into the window and restores
 * the initial selection. SizeControl and DrawForPrint work from the window and those counts.
 * Submission goes by window item index, giving "name=value" for chosen items and empty text for
 * the rest, so the form keeps asking until the index passes the last item.
 */
#include "html/document/forms/form_list_controls.h"

#include <algorithm>

#include "html/document/forms/form_print_picture.h"

namespace tarnivel {

namespace {
// This is the window's size when it is created, before SizeControl resizes it.
constexpr int InitialWidth = 120;
constexpr int InitialHeight = 20;
}  // namespace

// A 12-point "System" font, used to measure drop-down lists.
FontDescription ScreenDefaultFont() {
    FontDescription font;
    font.face = "System";
    font.sizePoints = 12;
    return font;
}

// ---- list boxes ----

TListBoxFormControlObj::TListBoxFormControlObj(TSectionList& document, ThtmlForm& form,
                                               const ControlAttributes& attributes)
    : TListBoxFormControlObj(document, form, attributes, ChildControlKind::ListBox) {}

// Both list kinds come through here, and windowKind chooses the window. MultiSelect is true only
// for a list-box window, so a drop-down stays single-choice even with MULTIPLE. A SIZE that is
// absent or below 1 leaves VisibleRows at -1 for SizeControl to settle.
TListBoxFormControlObj::TListBoxFormControlObj(TSectionList& document, ThtmlForm& form,
                                               const ControlAttributes& attributes, ChildControlKind windowKind)
    : TFormControlObj(document, form, attributes),
      // A size below one row would make a list without rows (or of negative height).
      VisibleRows(attributes.Size && *attributes.Size >= 1 ? *attributes.Size : -1),
      MultiSelect(windowKind == ChildControlKind::ListBox && attributes.Multiple) {
    // The window exists from construction on, so WindowControl() is usable in every later method.
    ChildControl& window = CreateWindow(windowKind, InitialWidth, InitialHeight);
    window.setFont(FixedControlFont());
    window.setMultiSelect(MultiSelect);
}

void TListBoxFormControlObj::AddOption(std::string_view text, std::optional<std::string> value, bool selected) {
    Options.push_back({std::string(text), {std::move(value), selected}});
    // Length is counted in characters and capped at 2^20 so the cast to int cannot overflow.
    // LongestOption starts at 3, so short options never make it smaller than 3.
    LongestOption = std::max(LongestOption, static_cast<int>(std::min<size_t>(text.size(), 1 << 20)));
}

std::string TListBoxFormControlObj::OptionSubmission(int index) const {
    if (index >= 0 && static_cast<size_t>(index) < Options.size()) {
        const Option& option = Options[static_cast<size_t>(index)];
        // VALUE wins over the option's text: an option "Red" with no VALUE submits "Name=Red".
        return Name + "=" + option.Obj.OptionValue.value_or(option.Text);
    }
    // An index outside Options falls back to the window's own item text.
    return Name + "=" + WindowControl()->itemText(index);
}

void TListBoxFormControlObj::ResetControl() {
    ChildControl& window = *WindowControl();
    // The window is refilled from the stored options, which undoes any change the user made.
    window.clearItems();
    for (const Option& option : Options) window.addItem(option.Text);
    const int count = static_cast<int>(Options.size());
    if (MultiSelect) {
        for (int i = 0; i < count; ++i) window.setItemSelected(i, Options[static_cast<size_t>(i)].Obj.Selected);
    } else {
        // In single choice, each later SELECTED option overrides the earlier ones, so the last one
        // ends up current.
        for (int i = 0; i < count; ++i)
            if (Options[static_cast<size_t>(i)].Obj.Selected) window.setCurrentItem(i);
    }
    // When no option was selected, the first item becomes current. An empty list stays with no
    // current item.
    if (window.currentItem() < 0 && count > 0) window.setCurrentItem(0);
    window.setTopItem(0);
}

bool TListBoxFormControlObj::GetSubmission(int index, std::string& text) {
    const ChildControl& window = *WindowControl();
    // Returning false ends the form's loop. Returning true with empty text marks an item that was
    // not chosen.
    if (index < 0 || index >= window.itemCount()) return false;
    const bool chosen = MultiSelect ? window.itemSelected(index) : window.currentItem() == index;
    text = chosen ? OptionSubmission(index) : std::string();
    return true;
}

void TListBoxFormControlObj::SizeControl(Canvas& canvas) {
    // Without SIZE, rows follow the option count clamped to 1..MaxDefaultRows: 3 options give 3
    // rows, 20 give 8, and 0 gives 1. Once set, this value is kept through later resizes.
    if (VisibleRows == -1)
        VisibleRows =
            std::max(1, std::min(MaxDefaultRows, static_cast<int>(std::min<size_t>(Options.size(), 1 << 20))));
    const Letter a = MeasureInWindowFont(canvas);
    // Width is letter width × longest option + 15, and height is letter height × rows. For
    // example, 7-pixel letters and a longest option of 10 give 85 pixels. The long long products
    // cannot overflow int before ResizeClient.
    ResizeClient(static_cast<long long>(a.width) * LongestOption + 15, static_cast<long long>(a.height) * VisibleRows);
}

void TListBoxFormControlObj::DrawForPrint(Canvas& canvas, int x, int y) {
    const ChildControl& window = *WindowControl();
    const int first = std::max(0, window.topItem());
    // Printing starts at the window's top item and shows at most VisibleRows rows. With top 5, 12
    // items and 8 rows, rows 5 through 11 are printed, 7 in all.
    const long long last =
        std::min<long long>(window.itemCount(), static_cast<long long>(first) + std::max(0, VisibleRows));
    DrawPrintedRows(canvas, x, y, static_cast<int>(std::max<long long>(0, last - first)),
                    [&](int i) { return window.itemText(first + i); });
}

// ---- drop-down lists ----

TComboFormControlObj::TComboFormControlObj(TSectionList& document, ThtmlForm& form, const ControlAttributes& attributes)
    : TListBoxFormControlObj(document, form, attributes, ChildControlKind::ComboBox) {}

void TComboFormControlObj::ResetControl() {
    ChildControl& window = *WindowControl();
    window.clearItems();
    // The current item starts at 0, so a list with no SELECTED option shows its first option. The
    // last SELECTED option wins, and an empty list gets -1.
    int current = Options.empty() ? -1 : 0;
    for (size_t i = 0; i < Options.size(); ++i) {
        window.addItem(Options[i].Text);
        if (Options[i].Obj.Selected) current = static_cast<int>(i);
    }
    window.setCurrentItem(current);
}

bool TComboFormControlObj::GetSubmission(int index, std::string& text) {
    const ChildControl& window = *WindowControl();
    if (index < 0 || index >= window.itemCount()) return false;
    // Only the current item gives a text.
    text = window.currentItem() == index ? OptionSubmission(index) : std::string();
    return true;
}

void TComboFormControlObj::SizeControl(Canvas& canvas) {
    // Width is measured in the screen default font rather than the window's font, plus 30. Height
    // is kept from the window's own bounds.
    canvas.selectFont(ScreenDefaultFont());
    const long long width = static_cast<long long>(canvas.textExtent("A")) * LongestOption + 30;
    ResizeClient(width, WindowControl()->bounds().height());
}

void TComboFormControlObj::DrawForPrint(Canvas& canvas, int x, int y) {
    const int width = Width();
    const int height = Height();
    DrawControlBox(canvas, x, y, width, height, true);
    const Letter a = MeasureInWindowFont(canvas);
    const ChildControl& window = *WindowControl();
    // With no current item, only the empty box is printed.
    if (window.currentItem() < 0) return;
    // The text starts 4 pixels in from the box's corner, clipped to the rectangle from (x+4, y+4)
    // to (x+width-8, y+height-8).
    DrawTextClipped(canvas, {x + 4, y + 4, x + width - 8, y + height - 8}, x + 4, y + 4, a.ascent,
                    window.itemText(window.currentItem()));
}

}  // namespace tarnivel
