#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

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

    // Creates or replaces `fileName` and writes the selection's text into it; returns the
    // number of lines stored.
    static std::size_t Write(TSectionList& document, const std::string& fileName);
    // Creates or replaces `fileName` with a text already made, stored the same way; returns the
    // number of lines stored.
    static std::size_t WriteText(std::string_view text, const std::string& fileName);

    ~TextFileWriter() override;
    void PutChars(std::string_view bytes) override;

private:
    explicit TextFileWriter(int fd);
    // Opens `fileName`, lets `fill` hand the writer its text, and closes the file.
    template <class Fill>
    static std::size_t WriteFile(const std::string& fileName, Fill&& fill);
    // Stores the buffered bytes (and counts their lines) and empties the buffer.
    void Flush();
    void WriteAll(std::string_view bytes);
    std::size_t Finish();

    int fd_;  // -1 when only counting
    // The text passes through here on its way to the file; lines are counted a buffer at a
    // time rather than a stretch at a time.
    std::unique_ptr<char[]> buffer_;
    std::size_t buffered_ = 0;
    int error_ = 0;  // the first write failure
    StoredLines lines_;
};

}  // namespace tarnivel
