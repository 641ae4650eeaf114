#include "html/viewer/widget/word_selection.h"

#include "html/document/section_list.h"

namespace tarnivel {
namespace {

bool IsWordByte(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A character of another section counts as a blank.
bool WordByteAt(TSectionList& document, int position, const TSectionBase* section) {
    char c = 0;
    TSectionBase* holder = nullptr;
    return document.CharAtPosition(position, c, holder) && holder == section && IsWordByte(c);
}

}  // namespace

WordRange WordAt(TSectionList& document, Canvas& canvas, int position, int caretY) {
    // The line holding the position starts at or above the caret of the line clicked; the line
    // after it starts below.
    int x = 0, lineTop = 0;
    if (!document.PointOfPosition(canvas, position, x, lineTop) || lineTop > caretY) return {};
    char c = 0;
    TSectionBase* section = nullptr;
    if (!document.CharAtPosition(position, c, section) || !IsWordByte(c)) return {};
    WordRange word{position, position + 1};
    while (WordByteAt(document, word.To, section)) ++word.To;
    while (word.From > 0 && WordByteAt(document, word.From - 1, section)) --word.From;
    return word;
}

}  // namespace tarnivel
