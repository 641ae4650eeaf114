// Feeds arbitrary bytes to the detection of a page's encoding and to the reading of characters in
// each encoding: nothing may crash, hang or read outside the input; detection and preparation
// must agree; a prepared UTF-16 page must be valid UTF-8; and every character read must come back
// as itself when written in the same encoding.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "html/reader/page_encoding_detection.h"
#include "text/page_encoding.h"
#include "text/text_encoder.h"

using namespace tarnivel;

namespace {

bool AllAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

void ReadCharacters(std::string_view bytes, PageEncoding encoding) {
    for (std::size_t i = 0; i < bytes.size();) {
        const DecodedCharacter read = decodeCharacter(bytes, i, encoding);
        if (read.length == 0 || read.length > bytes.size() - i) __builtin_trap();
        if (characterLength(bytes, i, encoding) != read.length) __builtin_trap();
        const EncodedCharacter written = encodeCharacter(read.codePoint, encoding);
        if (!written.empty()) {
            const DecodedCharacter again = decodeCharacter(written.view(), 0, encoding);
            if (again.codePoint != read.codePoint || again.length != written.length) __builtin_trap();
        }
        i += read.length;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const EncodingDetection found = DetectPageEncoding(bytes);
    const std::string_view label = MetaCharsetLabel(bytes);
    if (!label.empty() && (label.data() < bytes.data() || label.data() + label.size() > bytes.data() + bytes.size()))
        __builtin_trap();
    (void)EncodingOfLabel(label);

    std::string prepared(bytes);
    if (PreparePageBytes(prepared) != found.encoding) __builtin_trap();
    switch (found.mark) {
        case ByteOrderMark::None:
            if (prepared != bytes) __builtin_trap();
            break;
        case ByteOrderMark::Utf8:
            if (std::string_view(prepared) != bytes.substr(3)) __builtin_trap();
            break;
        case ByteOrderMark::Utf16LittleEndian:
        case ByteOrderMark::Utf16BigEndian:
            if (!AllAscii(prepared) && !isUtf8WithMultiByte(prepared)) __builtin_trap();
            break;
    }

    for (PageEncoding encoding : {PageEncoding::CodePage936, PageEncoding::Utf8, PageEncoding::Windows1252})
        ReadCharacters(bytes, encoding);
    return 0;
}
