/*
 * Carries out the state of a windowless child control. Each setter keeps only what the control's
 * kind uses. A memo holds its text as lines, and a list holds items, a current index and selection
 * flags. The simulate calls change that state as user input would, then fire the change event
 * through changed().
 */
#include "platform/headless_controls.h"

#include <algorithm>

namespace tarnivel {

// A negative size counts as zero, and the left and top edges stay put.
void HeadlessControl::setClientSize(int width, int height) {
    bounds_.right = bounds_.left + std::max(0, width);
    bounds_.bottom = bounds_.top + std::max(0, height);
}

void HeadlessControl::setText(std::string_view text) {
    if (kind_ != ChildControlKind::Memo) {
        text_.assign(text);
        return;
    }
    // A memo's text is its lines joined by line ends; CR LF, LF and CR all end a line.
    lines_.clear();
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines_.push_back(std::move(line));
            line.clear();
            // A CR directly followed by LF is one line end, so the LF is skipped.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line.push_back(c);
        }
    }
    if (!line.empty()) lines_.push_back(std::move(line));
}

// Lines are joined by CR LF whatever line ends setText was given, so lines a and b read back as
// "a\r\nb".
std::string HeadlessControl::text() const {
    if (kind_ != ChildControlKind::Memo) return text_;
    std::string joined;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (i > 0) joined += "\r\n";
        joined += lines_[i];
    }
    return joined;
}

std::string HeadlessControl::displayedText() const {
    // One star per byte of text_, so a multi-byte character shows as several stars.
    if (kind_ == ChildControlKind::Password) return std::string(text_.size(), '*');
    return text();
}

void HeadlessControl::setLines(const std::vector<std::string>& lines) {
    if (kind_ == ChildControlKind::Memo) lines_ = lines;
}

int HeadlessControl::lineCount() const { return kind_ == ChildControlKind::Memo ? static_cast<int>(lines_.size()) : 0; }

std::string HeadlessControl::line(int index) const {
    if (index < 0 || index >= lineCount()) return {};
    return lines_[static_cast<size_t>(index)];
}

void HeadlessControl::setSelection(int start, int length) {
    selectionStart_ = std::max(0, start);
    selectionLength_ = std::max(0, length);
}

void HeadlessControl::setChecked(bool checked) {
    if (kind_ == ChildControlKind::CheckBox || kind_ == ChildControlKind::RadioButton) checked_ = checked;
}

void HeadlessControl::setMultiSelect(bool multiSelect) {
    if (kind_ == ChildControlKind::ListBox) multiSelect_ = multiSelect;
}

void HeadlessControl::clearItems() {
    items_.clear();
    selected_.clear();
    current_ = -1;
    top_ = 0;
}

void HeadlessControl::addItem(std::string_view text) {
    if (!isList()) return;
    items_.emplace_back(text);
    selected_.push_back(false);
}

std::string HeadlessControl::itemText(int index) const {
    if (index < 0 || index >= itemCount()) return {};
    return items_[static_cast<size_t>(index)];
}

void HeadlessControl::setCurrentItem(int index) {
    if (!isList()) return;
    // Any index out of range, including -1, leaves no current item.
    current_ = index >= 0 && index < itemCount() ? index : -1;
}

void HeadlessControl::setItemSelected(int index, bool selected) {
    // In a single-selection list the selection is the current item alone, so this call changes
    // nothing there.
    if (!multiSelect_ || index < 0 || index >= itemCount()) return;
    selected_[static_cast<size_t>(index)] = selected;
}

bool HeadlessControl::itemSelected(int index) const {
    if (index < 0 || index >= itemCount()) return false;
    return multiSelect_ ? selected_[static_cast<size_t>(index)] : index == current_;
}

void HeadlessControl::setTopItem(int index) {
    // Clamped to the items: with 5 items, 9 becomes 4; with none, it becomes 0.
    if (isList()) top_ = std::clamp(index, 0, std::max(0, itemCount() - 1));
}

void HeadlessControl::changed() const {
    if (events_.change) events_.change();
}

void HeadlessControl::simulateClick() {
    if (!isButtonLike()) return;
    // A check box flips either way, while a radio button only turns on. Clicking a checked radio
    // button or a push button fires only the click event.
    if (kind_ == ChildControlKind::CheckBox) {
        checked_ = !checked_;
        changed();
    } else if (kind_ == ChildControlKind::RadioButton && !checked_) {
        checked_ = true;
        changed();
    }
    if (events_.click) events_.click();
}

void HeadlessControl::simulateKey(int key) {
    if (events_.keyDown) events_.keyDown(key);
}

void HeadlessControl::simulateTyping(std::string_view bytes) {
    // Typing goes to the end of the last line; an empty memo first gets one empty line to hold it.
    if (kind_ == ChildControlKind::Memo) {
        if (lines_.empty()) lines_.emplace_back();
        lines_.back().append(bytes);
    } else if (kind_ == ChildControlKind::Edit || kind_ == ChildControlKind::Password) {
        // With no maximum, all bytes fit. With maximum 5 and 3 bytes held, typing "abcd" leaves
        // room 2, so only "ab" is appended.
        size_t room = bytes.size();
        if (maxLength_ > 0) room = text_.size() >= static_cast<size_t>(maxLength_) ? 0 : maxLength_ - text_.size();
        text_.append(bytes.substr(0, std::min(room, bytes.size())));
    } else {
        return;
    }
    changed();
}

void HeadlessControl::simulateChoose(int index) {
    if (!isList() || index < 0 || index >= itemCount()) return;
    // Choosing toggles the item only in a multi-selection list. In any list the item becomes
    // current, which alone makes it selected in a single-selection list.
    if (multiSelect_) selected_[static_cast<size_t>(index)] = !selected_[static_cast<size_t>(index)];
    current_ = index;
    changed();
}

}  // namespace tarnivel
