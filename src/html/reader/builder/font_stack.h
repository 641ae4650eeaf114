#pragma once

#include <vector>

#include "html/document/text/my_font.h"

namespace tarnivel {

// The reader's nest of fonts: the base font at the bottom, the font for new text on top. It
// holds at most 25 fonts and never gives up the base font, so unbalanced markup can neither
// grow it without bound nor empty it.
class TFontStack {
public:
    static constexpr int Capacity = 25;

    explicit TFontStack(const TMyFont& base) {
        fonts_.reserve(Capacity);
        fonts_.push_back(base);
    }

    int Count() const { return static_cast<int>(fonts_.size()); }
    bool Full() const { return Count() >= Capacity; }
    TMyFont& Top() { return fonts_.back(); }
    const TMyFont& Top() const { return fonts_.back(); }
    const TMyFont& Base() const { return fonts_.front(); }

    // Puts a copy of the top font on top; false, changing nothing, when the stack is full.
    bool Push() {
        if (Full()) return false;
        fonts_.push_back(fonts_.back());
        return true;
    }
    // Drops the top font unless it is the base font.
    void Pop() {
        if (fonts_.size() > 1) fonts_.pop_back();
    }
    // Drops fonts down to `count` (at least the base font stays): a block that ends restores
    // the depth it began with.
    void TruncateTo(int count) {
        while (Count() > count && Count() > 1) fonts_.pop_back();
    }

private:
    std::vector<TMyFont> fonts_;
};

}  // namespace tarnivel
