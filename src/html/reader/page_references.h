#pragma once

#include <string>

#include "html/reader/scanner/reference_encoder.h"
#include "text/page_encoding.h"
#include "text/text_encoder.h"

namespace tarnivel {

// Character references written in the bytes of the page's own encoding. A non-breaking space is
// the encoding's own (the byte 0xA0 in a code page 936 page, which layout never breaks at).
class TPageReferences final : public TReferenceEncoder {
public:
    explicit TPageReferences(PageEncoding encoding) : encoding_(encoding) {}

    bool Append(char32_t codePoint, std::string& out) const override {
        if (codePoint == 0xA0) {
            out.append(nonBreakingSpace(encoding_));
            return true;
        }
        const EncodedCharacter e = encodeCharacter(codePoint, encoding_);
        if (e.empty()) return false;
        out.append(e.view());
        return true;
    }

private:
    PageEncoding encoding_;
};

}  // namespace tarnivel
