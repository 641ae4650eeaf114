#include "html/viewer/core/word_selection.h"

#include "html/document/model/section_list.h"
#include "text/page_encoding.h"
#include "text/word_characters.h"

namespace tarnivel {
namespace {

bool IsAsciiWordByte(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Whether the byte at `position` belongs to a word character of `section`; a character of
// another section counts as a blank.
bool WordByteAt(TSectionList& document, int position, const TSectionBase* section) {
    char c = 0;
    TSectionBase* holder = nullptr;
    if (!document.CharAtPosition(position, c, holder) || (section && holder != section)) return false;
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) return IsAsciiWordByte(c);
    switch (document.Encoding) {
        case PageEncoding::CodePage936: return false;
        case PageEncoding::Windows1252: return isWordCharacter(windows1252Character(b));
        case PageEncoding::Utf8: break;
    }
    // The sequence holding the byte starts at most three bytes back.
    for (int back = 0; back <= 3 && position - back >= 0; ++back) {
        char bytes[4] = {};
        int count = 0;
        while (count < 4 && document.CharAtPosition(position - back + count, bytes[count], holder) &&
               holder == section)
            ++count;
        if (count == 0) return false;
        const auto lead = static_cast<unsigned char>(bytes[0]);
        if ((lead & 0xC0) == 0x80 && back < 3) continue;  // a continuation byte: further back
        const DecodedCharacter d = decodeCharacter(std::string_view(bytes, static_cast<size_t>(count)), 0,
                                                   PageEncoding::Utf8);
        return d.length > back && isWordCharacter(d.codePoint);
    }
    return false;
}

}  // namespace

WordRange WordAt(TSectionList& document, Canvas& canvas, int position, int caretY) {
    // The line holding the position starts at or above the caret of the line clicked; the line
    // after it starts below.
    int x = 0, lineTop = 0;
    if (!document.PointOfPosition(canvas, position, x, lineTop) || lineTop > caretY) return {};
    char c = 0;
    TSectionBase* section = nullptr;
    if (!document.CharAtPosition(position, c, section) || !WordByteAt(document, position, section)) return {};
    WordRange word{position, position + 1};
    while (WordByteAt(document, word.To, section)) ++word.To;
    while (word.From > 0 && WordByteAt(document, word.From - 1, section)) --word.From;
    return word;
}

}  // namespace tarnivel
