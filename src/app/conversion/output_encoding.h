#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "text/page_encoding.h"

namespace tarnivel {

// The encoding the text files are written in: each page's own, or one for all.
enum class OutputEncoding { PageOwn, Gb18030, Gbk, Utf8 };

// "gb18030", "gbk" or "utf-8" (case ignored; "utf8" too); nothing for any other name.
std::optional<OutputEncoding> OutputEncodingNamed(std::string_view name);

// Turns a page's text into the output's encoding, a stretch at a time; a character cut at the
// end of a stretch waits for the rest. A non-breaking space becomes a plain space where its byte
// is no character of the output (a code page 936 page written as GBK); a character the output
// cannot hold becomes '?'. A code page 936 page written as GBK (its own) keeps its other bytes
// exactly as they are; bytes of a UTF-8 page that form no character are read as Windows-1252.
class OutputTranscoder {
public:
    OutputTranscoder(PageEncoding page, OutputEncoding output);

    // Appends the converted bytes to `out`.
    void Convert(std::string_view bytes, std::string& out);
    // Appends whatever is still waiting for the rest of a character.
    void Finish(std::string& out);
    // True when the bytes pass unchanged: nothing to convert.
    bool Unchanged() const { return unchanged_; }
    // True once a character was written as '?'.
    bool LostCharacters() const { return lost_; }

private:
    void ConvertWhole(std::string_view bytes, std::string& out);
    // Code page 936 written as GBK.
    void KeepPairs(std::string_view bytes, std::string& out);
    // Bytes at the end of `bytes` that may start a character continued in the next stretch.
    std::size_t CutCharacterLength(std::string_view bytes) const;

    PageEncoding page_;
    OutputEncoding output_;
    bool unchanged_ = false;
    bool keepPairs_ = false;  // code page 936 to GBK: only non-breaking spaces change
    bool lost_ = false;
    std::string waiting_;
};

}  // namespace tarnivel
