#include "app/conversion/text_file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "app/conversion/conversion_write_error.h"
#include "html/document/extraction/selection_walk.h"
#include "html/document/extraction/text_markers.h"
#include "html/document/model/section_list.h"

namespace tarnivel {
namespace {

constexpr std::size_t BufferSize = 1 << 16;
constexpr std::size_t ShortStretch = 16;

std::string Failure(const std::string& fileName, int error) { return fileName + ": " + std::strerror(error); }

// Copies `bytes` to `out` without the object markers; returns the number of bytes stored. One
// pass copies and looks for markers at once, without an early exit, so that the compiler makes it
// wide; markers are rare, and only a stretch that holds one is compacted afterwards.
std::size_t CopyWithoutMarkers(std::string_view bytes, char* out) {
    unsigned char marked = 0;
    const char* in = bytes.data();
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        out[i] = in[i];
        marked |= (in[i] == ControlMarker) | (in[i] == ImageMarker);
    }
    if (marked == 0) return bytes.size();
    return static_cast<std::size_t>(std::remove_if(out, out + bytes.size(), isObjectMarker) - out);
}

// 1 for the bytes that reach the text, 0 for the markers.
constexpr std::array<std::uint8_t, 256> TextByteSteps = [] {
    std::array<std::uint8_t, 256> steps{};
    for (int b = 0; b < 256; ++b) steps[b] = isObjectMarker(static_cast<char>(b)) ? 0 : 1;
    return steps;
}();

// The same for a word, an indent or a line end: a byte at a time, a marker overwritten by the
// byte after it, without setting up a wide pass. Returns the end of what was stored.
char* CopyShortWithoutMarkers(std::string_view bytes, char* out) {
    for (const char c : bytes) {
        *out = c;
        out += TextByteSteps[static_cast<unsigned char>(c)];
    }
    return out;
}

}  // namespace

TextFileWriter::TextFileWriter(int fd, std::ostream* stream, PageEncoding page, OutputEncoding output)
    : fd_(fd),
      stream_(stream),
      buffer_(std::make_unique_for_overwrite<char[]>(BufferSize)),
      transcoder_(page, output) {}

TextFileWriter::~TextFileWriter() {
    if (fd_ < 0) return;
    CutAfterWritten();  // a file left half written holds no text of an earlier one
    ::close(fd_);
}

std::size_t TextFileWriter::CountStoredLines(TSectionList& document) {
    TextFileWriter counter(-1, nullptr, document.Encoding, OutputEncoding::PageOwn);
    if (document.View().SelFrom < document.View().SelTo) CollectDocumentSelection(document, counter);
    return counter.Finish();
}

template <class Fill>
TextFileWriter::Written TextFileWriter::WriteTo(const TextDestination& to, PageEncoding page, OutputEncoding output,
                                                Fill&& fill) {
    const std::string& fileName = to.FileName;
    // A file converted again is written over where it lies and only then cut to its new length:
    // ext4 writes a file cut to nothing and filled again out to the disk as it is closed, which
    // costs a batch run again into the same folder more than converting.
    const int fd = to.Stream ? -1 : ::open(fileName.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (!to.Stream && fd < 0) throw EConversionWriteError(Failure(fileName, errno));
    TextFileWriter writer(fd, to.Stream, page, output);
    fill(writer);
    const std::size_t lines = writer.Finish();
    if (to.Stream) {
        if (!to.Stream->flush() && writer.error_ == 0) writer.error_ = EIO;
    } else {
        writer.CutAfterWritten();
        writer.fd_ = -1;
        if (::close(fd) != 0 && writer.error_ == 0) writer.error_ = errno;
    }
    if (writer.error_ != 0) throw EConversionWriteError(Failure(fileName, writer.error_));
    return {lines, writer.transcoder_.LostCharacters()};
}

TextFileWriter::Written TextFileWriter::Write(TSectionList& document, const TextDestination& to,
                                              OutputEncoding encoding) {
    return WriteTo(to, document.Encoding, encoding, [&](TextFileWriter& writer) {
        if (document.View().SelFrom < document.View().SelTo) CollectDocumentSelection(document, writer);
    });
}

TextFileWriter::Written TextFileWriter::WriteText(std::string_view text, const TextDestination& to,
                                                  PageEncoding page, OutputEncoding encoding) {
    return WriteTo(to, page, encoding, [&](TextFileWriter& writer) { writer.PutChars(text); });
}

void TextFileWriter::PutChars(std::string_view bytes) {
    if (bytes.size() <= ShortStretch && bytes.size() <= BufferSize - buffered_) {
        buffered_ = static_cast<std::size_t>(CopyShortWithoutMarkers(bytes, buffer_.get() + buffered_) - buffer_.get());
        return;
    }
    while (!bytes.empty()) {
        if (buffered_ == BufferSize) Flush();
        const std::size_t taken = std::min(bytes.size(), BufferSize - buffered_);
        buffered_ += CopyWithoutMarkers(bytes.substr(0, taken), buffer_.get() + buffered_);
        bytes.remove_prefix(taken);
    }
}

void TextFileWriter::PutLaidOutLine(int indentSpaces, std::string_view bytes, bool ends) {
    const std::size_t indent = static_cast<std::size_t>(std::max(indentSpaces, 0));
    const std::size_t lineEnd = ends ? 2 : 0;
    // A line that fits the buffer's room goes in with one check; a longer one as stretches.
    if (indent + bytes.size() + lineEnd > BufferSize - buffered_)
        return SelTextCount::PutLaidOutLine(indentSpaces, bytes, ends);
    char* out = buffer_.get() + buffered_;
    // Indents are a few steps deep: one fixed-size store covers them where the room allows.
    constexpr std::size_t AtOnce = IndentSpaces.size();
    if (indent <= AtOnce && AtOnce <= BufferSize - buffered_)
        std::memcpy(out, IndentSpaces.data(), AtOnce);
    else
        std::memset(out, ' ', indent);
    out += indent;
    out = bytes.size() <= ShortStretch ? CopyShortWithoutMarkers(bytes, out) : out + CopyWithoutMarkers(bytes, out);
    if (ends) {
        out[0] = '\r';
        out[1] = '\n';
        out += 2;
    }
    buffered_ = static_cast<std::size_t>(out - buffer_.get());
}

void TextFileWriter::Flush() {
    const std::string_view bytes(buffer_.get(), buffered_);
    buffered_ = 0;
    lines_.Take(bytes);
    if (!Writes()) return;
    if (transcoder_.Unchanged()) return WriteAll(bytes);
    converted_.clear();
    transcoder_.Convert(bytes, converted_);
    WriteAll(converted_);
}

void TextFileWriter::WriteAll(std::string_view bytes) {
    if (stream_) {
        if (error_ == 0 && !stream_->write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) error_ = EIO;
        return;
    }
    while (!bytes.empty() && error_ == 0) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            error_ = n < 0 ? errno : EIO;
        else {
            bytes.remove_prefix(static_cast<std::size_t>(n));
            written_ += static_cast<std::size_t>(n);
        }
    }
}

void TextFileWriter::CutAfterWritten() {
    struct stat status {};
    // Only a plain file keeps old bytes past the new text; a pipe or a device has none.
    if (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode) || static_cast<std::size_t>(status.st_size) <= written_)
        return;
    if (::ftruncate(fd_, static_cast<off_t>(written_)) != 0 && error_ == 0) error_ = errno;
}

std::size_t TextFileWriter::Finish() {
    // Every stored line ends in CR LF, the last one too. Whether the text ends in one is known
    // once all of it is counted.
    Flush();
    if (lines_.NeedsFinalBreak()) {
        PutChars("\r\n");
        Flush();
    }
    if (Writes() && !transcoder_.Unchanged()) {
        converted_.clear();
        transcoder_.Finish(converted_);
        WriteAll(converted_);
    }
    return lines_.Count();
}

}  // namespace tarnivel
