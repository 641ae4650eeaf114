#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "text/page_encoding.h"

namespace tarnivel {

// What decided a page's encoding, strongest first.
enum class EncodingEvidence {
    ByteOrderMark,
    MetaCharset,  // a META tag's charset in the first MetaScanLength bytes
    Utf8Bytes,    // valid UTF-8 with at least one character beyond ASCII
    Default,      // none of the above: code page 936, as pages of old
};

enum class ByteOrderMark { None, Utf8, Utf16LittleEndian, Utf16BigEndian };

struct EncodingDetection {
    PageEncoding encoding = PageEncoding::CodePage936;
    EncodingEvidence evidence = EncodingEvidence::Default;
    ByteOrderMark mark = ByteOrderMark::None;
};

constexpr std::size_t MetaScanLength = 1024;

// The encoding of a page's bytes. A UTF-16 page is reported as UTF-8, which is what it is read
// as once PreparePageBytes has converted it. A META that declares UTF-8 over bytes that are not
// valid UTF-8 (a page re-encoded without its META being updated) is not believed; neither is a
// label this system does not know. Reads every byte at most twice; never fails.
EncodingDetection DetectPageEncoding(std::string_view bytes);

// The encoding a charset label names (case and surrounding blanks ignored); none for a label
// this system does not know.
std::optional<PageEncoding> EncodingOfLabel(std::string_view label);

// The charset label of the first META tag in `bytes` that declares one, `<META CHARSET=…>` or
// `<META HTTP-EQUIV="Content-Type" CONTENT="…; charset=…">`; empty without one.
std::string_view MetaCharsetLabel(std::string_view bytes);

// Detects the encoding of `bytes` and makes them ready for the reader: the byte-order mark is
// left out and UTF-16 becomes UTF-8 (unpaired surrogates and an odd last byte as U+FFFD).
PageEncoding PreparePageBytes(std::string& bytes);

}  // namespace tarnivel
