#pragma once

#include <string>
#include <vector>

#include "platform/child_control.h"

namespace tarnivel {

// A child control without a window: it keeps all of its state, so documents can be laid out,
// reset and submitted with no display (the conversion and the tests). The window has no frame:
// its size is its client size. The simulate calls act as a user would.
class HeadlessControl : public ChildControl {
public:
    explicit HeadlessControl(ChildControlKind kind) : kind_(kind) {}

    ChildControlKind kind() const override { return kind_; }

    void setBounds(const Rect& bounds) override { bounds_ = bounds; }
    Rect bounds() const override { return bounds_; }
    void setClientSize(int width, int height) override;
    void show() override { visible_ = true; }
    void hide() override { visible_ = false; }
    bool isVisible() const override { return visible_; }
    void setFont(const FontDescription& font) override { font_ = font; }
    FontDescription font() const override { return font_; }
    void setBackgroundColour(TColor colour) override { background_ = colour; }
    TColor backgroundColour() const { return background_; }
    void repaint() override { ++repaints_; }
    int repaints() const { return repaints_; }
    void setEvents(ChildControlEvents events) override { events_ = std::move(events); }

    void setText(std::string_view text) override;
    std::string text() const override;
    void setMaxLength(int length) override { maxLength_ = length > 0 ? length : 0; }
    int maxLength() const { return maxLength_; }
    // What the window shows: "*" for every byte of a password.
    std::string displayedText() const;

    void setLines(const std::vector<std::string>& lines) override;
    int lineCount() const override;
    std::string line(int index) const override;
    void setSelection(int start, int length) override;
    int selectionStart() const { return selectionStart_; }
    int selectionLength() const { return selectionLength_; }

    void setChecked(bool checked) override;
    bool checked() const override { return checked_; }

    void setMultiSelect(bool multiSelect) override;
    bool multiSelect() const { return multiSelect_; }
    void clearItems() override;
    void addItem(std::string_view text) override;
    int itemCount() const override { return static_cast<int>(items_.size()); }
    std::string itemText(int index) const override;
    void setCurrentItem(int index) override;
    int currentItem() const override { return current_; }
    void setItemSelected(int index, bool selected) override;
    bool itemSelected(int index) const override;
    void setTopItem(int index) override;
    int topItem() const override { return top_; }

    // ---- as a user would ----
    // A mouse click: a check box toggles, a radio button becomes checked; then the click event.
    void simulateClick();
    // A key press: the key event only (the window's own handling of keys is not modelled).
    void simulateKey(int key);
    // Typing at the end of an edit's text, within its maximum length.
    void simulateTyping(std::string_view bytes);
    // Choosing an item of a list (toggling it in a multi-selection list).
    void simulateChoose(int index);

private:
    bool isList() const { return kind_ == ChildControlKind::ListBox || kind_ == ChildControlKind::ComboBox; }
    bool isButtonLike() const {
        return kind_ == ChildControlKind::CheckBox || kind_ == ChildControlKind::RadioButton ||
               kind_ == ChildControlKind::PushButton;
    }
    void changed() const;

    ChildControlKind kind_;
    Rect bounds_{};
    bool visible_ = false;
    FontDescription font_{};
    TColor background_ = clBtnFace;
    int repaints_ = 0;
    ChildControlEvents events_;

    std::string text_;  // edits and buttons
    int maxLength_ = 0;
    std::vector<std::string> lines_;  // memo
    int selectionStart_ = 0;
    int selectionLength_ = 0;
    bool checked_ = false;

    bool multiSelect_ = false;
    std::vector<std::string> items_;
    std::vector<bool> selected_;  // multi-selection lists
    int current_ = -1;
    int top_ = 0;
};

// Makes headless controls and records the keys handed to the viewer.
class HeadlessControlHost : public ChildControlHost {
public:
    std::unique_ptr<ChildControl> createControl(ChildControlKind kind, PageEncoding /*encoding*/) override {
        ++created;
        return std::make_unique<HeadlessControl>(kind);
    }
    void postKeyToViewer(int key) override { postedKeys.push_back(key); }

    int created = 0;
    std::vector<int> postedKeys;
};

}  // namespace tarnivel
