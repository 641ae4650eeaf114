#include "app/conversion/output_encoding.h"

#include <cstring>

#include "text/text_encoder.h"

namespace tarnivel {

namespace {

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char c = a[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != b[i]) return false;
    }
    return true;
}

// The page's own encoding as an output.
OutputEncoding OwnOutput(PageEncoding page) {
    switch (page) {
        case PageEncoding::CodePage936: return OutputEncoding::Gbk;
        case PageEncoding::Utf8: return OutputEncoding::Utf8;
        case PageEncoding::Windows1252: break;
    }
    return OutputEncoding::PageOwn;
}

}  // namespace

std::optional<OutputEncoding> OutputEncodingNamed(std::string_view name) {
    if (sameIgnoringCase(name, "gb18030")) return OutputEncoding::Gb18030;
    if (sameIgnoringCase(name, "gbk")) return OutputEncoding::Gbk;
    if (sameIgnoringCase(name, "utf-8") || sameIgnoringCase(name, "utf8")) return OutputEncoding::Utf8;
    return std::nullopt;
}

OutputTranscoder::OutputTranscoder(PageEncoding page, OutputEncoding output)
    : page_(page), output_(output == OutputEncoding::PageOwn ? OwnOutput(page) : output) {
    // A Windows-1252 page keeps its bytes; so does a UTF-8 page written as UTF-8, though bytes
    // that are no UTF-8 are made valid characters.
    unchanged_ = output_ == OutputEncoding::PageOwn;
    keepPairs_ = page_ == PageEncoding::CodePage936 && output_ == OutputEncoding::Gbk;
}

std::size_t OutputTranscoder::CutCharacterLength(std::string_view bytes) const {
    if (bytes.empty()) return 0;
    if (page_ == PageEncoding::CodePage936) {
        // A lead byte at the end may pair with the next stretch's first byte; one that ends a
        // pair does not wait.
        std::size_t leads = 0;
        while (leads < bytes.size() && isLeadByte(static_cast<unsigned char>(bytes[bytes.size() - 1 - leads]))) ++leads;
        return leads % 2 == 1 ? 1 : 0;
    }
    if (page_ == PageEncoding::Utf8) {
        // The start of a sequence among the last three bytes whose end lies beyond.
        for (std::size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
            const auto b = static_cast<unsigned char>(bytes[bytes.size() - back]);
            if ((b & 0xC0) == 0x80) continue;
            const std::size_t need = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
            return need > back ? back : 0;
        }
    }
    return 0;
}

void OutputTranscoder::Convert(std::string_view bytes, std::string& out) {
    if (unchanged_) {
        out.append(bytes);
        return;
    }
    std::string joined;
    if (!waiting_.empty()) {
        // Rare: once a stretch at most.
        joined = std::move(waiting_);
        joined.append(bytes);
        bytes = joined;
    }
    const std::size_t cut = CutCharacterLength(bytes);
    std::string rest(bytes.substr(bytes.size() - cut));
    ConvertWhole(bytes.substr(0, bytes.size() - cut), out);
    waiting_ = std::move(rest);
}

void OutputTranscoder::Finish(std::string& out) {
    const std::string rest = std::move(waiting_);
    waiting_.clear();
    ConvertWhole(rest, out);
}

void OutputTranscoder::KeepPairs(std::string_view bytes, std::string& out) {
    // Only a non-breaking space changes; pairs and other bytes stay as the page has them, and
    // are copied a stretch at a time.
    const void* const first = std::memchr(bytes.data(), 0xA0, bytes.size());
    if (first == nullptr) {
        out.append(bytes);
        return;
    }
    // Pairs are followed from a point where a character surely starts: after a byte below
    // 0x40, which neither leads nor trails a pair.
    std::size_t i = static_cast<std::size_t>(static_cast<const char*>(first) - bytes.data());
    while (i > 0 && static_cast<unsigned char>(bytes[i - 1]) >= 0x40) --i;
    out.append(bytes.substr(0, i));
    std::size_t copied = i;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            i = asciiRunEnd(bytes, i + 1);
        } else if (startsDoubleByte(bytes, i)) {
            i += 2;
        } else if (b == 0xA0) {
            out.append(bytes.substr(copied, i - copied));
            out.push_back(' ');
            copied = ++i;
        } else {
            ++i;
        }
    }
    out.append(bytes.substr(copied));
}

void OutputTranscoder::ConvertWhole(std::string_view bytes, std::string& out) {
    if (keepPairs_) return KeepPairs(bytes, out);
    // ASCII, and valid UTF-8 written as UTF-8, stay as they are and are copied a stretch at a time.
    const bool keepsUtf8 = page_ == PageEncoding::Utf8 && output_ == OutputEncoding::Utf8;
    std::size_t copied = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            i = asciiRunEnd(bytes, i + 1);
            continue;
        }
        if (keepsUtf8) {
            if (const std::size_t n = utf8SequenceLength(bytes, i)) {
                i += n;
                continue;
            }
        }
        out.append(bytes.substr(copied, i - copied));
        const DecodedCharacter decoded = decodeCharacter(bytes, i, page_);
        const char32_t c = decoded.codePoint;
        i += decoded.length;
        copied = i;
        EncodedCharacter e;
        switch (output_) {
            case OutputEncoding::Utf8: e = encodeCharacter(c, PageEncoding::Utf8); break;
            case OutputEncoding::Gb18030: e = encodeGb18030(c); break;
            case OutputEncoding::Gbk:
                e = c == 0xA0 ? encodeCharacter(' ', PageEncoding::CodePage936)
                              : encodeCharacter(c, PageEncoding::CodePage936);
                break;
            case OutputEncoding::PageOwn: break;
        }
        if (e.empty()) {
            out.push_back('?');
            lost_ = true;
        } else {
            out.append(e.view());
        }
    }
    out.append(bytes.substr(copied));
}

}  // namespace tarnivel
