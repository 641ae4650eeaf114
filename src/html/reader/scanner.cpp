/*
 * Turns a byte source into the parser's symbols. NextChar yields one folded character at a time
 * and, outside script mode, skips comments and <!…> declarations. NextSymbol groups those
 * characters into tags, entities, text runs or single other characters. A single pushed-back byte
 * serves both line-end folding and the look-ahead after '<'.
 */
#include "html/reader/scanner.h"

#include "html/reader/reader_errors.h"
#include "html/reader/value_text.h"

namespace tarnivel {
namespace {

constexpr unsigned char CR = 0x0D;
constexpr unsigned char LF = 0x0A;
constexpr unsigned char TAB = 0x09;

// Bytes a text run may hold: CR and everything from the space up, except & < >.
constexpr bool IsTextByte(unsigned char c) {
    return c == CR || (c >= 0x20 && c != '&' && c != '<' && c != '>');
}

}  // namespace

TScanner::TScanner(std::unique_ptr<TInputSource> source) : source_(std::move(source)) {}

// Every line end becomes one CR. CR LF and LF CR each count as one end, while CR CR and LF LF
// count as two; "a\r\nb" reads as a, CR, b.
void TScanner::ReadFoldedChar() {
    unsigned char c;
    if (hasPushedBack_) {
        c = pushedBack_;
        hasPushedBack_ = false;
    } else {
        c = source_->ReadRawByte();
    }
    if (c == LF || c == CR) {
        unsigned char partner = c == LF ? CR : LF;
        unsigned char following = source_->ReadRawByte();
        if (following != partner) {
            pushedBack_ = following;
            hasPushedBack_ = true;
        }
        c = CR;
    } else if (c == TAB) {
        c = ' ';
    }
    CurChar = c;
    CurUpChar = static_cast<unsigned char>(UpperAscii(static_cast<char>(c)));
    // The error is raised when the next token is asked for, so that the token being read when
    // the comment ran into the end (text before the comment, say) still reaches the document.
    if (c == EndOfInputByte && CommentOpen) openCommentAtEnd_ = true;
}

void TScanner::NextChar() {
    for (;;) {
        CommentOpen = false;
        ReadFoldedChar();
        if (CurUpChar != '<' || ScriptMode) return;
        // The push-back slot is always empty here: it is filled only after a CR or LF, and '<' was
        // just read.
        unsigned char peek = source_->ReadRawByte();
        if (peek != '!') {
            pushedBack_ = peek;
            hasPushedBack_ = true;
            return;
        }
        CommentOpen = true;
        ReadFoldedChar();
        // `<!-` without a second dash, like any other `<!`, is skipped as a declaration up to '>'.
        // The loop then reads the character after it.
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

// The second opening dash is stepped over first, so `<!-->` does not close. The comment ends at
// two or more dashes, then optional spaces or line ends, then '>'.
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

void TScanner::SkipBlanks() {
    while (CurChar == ' ' || CurChar == TAB || CurChar == CR) NextChar();
}

void TScanner::NextSymbol() {
    TokenText.Clear();
    if (CurChar == EndOfInputByte) {
        if (openCommentAtEnd_) throw EParseError(OpenCommentMessage);
        CurSymbol = hsEndOfInput;
    } else if (CurChar == '<') {
        ReadTag();
    } else if (CurChar == '&') {
        ReadEntity();
    } else if (!ReadTextRun()) {
        // Reached for a control byte or '>', which becomes a one-byte token.
        CurSymbol = hsOtherChar;
        TokenText.Append(static_cast<char>(CurChar));
        NextChar();
    }
}

bool TScanner::ReadTextRun() {
    TokenText.Clear();
    while (TokenText.Size() < TextRunLimit && IsTextByte(CurChar)) {
        // Outside PRE, each stretch of spaces and line ends becomes one space, so "a  \r b" gives
        // "a b". TextRunLimit splits long text into several hsText tokens.
        if (!PreMode && (CurChar == ' ' || CurChar == CR)) {
            TokenText.Append(' ');
            SkipBlanks();
        } else {
            TokenText.Append(static_cast<char>(CurChar));
            NextChar();
        }
    }
    if (TokenText.Empty()) return false;
    CurSymbol = hsText;
    return true;
}

}  // namespace tarnivel
