/*
 * Streams the text of a document's selection into a file through a 64 KiB buffer, counting the
 * stored lines as it goes. With a descriptor of -1 it only counts. The selection walk hands text
 * to PutChars, which drops object markers and passes each stretch on to Take. Take always counts
 * lines and buffers the bytes, but writes a stretch as large as the buffer straight to the file.
 * Finish adds the closing CR LF when needed. Write then flushes, closes the file and raises
 * EConversionWriteError for the first failure.
 */
#include "app/text_file_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "app/conversion_job.h"
#include "html/document/section_list.h"
#include "html/document/selection_walk.h"
#include "html/document/text_markers.h"

namespace tarnivel {
namespace {

constexpr std::size_t BufferSize = 1 << 16;

std::string Failure(const std::string& fileName, int error) { return fileName + ": " + std::strerror(error); }

}  // namespace

TextFileWriter::TextFileWriter(int fd) : fd_(fd) {
    // No buffer is made in counting mode; Take returns before it would use one.
    if (fd_ >= 0) buffer_ = std::make_unique<char[]>(BufferSize);
}

TextFileWriter::~TextFileWriter() {
    // Write sets fd_ to -1 before closing the file itself, so the descriptor is never closed
    // twice.
    if (fd_ >= 0) ::close(fd_);
}

std::size_t TextFileWriter::CountStoredLines(TSectionList& document) {
    TextFileWriter counter(-1);
    if (document.SelFrom < document.SelTo) CollectDocumentSelection(document, counter);
    return counter.Finish();
}

std::size_t TextFileWriter::Write(TSectionList& document, const std::string& fileName) {
    // O_TRUNC drops whatever an earlier file of this name held. The 0666 mode is narrowed by the
    // process's umask.
    const int fd = ::open(fileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) throw EConversionWriteError(Failure(fileName, errno));
    TextFileWriter writer(fd);
    if (document.SelFrom < document.SelTo) CollectDocumentSelection(document, writer);
    const std::size_t lines = writer.Finish();
    writer.Flush();
    // Ownership is taken back from the writer so that the close error can be caught here; the
    // destructor then leaves the descriptor alone.
    writer.fd_ = -1;
    // A close error is kept only when no write error came first.
    if (::close(fd) != 0 && writer.error_ == 0) writer.error_ = errno;
    if (writer.error_ != 0) throw EConversionWriteError(Failure(fileName, writer.error_));
    return lines;
}

void TextFileWriter::PutChars(std::string_view bytes) {
    // Whole stretches between markers at a time, as the whole-text collector takes them.
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // For example, with a marker at index 2 of a 5-byte stretch, Take gets bytes 0 and 1, then
        // bytes 3 and 4.
        if (!isObjectMarker(bytes[i])) continue;
        Take(bytes.substr(start, i - start));
        start = i + 1;
    }
    Take(bytes.substr(start));
}

void TextFileWriter::Take(std::string_view bytes) {
    if (bytes.empty()) return;
    lines_.Take(bytes);
    // Counting goes on after a write error, so the line count stays complete, but no further bytes
    // are written.
    if (fd_ < 0 || error_ != 0) return;
    // For example, with 60000 bytes buffered, a 10000-byte stretch would pass 65536, so the buffer
    // is written first.
    if (buffered_ + bytes.size() > BufferSize) Flush();
    // The buffer is empty here, and a stretch of at least 65536 bytes would fill it, so it is
    // written without a copy.
    if (bytes.size() >= BufferSize) {
        WriteAll(bytes);  // straight from the caller's bytes
        return;
    }
    std::memcpy(buffer_.get() + buffered_, bytes.data(), bytes.size());
    buffered_ += bytes.size();
}

void TextFileWriter::Flush() {
    WriteAll(std::string_view(buffer_.get(), buffered_));
    buffered_ = 0;
}

void TextFileWriter::WriteAll(std::string_view bytes) {
    while (!bytes.empty() && error_ == 0) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        // A write that stores nothing is treated as EIO, so the loop cannot spin forever.
        if (n <= 0)
            error_ = n < 0 ? errno : EIO;
        else
            bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

std::size_t TextFileWriter::Finish() {
    // Every stored line ends in CR LF, the last one too.
    if (lines_.NeedsFinalBreak()) Take("\r\n");
    return lines_.Count();
}

}  // namespace tarnivel
