#pragma once

#include <algorithm>
#include <climits>
#include <cstddef>
#include <string_view>

#include "platform/canvas.h"
#include "text/code_page.h"
#include "text/page_encoding.h"

namespace tarnivel {

// Widths of page bytes from a font's advance tables, one walk for each encoding so that the
// loop holds no test of the encoding. The same walk serves every source of advances, so that
// advances known from any source give the same lines. `Advances` answers
//   int singleByteAdvance(unsigned char byte)       a byte's Windows-1252 character
//   int doubleByteAdvance(unsigned char, unsigned char)   a GBK pair
//   int characterAdvance(char32_t)                  any other character
namespace advance_walk {

template <class Advances>
inline int gbkAt(Advances& font, std::string_view bytes, std::size_t i, std::size_t& length) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (isLeadByte(b) && i + 1 < bytes.size()) {
        const auto t = static_cast<unsigned char>(bytes[i + 1]);
        if (isTrailByte(t)) {
            length = 2;
            return font.doubleByteAdvance(b, t);
        }
    }
    length = 1;
    return font.singleByteAdvance(b);
}

template <class Advances>
inline int utf8At(Advances& font, std::string_view bytes, std::size_t i, std::size_t& length) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x80) {
        length = 1;
        return font.singleByteAdvance(b);
    }
    const std::size_t n = utf8SequenceLength(bytes, i);
    if (n == 0) {  // a stray byte: its Windows-1252 character
        length = 1;
        return font.singleByteAdvance(b);
    }
    length = n;
    return font.characterAdvance(utf8CodePoint(bytes, i, n));
}

template <class Advances>
inline int westernAt(Advances& font, std::string_view bytes, std::size_t i, std::size_t& length) {
    length = 1;
    return font.singleByteAdvance(static_cast<unsigned char>(bytes[i]));
}

template <class Advances>
using Step = int (*)(Advances&, std::string_view, std::size_t, std::size_t&);

template <class Advances, Step<Advances> stepAt>
int extentWith(Advances& font, std::string_view bytes) {
    long long width = 0;
    std::size_t length = 1;
    for (std::size_t i = 0; i < bytes.size(); i += length) width += stepAt(font, bytes, i, length);
    return static_cast<int>(std::min<long long>(width, INT_MAX));
}

// `fitted` bytes fit; `width` is the extent of all of them when they all did.
inline Canvas::Fit fitOf(std::size_t fitted, std::size_t size, long long width) {
    return {static_cast<int>(std::min<std::size_t>(fitted, INT_MAX)),
            fitted == size ? static_cast<int>(std::min<long long>(width, INT_MAX)) : 0};
}

template <class Advances, Step<Advances> stepAt>
Canvas::Fit fitWith(Advances& font, std::string_view bytes, int maxWidth) {
    long long width = 0;
    std::size_t i = 0;
    std::size_t length = 1;
    while (i < bytes.size()) {
        width += stepAt(font, bytes, i, length);
        if (width > maxWidth) break;
        i += length;
    }
    return fitOf(i, bytes.size(), width);
}

}  // namespace advance_walk

// Sum of the advances of the bytes' characters in a page of `encoding`.
template <class Advances>
int textExtentOf(Advances& font, std::string_view bytes, PageEncoding encoding) {
    using namespace advance_walk;
    switch (encoding) {
        case PageEncoding::CodePage936: break;
        case PageEncoding::Utf8: return extentWith<Advances, &utf8At<Advances>>(font, bytes);
        case PageEncoding::Windows1252: return extentWith<Advances, &westernAt<Advances>>(font, bytes);
    }
    return extentWith<Advances, &gbkAt<Advances>>(font, bytes);
}

// Leading bytes whose extent is at most maxWidth, never splitting a character, and the extent
// of all the bytes when they all fit (Canvas::fitText).
template <class Advances>
Canvas::Fit fitTextOf(Advances& font, std::string_view bytes, int maxWidth, PageEncoding encoding) {
    using namespace advance_walk;
    switch (encoding) {
        case PageEncoding::CodePage936: break;
        case PageEncoding::Utf8: return fitWith<Advances, &utf8At<Advances>>(font, bytes, maxWidth);
        case PageEncoding::Windows1252: return fitWith<Advances, &westernAt<Advances>>(font, bytes, maxWidth);
    }
    return fitWith<Advances, &gbkAt<Advances>>(font, bytes, maxWidth);
}

}  // namespace tarnivel
