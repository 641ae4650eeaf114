#pragma once

#include <string>
#include <string_view>

#include "platform/clipboard.h"

namespace tarnivel {

// The system clipboard's plain text. Bytes go out decoded from code page 936; what comes back
// is encoded to it again, except that text this program placed and nobody replaced since comes
// back as the very bytes it was given (bytes that are not valid GBK survive the trip).
class QtClipboard : public Clipboard {
public:
    void setText(std::string_view bytes) override { setPageText(bytes, PageEncoding::CodePage936); }
    void setPageText(std::string_view bytes, PageEncoding encoding) override;
    std::string text() const override;
};

}  // namespace tarnivel
