#pragma once

#include <string>
#include <string_view>

namespace tarnivel {

// The clipboard's plain 8-bit text item. The bytes are document bytes (code page 936); the
// platform interprets them only when it hands them to other programs.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void setText(std::string_view bytes) = 0;
    virtual std::string text() const = 0;
};

}  // namespace tarnivel
