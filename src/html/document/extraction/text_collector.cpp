/*
 * Implements the selection collectors. The base kind counts every byte that is not an object
 * marker. The buffer kind copies those bytes into a fixed buffer, stopping one byte short of its
 * capacity. The clipboard kind owns such a buffer and hands its text to the clipboard when
 * finished, and the string kind appends without limit. The line helpers turn indents and CR LF
 * into PutChars calls, so the shown kinds receive lines only through PutChars.
 */
#include "html/document/extraction/text_collector.h"

#include <algorithm>
#include <cstring>

#include "html/document/extraction/text_markers.h"

namespace tarnivel {

void SelTextCount::PutChars(std::string_view bytes) {
    CharCount += static_cast<int>(
        std::count_if(bytes.begin(), bytes.end(), [](char c) { return !isObjectMarker(c); }));
}

int SelTextCount::FinishCollect() { return CharCount; }

void SelTextCount::PutLine(std::string_view bytes) {
    PutChars(bytes);
    PutChars("\r\n");
}

void SelTextCount::PutLaidOutLine(int indentSpaces, std::string_view bytes, bool ends) {
    constexpr int AtOnce = static_cast<int>(IndentSpaces.size());
    // Indents longer than IndentSpaces go over in chunks: 70 spaces, with 32 at a time, are handed
    // over as 32, 32, then 6.
    for (int left = indentSpaces; left > 0; left -= AtOnce)
        PutChars(IndentSpaces.substr(0, static_cast<std::size_t>(std::min(left, AtOnce))));
    if (!bytes.empty()) PutChars(bytes);
    if (ends) PutChars("\r\n");
}

SelTextBuf::SelTextBuf(char* buffer, int capacity) {
    Chars = buffer;
    Capacity = capacity;
}

void SelTextBuf::PutChars(std::string_view bytes) {
    for (char c : bytes) {
        if (isObjectMarker(c)) continue;
        // Stopping at Capacity - 1 leaves room for the terminator that FinishCollect writes; once
        // the buffer is full, every later byte is dropped too.
        if (CharCount >= Capacity - 1) return;  // full: the rest is dropped
        Chars[CharCount++] = c;
    }
}

int SelTextBuf::FinishCollect() {
    if (Chars && Capacity > 0) Chars[CharCount] = 0;
    return CharCount + 1;
}

ClipBuffer::ClipBuffer(Clipboard& clipboard, PageEncoding encoding)
    : ClipBuffer(clipboard, encoding, std::make_unique<char[]>(ClipCapacity)) {}

ClipBuffer::ClipBuffer(Clipboard& clipboard, PageEncoding encoding, std::unique_ptr<char[]> buffer)
    : SelTextBuf(buffer.get(), ClipCapacity), buffer_(std::move(buffer)), clipboard_(clipboard), encoding_(encoding) {}

int ClipBuffer::FinishCollect() {
    int result = SelTextBuf::FinishCollect();
    clipboard_.setPageText(std::string_view(Chars, std::strlen(Chars)), encoding_);
    return result;
}

void SelTextString::PutChars(std::string_view bytes) {
    // Whole stretches between markers at a time: one append per stretch, not per byte.
    size_t start = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (!isObjectMarker(bytes[i])) continue;
        text_.append(bytes.substr(start, i - start));
        start = i + 1;
    }
    text_.append(bytes.substr(start));
    // CharCount follows the string's length, so FinishCollect returns the full byte count.
    CharCount = static_cast<int>(text_.size());
}

int SelTextString::FinishCollect() { return CharCount; }

}  // namespace tarnivel
