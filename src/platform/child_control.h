#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/colour.h"
#include "platform/font.h"
#include "platform/geometry.h"
#include "text/page_encoding.h"

namespace tarnivel {

// The kinds of child window that stand for HTML form controls over a viewer's drawing surface.
enum class ChildControlKind : std::uint8_t {
    Edit,      // one-line edit box
    Password,  // one-line edit box that shows "*" for every character
    Memo,      // multi-line edit with both scroll bars
    CheckBox,
    RadioButton,  // a radio button on a small panel of its own
    PushButton,
    ListBox,   // multi-selection (with extended selection) when asked
    ComboBox,  // drop-down list without typing
};

// Key codes the controls report, as the viewer's window knows them.
constexpr int KeyEnter = 13;
constexpr int KeyPageUp = 33;
constexpr int KeyPageDown = 34;
constexpr int KeyEnd = 35;
constexpr int KeyHome = 36;

// What a child window tells the control object it belongs to.
struct ChildControlEvents {
    // Buttons, check boxes and radio buttons, after the window has changed its own state.
    std::function<void()> click;
    // Every key pressed in the window, before the window handles it.
    std::function<void(int key)> keyDown;
    // The user changed the text, the check mark or the current item.
    std::function<void()> change;
};

// One platform child window. Texts are document bytes in the encoding of the page the control
// was made for, both ways: what the user types comes back in that encoding. Operations that do not
// apply to a kind are ignored by it and its queries answer empty values.
class ChildControl {
public:
    virtual ~ChildControl() = default;

    virtual ChildControlKind kind() const = 0;

    // ---- window ----
    // Position and size of the whole window in the drawing surface's pixels.
    virtual void setBounds(const Rect& bounds) = 0;
    virtual Rect bounds() const = 0;
    // Sizes the window so that its inside is width x height; the window adds its own frame.
    virtual void setClientSize(int width, int height) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual bool isVisible() const = 0;
    virtual void setFont(const FontDescription& font) = 0;
    virtual FontDescription font() const = 0;
    // The radio button's panel takes the colour of the table cell it stands in.
    virtual void setBackgroundColour(TColor colour) = 0;
    virtual void repaint() = 0;
    virtual void setEvents(ChildControlEvents events) = 0;

    // ---- text: edit boxes, button captions ----
    virtual void setText(std::string_view text) = 0;
    virtual std::string text() const = 0;
    // Longest text the user may type; 0 for no limit.
    virtual void setMaxLength(int length) = 0;

    // ---- multi-line edit ----
    virtual void setLines(const std::vector<std::string>& lines) = 0;
    virtual int lineCount() const = 0;
    virtual std::string line(int index) const = 0;
    // Caret at `start` with `length` bytes selected after it.
    virtual void setSelection(int start, int length) = 0;

    // ---- check box, radio button ----
    virtual void setChecked(bool checked) = 0;
    virtual bool checked() const = 0;

    // ---- list box, combo box ----
    virtual void setMultiSelect(bool multiSelect) = 0;
    virtual void clearItems() = 0;
    virtual void addItem(std::string_view text) = 0;
    virtual int itemCount() const = 0;
    virtual std::string itemText(int index) const = 0;
    // The current item: in a single-selection list the selected one. -1 for none.
    virtual void setCurrentItem(int index) = 0;
    virtual int currentItem() const = 0;
    // Selection of one item of a multi-selection list box.
    virtual void setItemSelected(int index, bool selected) = 0;
    virtual bool itemSelected(int index) const = 0;
    // The first visible item of a list box.
    virtual void setTopItem(int index) = 0;
    virtual int topItem() const = 0;
};

// The drawing surface of one viewer, as the form controls of its document see it.
class ChildControlHost {
public:
    virtual ~ChildControlHost() = default;
    // A new hidden window of that kind on the surface, for a page in `encoding`.
    virtual std::unique_ptr<ChildControl> createControl(ChildControlKind kind, PageEncoding encoding) = 0;
    // Delivers a key to the viewer's own window after the current event, so paging keys typed
    // in a control still scroll the document.
    virtual void postKeyToViewer(int key) = 0;
};

}  // namespace tarnivel
