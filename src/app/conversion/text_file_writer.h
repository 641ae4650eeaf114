#pragma once

#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "app/conversion/output_encoding.h"
#include "app/conversion/stored_text.h"
#include "html/document/extraction/text_collector.h"

namespace tarnivel {

class TSectionList;

// Where a page's text goes: the file FileName, made or replaced, or a stream already open
// (standard output), which FileName then only names.
struct TextDestination {
    std::string FileName;
    std::ostream* Stream = nullptr;
};

// Stores the whole text of a document's selection straight into a file while the document
// walks it, so that no copy of a long page's text is held: the same bytes as the whole-text
// collector, without the object markers, and one CR LF added when the text does not end in a
// line break. Raises EConversionWriteError when the file cannot be written.
class TextFileWriter : public SelTextCount {
public:
    // The number of lines stored for the document's selection, without writing anything.
    static std::size_t CountStoredLines(TSectionList& document);

    struct Written {
        std::size_t Lines = 0;
        bool LostCharacters = false;  // some were written as '?': the encoding cannot hold them
    };
    // Writes the selection's text to `to`, in `encoding`.
    static Written Write(TSectionList& document, const TextDestination& to,
                         OutputEncoding encoding = OutputEncoding::PageOwn);
    // Writes a text already made of a page's bytes to `to`, stored the same way.
    static Written WriteText(std::string_view text, const TextDestination& to,
                             PageEncoding page = PageEncoding::CodePage936,
                             OutputEncoding encoding = OutputEncoding::PageOwn);

    ~TextFileWriter() override;
    void PutChars(std::string_view bytes) override;
    void PutLaidOutLine(int indentSpaces, std::string_view bytes, bool ends) override;

private:
    TextFileWriter(int fd, std::ostream* stream, PageEncoding page, OutputEncoding output);
    // Opens the destination's file unless it has a stream, lets `fill` hand the writer its
    // text, and closes the file.
    template <class Fill>
    static Written WriteTo(const TextDestination& to, PageEncoding page, OutputEncoding output, Fill&& fill);
    bool Writes() const { return fd_ >= 0 || stream_; }
    // Stores the buffered bytes (and counts their lines) and empties the buffer.
    void Flush();
    void WriteAll(std::string_view bytes);
    // Cuts what an earlier file of the name held past the bytes written now.
    void CutAfterWritten();
    std::size_t Finish();

    int fd_;                // -1 when only counting or writing to a stream
    std::ostream* stream_;  // null unless writing to a stream
    // The text passes through here on its way to the file; lines are counted a buffer at a
    // time rather than a stretch at a time.
    std::unique_ptr<char[]> buffer_;
    std::size_t buffered_ = 0;
    int error_ = 0;  // the first write failure
    std::size_t written_ = 0;  // bytes written to the file
    StoredLines lines_;
    OutputTranscoder transcoder_;
    std::string converted_;  // reused for each buffer that needs converting
};

}  // namespace tarnivel
