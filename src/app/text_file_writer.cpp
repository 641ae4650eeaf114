#include "app/text_file_writer.h"

#include <cerrno>
#include <cstring>

#include "app/conversion_job.h"
#include "html/document/selection_walk.h"
#include "html/document/section_list.h"
#include "html/document/text_markers.h"

namespace tarnivel {
namespace {

constexpr std::size_t WriteBufferSize = 1 << 16;

}  // namespace

TextFileWriter::~TextFileWriter() {
    if (file_) std::fclose(file_);
}

std::size_t TextFileWriter::CountStoredLines(TSectionList& document) {
    TextFileWriter counter(nullptr);
    if (document.SelFrom < document.SelTo) CollectDocumentSelection(document, counter);
    return counter.Finish();
}

std::size_t TextFileWriter::Write(TSectionList& document, const std::string& fileName) {
    errno = 0;
    std::FILE* file = std::fopen(fileName.c_str(), "wb");
    if (!file)
        throw EConversionWriteError(fileName + ": " + std::strerror(errno ? errno : EIO));
    TextFileWriter writer(file);
    std::setvbuf(file, nullptr, _IOFBF, WriteBufferSize);
    if (document.SelFrom < document.SelTo) CollectDocumentSelection(document, writer);
    const std::size_t lines = writer.Finish();
    errno = 0;
    const bool closed = std::fclose(writer.file_) == 0;
    writer.file_ = nullptr;
    if (!closed && !writer.failed_) {
        writer.failed_ = true;
        writer.error_ = errno;
    }
    if (writer.failed_)
        throw EConversionWriteError(fileName + ": " + std::strerror(writer.error_ ? writer.error_ : EIO));
    return lines;
}

void TextFileWriter::PutChars(std::string_view bytes) {
    // Whole stretches between markers at a time, as the whole-text collector takes them.
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (!isObjectMarker(bytes[i])) continue;
        Take(bytes.substr(start, i - start));
        start = i + 1;
    }
    Take(bytes.substr(start));
}

void TextFileWriter::Take(std::string_view bytes) {
    if (bytes.empty()) return;
    lines_.Take(bytes);
    if (!file_ || failed_) return;
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
        failed_ = true;
        error_ = errno;
    }
}

std::size_t TextFileWriter::Finish() {
    if (file_ && !failed_ && lines_.NeedsFinalBreak()) {
        errno = 0;
        if (std::fwrite("\r\n", 1, 2, file_) != 2) {
            failed_ = true;
            error_ = errno;
        }
    }
    return lines_.Count();
}

}  // namespace tarnivel
