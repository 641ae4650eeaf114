/*
 * Holds clipboard text in memory and counts each setText call in writes, so tests see what was
 * copied and how often.
 */
#pragma once

#include "platform/clipboard.h"

namespace tarnivel::testing {

class MemoryClipboard : public Clipboard {
public:
    void setText(std::string_view bytes) override {
        text_.assign(bytes);
        ++writes;
    }
    std::string text() const override { return text_; }
    int writes = 0;

private:
    std::string text_;
};

}  // namespace tarnivel::testing
