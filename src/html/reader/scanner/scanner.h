#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "html/reader/scanner/attribute.h"
#include "html/reader/scanner/byte_classes.h"
#include "html/reader/scanner/byte_runs.h"
#include "html/reader/scanner/html_symbol.h"
#include "html/reader/scanner/input_source.h"
#include "html/reader/scanner/reference_encoder.h"
#include "html/reader/scanner/token_text.h"

namespace tarnivel {

// The lowest layer of the HTML reader: folds line ends, skips comments and <! declarations,
// decodes character references and reads tags into symbols and attributes. One scanner per
// parse holds all of its state, so parses on different threads never meet.
//
// CurChar is always the first character not yet consumed; CurSymbol and TokenText describe
// the token just read.
class TScanner {
public:
    explicit TScanner(std::unique_ptr<TInputSource> source);

    // Longest run of ordinary text in one token; long text arrives as several tokens.
    static constexpr std::size_t TextRunLimit = 100;

    unsigned char ReadRawByte() { return source_->ReadRawByte(); }
    void ReadFoldedChar();
    // Skips comments and <! declarations. One still open at the end of input ends the input;
    // the next NextSymbol then raises EParseError.
    void NextChar() {
        // Most bytes are neither line ends, TABs nor '<', and nothing is held back: they become
        // the current character as they stand.
        const unsigned char* next = source_->WindowNext();
        if (next != source_->WindowEnd() && !hasPushedBack_ && ByteClasses[*next] & TakenAsIs) {
            source_->SkipTo(next + 1);
            CommentOpen = false;
            SetCurrent(*next);
            return;
        }
        NextCharSlowly();
    }
    void SkipBlanks() {
        // Most calls find no blank: the test stays where it is asked.
        if (CurChar == ' ' || CurChar == '\t' || CurChar == '\r') SkipBlanksSlowly();
    }
    void NextSymbol();
    // At '&': always yields one hsText token: the character the reference names, in the bytes
    // of the page's encoding, or the reference as written when it names none or the encoding
    // cannot hold it.
    void ReadEntity();
    // How referenced characters are written; none: as their Latin-1 byte up to U+00FF only.
    // The encoder must outlive the scanner.
    void SetReferenceEncoder(const TReferenceEncoder* encoder);
    // Whether a reference named a character the encoding cannot hold, so that it stayed as written.
    bool KeptAReference() const { return keptAReference_; }
    // At '<': whether a tag starts here, that is a letter, '/', '!' or '?' follows. Any other
    // '<' is text ("a < b", "b<10"). The byte after '<' is read raw: a line end or TAB there is
    // no letter either way.
    bool StartsTag() { return (ByteClasses[PeekRawByte()] & StartsATag) != 0; }
    // At '<': the tag's symbol, TagValue and, for tags that collect them, the attribute list.
    // A STYLE element is read whole: its content is never text.
    void ReadTag();

    // Reads one attribute; false when no attribute name starts at the current character.
    bool ReadAttribute(THtmlSymbol& symbol, std::string& text, std::int32_t& number);

    bool AtEnd() const { return CurChar == EndOfInputByte; }

    // Preformatted text: appends the current character and every byte after it that reaches the
    // text as it stands (no line end, TAB, '<', '&' or end of input), then reads the next
    // character. The caller's loop deals with the byte that stopped the run.
    void TakePreformattedRun(std::string& out);

    unsigned char CurChar = 0;
    unsigned char CurUpChar = 0;
    bool CommentOpen = false;
    bool ScriptMode = false;  // set while SCRIPT content is read: no comment skipping
    bool PreMode = false;     // set while preformatted text is read: spaces and line ends kept
    THtmlSymbol CurSymbol = hsEndOfInput;
    TTokenText TokenText;
    int TagValue = 0;  // heading level read after H or /H
    TAttributeList Attributes;

private:
    void SetCurrent(unsigned char c) {
        CurChar = c;
        CurUpChar = UpperCaseBytes[c];
    }
    void NextCharSlowly();
    void SkipBlanksSlowly();
    // The bytes after the current character that NextChar would take one by one as they stand,
    // as far as `endOfRun(begin, end)` (one of byte_runs.h) says the run goes: consumed at once
    // and handed back, the current character left as it is. Empty while a byte is held back.
    template <class EndOfRun>
    std::string_view TakeRunAfterCurrent(EndOfRun endOfRun) {
        if (hasPushedBack_) return {};
        const unsigned char* const begin = source_->WindowNext();
        const unsigned char* const next = endOfRun(begin, source_->WindowEnd());
        source_->SkipTo(next);
        return {reinterpret_cast<const char*>(begin), static_cast<std::size_t>(next - begin)};
    }
    // Consumes the next raw byte when it is `wanted` (never the end byte); any other byte is left
    // to be read next. Only while no byte is held back.
    bool TakeRawByteIf(unsigned char wanted);
    // The next raw byte, left to be read next: from the window when it holds one.
    unsigned char PeekRawByte() {
        if (hasPushedBack_) return pushedBack_;
        const unsigned char* const next = source_->WindowNext();
        if (next != source_->WindowEnd()) return *next;
        pushedBack_ = source_->ReadRawByte();
        hasPushedBack_ = true;
        return pushedBack_;
    }
    // Reads the letters from the current character on, upper-cased; the first `Limit` are kept
    // in `name`. Returns how many were kept.
    template <std::size_t Limit>
    std::size_t ReadName(std::array<char, Limit>& name);
    // After <STYLE> or <SVG>: skips up to and past the matching end tag `name` (upper case), or
    // to the end of input. With `nests`, start tags of the same name inside count.
    void SkipContentOf(std::string_view name, bool nests);
    // The referenced character into the token text; false when it is no character to write.
    bool AppendReferencedCharacter(char32_t codePoint);
    // After the current character of a text run: the text bytes that follow it in the source's
    // window, as far as the run would take them one by one.
    void CopyOrdinaryBytes();
    void SkipDeclaration();
    void SkipDashComment();
    bool ReadTextRun();
    void ReadQuotedValue(std::string& text, std::int32_t& number);
    void ReadNumberValue(std::string& text, std::int32_t& number);
    void ReadBareValue(std::string& text);

    std::unique_ptr<TInputSource> source_;
    const TReferenceEncoder* referenceEncoder_ = nullptr;
    // The bytes of one referenced character; kept for its room.
    std::string referenceBytes_;
    bool keptAReference_ = false;
    // The value of the attribute being read; kept between attributes for its room.
    std::string valueText_;
    // One byte of look-ahead; a flag of its own so that a NUL byte can be held too.
    unsigned char pushedBack_ = 0;
    bool hasPushedBack_ = false;
    bool openCommentAtEnd_ = false;
};

}  // namespace tarnivel
