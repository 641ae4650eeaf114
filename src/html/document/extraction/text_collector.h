#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/clipboard.h"

namespace tarnivel {

// Takes the plain text of a selection while the document walks it. This one only counts: the
// length of a selection costs no copy.
class SelTextCount {
public:
    SelTextCount() = default;
    virtual ~SelTextCount() = default;
    SelTextCount(const SelTextCount&) = delete;
    SelTextCount& operator=(const SelTextCount&) = delete;

    // Takes the bytes; the object markers (form controls, inline images) never reach the text.
    virtual void PutChars(std::string_view bytes);
    // Ends the collection; the result is the number of bytes taken (see each kind).
    virtual int FinishCollect();
    // The bytes followed by CR LF.
    void PutLine(std::string_view bytes);
    // One laid-out line: `indentSpaces` spaces, the bytes, and CR LF when `ends`; the same as
    // handing them over one after another, which is what this does. A collector that copies may
    // take a line in one step: a page's text is mostly short lines.
    virtual void PutLaidOutLine(int indentSpaces, std::string_view bytes, bool ends);

    // A run of spaces for indents, which are handed over up to this many at a time.
    static constexpr std::string_view IndentSpaces = "                                ";

    char* Chars = nullptr;  // the kinds that copy write here
    int Capacity = 0;       // bytes available at Chars
    int CharCount = 0;      // bytes taken so far
};

// Copies into a caller's buffer of Capacity bytes, keeping one byte for the terminating 0; what
// does not fit is dropped.
class SelTextBuf : public SelTextCount {
public:
    SelTextBuf(char* buffer, int capacity);
    void PutChars(std::string_view bytes) override;
    // Terminates the text; returns the bytes taken plus the terminator.
    int FinishCollect() override;
};

// Copies into a buffer of its own and puts the text on the clipboard when finished. The
// clipboard gets at most ClipCapacity - 1 bytes.
class ClipBuffer : public SelTextBuf {
public:
    static constexpr int ClipCapacity = 32500;

    explicit ClipBuffer(Clipboard& clipboard, PageEncoding encoding = PageEncoding::CodePage936);
    // Terminates the text and puts the bytes up to the first 0 on the clipboard.
    int FinishCollect() override;

private:
    explicit ClipBuffer(Clipboard& clipboard, PageEncoding encoding, std::unique_ptr<char[]> buffer);
    std::unique_ptr<char[]> buffer_;
    Clipboard& clipboard_;
    PageEncoding encoding_;
};

// Gathers the whole text, however long, in a growing string: the same bytes, line ends and
// indentation as the clipboard copy, without its size limit. The conversion of a page uses it so
// that long pages are not cut.
class SelTextString : public SelTextCount {
public:
    void PutChars(std::string_view bytes) override;
    // Returns the bytes taken (no terminator is counted: the string knows its length).
    int FinishCollect() override;

    const std::string& Text() const { return text_; }
    std::string TakeText() { return std::move(text_); }

private:
    std::string text_;
};

}  // namespace tarnivel
