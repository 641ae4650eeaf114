#pragma once

#include <string>

namespace tarnivel {

// Writes the character a character reference names in the bytes of the page's encoding.
class TReferenceEncoder {
public:
    virtual ~TReferenceEncoder() = default;
    // Appends the character's bytes to `out`; false, appending nothing, when the encoding cannot
    // hold it (the reference then stays as written).
    virtual bool Append(char32_t codePoint, std::string& out) const = 0;
};

// Code points up to U+00FF as their single Latin-1 byte, which the engine reads as a Windows-1252
// character; nothing else. What references have always given in a code page 936 page.
class TLatin1References final : public TReferenceEncoder {
public:
    bool Append(char32_t codePoint, std::string& out) const override {
        if (codePoint > 0xFF) return false;
        out.push_back(static_cast<char>(codePoint));
        return true;
    }
};

}  // namespace tarnivel
