#pragma once

namespace tarnivel {

class Canvas;
class TSectionList;

struct WordRange {
    int From = 0;
    int To = 0;  // just after the word
    bool Empty() const { return From >= To; }
};

// The run of letters and digits around `position`, within its own text section (ASCII ones, and
// in UTF-8 and Windows-1252 pages those of Western scripts too); nothing when the character
// there is anything else (Chinese text included) or when the position is not
// on the line whose caret stands at `caretY` (a click past the end of a line).
WordRange WordAt(TSectionList& document, Canvas& canvas, int position, int caretY);

}  // namespace tarnivel
