/*
 * Refill implementations for the input sources. Each one hands back the first byte of a new block
 * and sets the window to the rest, so ReadRawByte serves the following bytes by pointer steps. An
 * exhausted source returns the end byte, and file errors raise EInOutError.
 */
#include "html/reader/scanner/input_source.h"

#include <cerrno>
#include <cstring>

#include "html/reader/scanner/reader_errors.h"

namespace tarnivel {

TBufferSource::TBufferSource(const char* start, std::size_t length) {
    auto* begin = reinterpret_cast<const unsigned char*>(start);
    // A null start leaves the window empty, so the first read calls Refill and gets the end byte.
    if (begin) SetWindow(begin, begin + length);
}

unsigned char TLinesSource::Refill() {
    for (;;) {
        // The CR owed after the previous line comes before the next line is looked at, so an empty
        // line gives a lone CR.
        if (lineEndDue_) {
            lineEndDue_ = false;
            return '\r';
        }
        if (nextLine_ >= lines_.size()) return EndOfInputByte;
        const std::string& line = lines_[nextLine_++];
        lineEndDue_ = true;
        if (!line.empty()) {
            auto* begin = reinterpret_cast<const unsigned char*>(line.data());
            SetWindow(begin + 1, begin + line.size());
            return begin[0];
        }
    }
}

TStreamSource::TStreamSource(std::istream& stream) : stream_(stream) {
    stream_.clear();
    stream_.seekg(0, std::ios::beg);
    // A stream that cannot seek is read from where it stands.
    if (stream_.fail()) stream_.clear();
}

unsigned char TStreamSource::Refill() {
    if (streamEnded_) return EndOfInputByte;
    stream_.read(reinterpret_cast<char*>(chunk_.data()), ChunkSize);
    auto count = static_cast<std::size_t>(stream_.gcount());
    // A short read means the stream is spent, so the next Refill returns the end byte without
    // reading: 260 bytes come as 250, then 10, then the end byte.
    if (count < ChunkSize) streamEnded_ = true;
    if (count == 0) return EndOfInputByte;
    SetWindow(chunk_.data() + 1, chunk_.data() + count);
    return chunk_[0];
}

TFileSource::TFileSource(const std::string& fileName) {
    errno = 0;
    file_.reset(std::fopen(fileName.c_str(), "rb"));
    if (!file_) throw EInOutError(std::strerror(errno ? errno : ENOENT));
    std::setvbuf(file_.get(), nullptr, _IONBF, 0);
    buffer_ = std::make_unique_for_overwrite<unsigned char[]>(BufferSize);
}

unsigned char TFileSource::Refill() {
    errno = 0;
    std::size_t count = std::fread(buffer_.get(), 1, BufferSize, file_.get());
    if (count == 0) {
        if (std::ferror(file_.get())) throw EInOutError(std::strerror(errno ? errno : EIO));
        return EndOfInputByte;
    }
    SetWindow(buffer_.get() + 1, buffer_.get() + count);
    return buffer_[0];
}

}  // namespace tarnivel
