#include "html/reader/scanner/scanner.h"

#include <algorithm>

#include "html/reader/scanner/plain_text_run.h"
#include "html/reader/scanner/reader_errors.h"
#include "html/reader/scanner/value_text.h"

namespace tarnivel {
namespace {

constexpr unsigned char CR = 0x0D;
constexpr unsigned char LF = 0x0A;
constexpr unsigned char TAB = 0x09;

// Bytes a text run may hold without a look further: CR and everything from the space up,
// except & and <. A '<' is text too where it starts no tag.
constexpr bool IsTextByte(unsigned char c) { return c == CR || (c >= 0x20 && c != '&' && c != '<'); }

}  // namespace

TScanner::TScanner(std::unique_ptr<TInputSource> source) : source_(std::move(source)) { SetReferenceEncoder(nullptr); }

void TScanner::ReadFoldedChar() {
    unsigned char c;
    if (hasPushedBack_) {
        c = pushedBack_;
        hasPushedBack_ = false;
    } else {
        c = source_->ReadRawByte();
    }
    if (c == LF || c == CR) {
        TakeRawByteIf(c == LF ? CR : LF);
        c = CR;
    } else if (c == TAB) {
        c = ' ';
    }
    SetCurrent(c);
    // The error is raised when the next token is asked for, so that the token being read when
    // the comment ran into the end (text before the comment, say) still reaches the document.
    if (c == EndOfInputByte && CommentOpen) openCommentAtEnd_ = true;
}

bool TScanner::TakeRawByteIf(unsigned char wanted) {
    // A look into the window spares holding the byte back, which would keep the next reads off
    // the fast path.
    const unsigned char* const next = source_->WindowNext();
    if (next != source_->WindowEnd()) {
        if (*next != wanted) return false;
        source_->SkipTo(next + 1);
        return true;
    }
    const unsigned char following = source_->ReadRawByte();
    if (following == wanted) return true;
    pushedBack_ = following;
    hasPushedBack_ = true;
    return false;
}

void TScanner::NextCharSlowly() {
    // The bytes that miss the fast path are mostly a '<' before a tag and line ends. With the
    // byte after them in the window they need no folding machinery: a '<' opens a comment only
    // before '!', a line end swallows the other line-end byte after it.
    const unsigned char* const next = source_->WindowNext();
    if (!hasPushedBack_ && source_->WindowEnd() - next >= 2) {
        const unsigned char c = next[0];
        const unsigned char after = next[1];
        int taken = 0;  // bytes the character takes from the window; 0: left to the loop below
        unsigned char current = c;
        if (c == '<') {
            taken = after != '!' || ScriptMode ? 1 : 0;
        } else if (c == LF || c == CR) {
            taken = after == (c == LF ? CR : LF) ? 2 : 1;
            current = CR;
        } else if (c == TAB) {
            taken = 1;
            current = ' ';
        }
        if (taken > 0) {
            source_->SkipTo(next + taken);
            CommentOpen = false;
            SetCurrent(current);
            return;
        }
    }
    for (;;) {
        CommentOpen = false;
        ReadFoldedChar();
        if (CurUpChar != '<' || ScriptMode) return;
        if (!TakeRawByteIf('!')) return;
        CommentOpen = true;
        ReadFoldedChar();
        if (CurChar == '-') {
            ReadFoldedChar();
            if (CurChar == '-') {
                SkipDashComment();
                continue;
            }
        }
        SkipDeclaration();
    }
}

void TScanner::SkipDeclaration() {
    while (CurUpChar != '>' && !AtEnd()) ReadFoldedChar();
}

void TScanner::SkipDashComment() {
    ReadFoldedChar();
    while (!AtEnd()) {
        while (CurChar != '-' && !AtEnd()) ReadFoldedChar();
        if (AtEnd()) return;
        ReadFoldedChar();
        if (CurChar != '-') continue;
        while (CurChar == '-') ReadFoldedChar();
        while (CurChar == ' ' || CurChar == CR) ReadFoldedChar();
        if (CurChar == '>') return;
    }
}

void TScanner::SkipBlanksSlowly() {
    while (CurChar == ' ' || CurChar == TAB || CurChar == CR) {
        // A third of a typical page is indentation. Spaces in the window would each become the
        // current character and be skipped in turn: they are passed over at once, and the byte
        // after them is read as ever (a TAB or line end folds, "<!" opens a comment).
        TakeRunAfterCurrent(EndOfSpaces);
        NextChar();
    }
}

void TScanner::NextSymbol() {
    TokenText.Clear();
    if (CurChar == EndOfInputByte) {
        if (openCommentAtEnd_) throw EParseError(OpenCommentMessage);
        CurSymbol = hsEndOfInput;
    } else if (CurChar == '<' && StartsTag()) {
        ReadTag();
    } else if (CurChar == '&') {
        ReadEntity();
    } else if (!ReadTextRun()) {
        CurSymbol = hsOtherChar;
        TokenText.Append(static_cast<char>(CurChar));
        NextChar();
    }
}

bool TScanner::ReadTextRun() {
    TokenText.Clear();
    while (TokenText.Size() < TextRunLimit && (IsTextByte(CurChar) || (CurChar == '<' && !StartsTag()))) {
        if (!PreMode && (CurChar == ' ' || CurChar == CR)) {
            TokenText.Append(' ');
            SkipBlanks();
        } else {
            TokenText.Append(static_cast<char>(CurChar));
            CopyOrdinaryBytes();
            NextChar();
        }
    }
    if (TokenText.Empty()) return false;
    CurSymbol = hsText;
    return true;
}

void TScanner::CopyOrdinaryBytes() {
    // A held-back byte comes before the window's bytes.
    if (hasPushedBack_) return;
    const unsigned char* const begin = source_->WindowNext();
    const unsigned char* const end = source_->WindowEnd();
    const unsigned char* const limit = begin + std::min<std::size_t>(TextRunLimit - TokenText.Size(), end - begin);
    const std::size_t taken = PlainTextRun(begin, limit, end, PreMode);
    TokenText.Append(std::string_view(reinterpret_cast<const char*>(begin), taken));
    source_->SkipTo(begin + taken);
}

void TScanner::TakePreformattedRun(std::string& out) {
    out.push_back(static_cast<char>(CurChar));
    out.append(TakeRunAfterCurrent([](const unsigned char* next, const unsigned char* end) {
        return EndOfBytesAsTheyStand(next, end, '&', '&');
    }));
    NextChar();
}

}  // namespace tarnivel
