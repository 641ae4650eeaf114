/*
 * Works out which encoding a page's bytes are in and turns UTF-16 pages into UTF-8.
 * DetectPageEncoding checks three things in order: a byte-order mark at the very start, then a
 * charset label that MetaCharsetLabel finds in a META tag and EncodingOfLabel maps through the
 * Labels table, then whether the bytes are UTF-8 beyond ASCII. The first one that decides wins;
 * with none, the defaults of EncodingDetection stand. PreparePageBytes runs the same detection,
 * then removes the mark or rewrites UTF-16 in place.
 */
#include "html/reader/page_encoding_detection.h"

#include <algorithm>
#include <array>

#include "text/text_encoder.h"

namespace tarnivel {

namespace {

// Folds only A to Z and leaves bytes at or above 0x80 unchanged, so every case-blind match in this
// file is ASCII-only.
constexpr char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

// True for the same length and the same bytes once ASCII case is folded, so "Content-Type" equals
// "content-type".
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

// Tries each start from `from` onward, left to right. The cost is the text length times the
// pattern length. A `from` past the last possible start finds nothing.
std::size_t findIgnoringCase(std::string_view text, std::string_view what, std::size_t from = 0) {
    if (what.size() > text.size()) return std::string_view::npos;
    for (std::size_t i = from; i + what.size() <= text.size(); ++i)
        if (equalsIgnoringCase(text.substr(i, what.size()), what)) return i;
    return std::string_view::npos;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// One entry of Labels: a lower-case label and the encoding it names. The page's label is
// case-folded when compared.
struct Label {
    std::string_view name;
    PageEncoding encoding;
};

// A page that says UTF-16 without a byte-order mark is in fact readable as ASCII-compatible
// bytes, so it is read as UTF-8.
constexpr std::array<Label, 33> Labels = {{
    {"gb2312", PageEncoding::CodePage936},       {"gbk", PageEncoding::CodePage936},
    {"gb18030", PageEncoding::CodePage936},      {"x-gbk", PageEncoding::CodePage936},
    {"cp936", PageEncoding::CodePage936},        {"ms936", PageEncoding::CodePage936},
    {"windows-936", PageEncoding::CodePage936},  {"euc-cn", PageEncoding::CodePage936},
    {"x-euc-cn", PageEncoding::CodePage936},     {"csgb2312", PageEncoding::CodePage936},
    {"gb_2312-80", PageEncoding::CodePage936},   {"chinese", PageEncoding::CodePage936},
    {"utf-8", PageEncoding::Utf8},               {"utf8", PageEncoding::Utf8},
    {"unicode-1-1-utf-8", PageEncoding::Utf8},   {"utf-16", PageEncoding::Utf8},
    {"utf-16le", PageEncoding::Utf8},            {"utf-16be", PageEncoding::Utf8},
    {"iso-8859-1", PageEncoding::Windows1252},   {"iso8859-1", PageEncoding::Windows1252},
    {"iso_8859-1", PageEncoding::Windows1252},   {"latin1", PageEncoding::Windows1252},
    {"l1", PageEncoding::Windows1252},           {"windows-1252", PageEncoding::Windows1252},
    {"cp1252", PageEncoding::Windows1252},       {"x-cp1252", PageEncoding::Windows1252},
    {"cp819", PageEncoding::Windows1252},        {"ibm819", PageEncoding::Windows1252},
    {"csisolatin1", PageEncoding::Windows1252},  {"iso-ir-100", PageEncoding::Windows1252},
    {"us-ascii", PageEncoding::Windows1252},     {"ascii", PageEncoding::Windows1252},
    {"ansi_x3.4-1968", PageEncoding::Windows1252},
}};

// The value of attribute `name` in a tag's text (after the tag name), unquoted; none without it.
std::optional<std::string_view> attributeValue(std::string_view tag, std::string_view name) {
    // Walks the tag as name[=value] pairs separated by blanks or slashes. A value is either quoted
    // or runs to the next blank. An attribute without '=' is present with an empty value. The
    // first attribute with the name wins.
    std::size_t i = 0;
    while (i < tag.size()) {
        while (i < tag.size() && (isBlank(tag[i]) || tag[i] == '/')) ++i;
        const std::size_t nameStart = i;
        while (i < tag.size() && !isBlank(tag[i]) && tag[i] != '=' && tag[i] != '/') ++i;
        const std::string_view attribute = tag.substr(nameStart, i - nameStart);
        while (i < tag.size() && isBlank(tag[i])) ++i;
        std::string_view value;
        if (i < tag.size() && tag[i] == '=') {
            ++i;
            while (i < tag.size() && isBlank(tag[i])) ++i;
            if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
                const char quote = tag[i++];
                // An unclosed quote takes the rest of the tag. Then i lands one past the end,
                // which ends the outer loop.
                const std::size_t end = std::min(tag.find(quote, i), tag.size());
                value = tag.substr(i, end - i);
                i = end + 1;
            } else {
                const std::size_t start = i;
                while (i < tag.size() && !isBlank(tag[i])) ++i;
                value = tag.substr(start, i - start);
            }
        }
        if (!attribute.empty() && equalsIgnoringCase(attribute, name)) return value;
        if (attribute.empty() && i == nameStart) ++i;  // a stray character
    }
    return std::nullopt;
}

// The label after "charset=" in a Content-Type value.
std::string_view charsetOfContentType(std::string_view content) {
    // For `text/html; charset="gb2312"`, the search lands on the word and 7 steps over it. Blanks
    // and the '=' are passed, an opening quote is skipped, and the label stops at a blank, ';' or
    // quote, giving gb2312. Without an '=' the result is empty.
    const std::size_t at = findIgnoringCase(content, "charset");
    if (at == std::string_view::npos) return {};
    std::size_t i = at + 7;
    while (i < content.size() && isBlank(content[i])) ++i;
    if (i >= content.size() || content[i] != '=') return {};
    ++i;
    while (i < content.size() && (isBlank(content[i]) || content[i] == '"' || content[i] == '\'')) ++i;
    const std::size_t start = i;
    while (i < content.size() && !isBlank(content[i]) && content[i] != ';' && content[i] != '"' && content[i] != '\'') ++i;
    return content.substr(start, i - start);
}

ByteOrderMark byteOrderMarkOf(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) return ByteOrderMark::Utf8;
    if (bytes.starts_with("\xFF\xFE")) return ByteOrderMark::Utf16LittleEndian;
    if (bytes.starts_with("\xFE\xFF")) return ByteOrderMark::Utf16BigEndian;
    return ByteOrderMark::None;
}

// Takes two bytes per unit in the given order. Reserving one and a half times the input covers the
// worst case: a lone unit is two bytes and becomes at most three, and a pair is four bytes and
// becomes four.
std::string utf16ToUtf8(std::string_view units, bool bigEndian) {
    std::string out;
    out.reserve(units.size() + units.size() / 2);
    auto unitAt = [&](std::size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(units[i]);
        const auto b = static_cast<unsigned char>(units[i + 1]);
        return bigEndian ? (a << 8 | b) : (b << 8 | a);
    };
    std::size_t i = 0;
    for (; i + 1 < units.size(); i += 2) {
        char32_t c = unitAt(i);
        // A high surrogate joins only a low one whose two bytes are both present. For example,
        // D83D then DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, and i then steps over
        // both units.
        if (c >= 0xD800 && c <= 0xDBFF && i + 3 < units.size()) {
            const char32_t low = unitAt(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        appendUtf8(out, c);  // an unpaired surrogate comes out as U+FFFD
    }
    // An odd byte left after the last whole unit becomes one U+FFFD.
    if (i < units.size()) appendUtf8(out, 0xFFFD);
    return out;
}

}  // namespace

std::optional<PageEncoding> EncodingOfLabel(std::string_view label) {
    // Surrounding blanks are dropped first. The table is then scanned in order, and the first
    // case-blind match decides.
    label = trimmed(label);
    for (const Label& known : Labels)
        if (equalsIgnoringCase(label, known.name)) return known.encoding;
    return std::nullopt;
}

std::string_view MetaCharsetLabel(std::string_view bytes) {
    // Only "<meta" starting within the first MetaScanLength bytes is searched for. The check after
    // the name and the tag's own text use the whole buffer.
    const std::string_view head = bytes.substr(0, MetaScanLength);
    for (std::size_t at = findIgnoringCase(head, "<meta"); at != std::string_view::npos;
         at = findIgnoringCase(head, "<meta", at + 5)) {
        const std::size_t start = at + 5;
        if (start < bytes.size() && !isBlank(bytes[start]) && bytes[start] != '/') continue;  // <METAL…
        // A tag that starts in the head is read to its end.
        const std::size_t end = std::min(bytes.find('>', start), bytes.size());
        const std::string_view tag = bytes.substr(start, end - start);
        // A CHARSET that is present but blank does not end the search: the same tag may still
        // declare one through HTTP-EQUIV, and later tags are tried.
        if (const auto charset = attributeValue(tag, "charset"); charset && !trimmed(*charset).empty())
            return trimmed(*charset);
        const auto equiv = attributeValue(tag, "http-equiv");
        const auto content = attributeValue(tag, "content");
        // Counts only a Content-Type HTTP-EQUIV, trimmed and compared case-blind. A content value
        // naming no charset moves on to the next META.
        if (equiv && content && equalsIgnoringCase(trimmed(*equiv), "content-type")) {
            const std::string_view label = charsetOfContentType(*content);
            if (!label.empty()) return label;
        }
    }
    return {};
}

EncodingDetection DetectPageEncoding(std::string_view bytes) {
    // Any mark settles the page as UTF-8, the UTF-16 marks included. The mark is returned so that
    // PreparePageBytes knows what to strip or convert.
    switch (const ByteOrderMark mark = byteOrderMarkOf(bytes)) {
        case ByteOrderMark::None: break;
        default: return {PageEncoding::Utf8, EncodingEvidence::ByteOrderMark, mark};
    }
    // An empty or unknown label counts as no declaration and falls through to the byte check.
    if (const auto declared = EncodingOfLabel(MetaCharsetLabel(bytes))) {
        if (*declared != PageEncoding::Utf8) return {*declared, EncodingEvidence::MetaCharset};
        // Believed only when the bytes bear it out: ASCII alone is valid UTF-8 too.
        if (isUtf8WithMultiByte(bytes) || std::all_of(bytes.begin(), bytes.end(), [](char c) {
                return static_cast<unsigned char>(c) < 0x80;
            }))
            return {PageEncoding::Utf8, EncodingEvidence::MetaCharset};
        // A UTF-8 declaration the bytes do not bear out gives the default result, skipping the
        // byte check below.
        return {};
    }
    if (isUtf8WithMultiByte(bytes)) return {PageEncoding::Utf8, EncodingEvidence::Utf8Bytes};
    return {};
}

PageEncoding PreparePageBytes(std::string& bytes) {
    const EncodingDetection found = DetectPageEncoding(bytes);
    switch (found.mark) {
        case ByteOrderMark::None: break;
        // The UTF-8 mark is three bytes long; the rest is kept as read.
        case ByteOrderMark::Utf8: bytes.erase(0, 3); break;
        case ByteOrderMark::Utf16LittleEndian:
        case ByteOrderMark::Utf16BigEndian:
            // Conversion starts after the two-byte mark, so the mark never reaches the output.
            bytes = utf16ToUtf8(std::string_view(bytes).substr(2), found.mark == ByteOrderMark::Utf16BigEndian);
            break;
    }
    return found.encoding;
}

}  // namespace tarnivel
