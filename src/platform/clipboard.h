#pragma once

#include <string>
#include <string_view>

#include "text/page_encoding.h"

namespace tarnivel {

// The clipboard's plain 8-bit text item. The bytes are document bytes (code page 936 unless
// told otherwise); the platform interprets them only when it hands them to other programs.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void setText(std::string_view bytes) = 0;
    // Bytes of a page in `encoding`; a clipboard that only keeps bytes keeps them as they are.
    virtual void setPageText(std::string_view bytes, PageEncoding /*encoding*/) { setText(bytes); }
    virtual std::string text() const = 0;
};

}  // namespace tarnivel
