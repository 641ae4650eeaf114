#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "app/output_encoding.h"
#include "app/stored_text.h"
#include "html/document/text_collector.h"

namespace tarnivel {

class TSectionList;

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
    // Creates or replaces `fileName` and writes the selection's text into it, in `encoding`.
    static Written Write(TSectionList& document, const std::string& fileName,
                         OutputEncoding encoding = OutputEncoding::PageOwn);
    // Creates or replaces `fileName` with a text already made of a page's bytes, stored the
    // same way.
    static Written WriteText(std::string_view text, const std::string& fileName,
                             PageEncoding page = PageEncoding::CodePage936,
                             OutputEncoding encoding = OutputEncoding::PageOwn);

    ~TextFileWriter() override;
    void PutChars(std::string_view bytes) override;
    void PutLaidOutLine(int indentSpaces, std::string_view bytes, bool ends) override;

private:
    TextFileWriter(int fd, PageEncoding page, OutputEncoding output);
    // Opens `fileName`, lets `fill` hand the writer its text, and closes the file.
    template <class Fill>
    static Written WriteFile(const std::string& fileName, PageEncoding page, OutputEncoding output, Fill&& fill);
    // Stores the buffered bytes (and counts their lines) and empties the buffer.
    void Flush();
    void WriteAll(std::string_view bytes);
    // Cuts what an earlier file of the name held past the bytes written now.
    void CutAfterWritten();
    std::size_t Finish();

    int fd_;  // -1 when only counting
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
