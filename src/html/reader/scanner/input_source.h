#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <istream>
#include <memory>
#include <string>
#include <vector>

namespace tarnivel {

// Marks the end of input inside the reader; a 0x1A byte in the data ends the input too.
constexpr unsigned char EndOfInputByte = 0x1A;

// Where the reader's bytes come from. Bytes are handed out of a window the source refills,
// so the common case is a pointer step. Once the end byte has been handed out the source is
// finished: every further read gives the end byte and nothing after it is ever read.
class TInputSource {
public:
    virtual ~TInputSource() = default;

    unsigned char ReadRawByte() {
        if (next_ != end_) {
            unsigned char b = *next_++;
            if (b == EndOfInputByte) return Finish();
            return b;
        }
        if (finished_) return EndOfInputByte;
        unsigned char b = Refill();
        if (b == EndOfInputByte) return Finish();
        return b;
    }

    // The bytes of the window not yet handed out, for readers that take a run of bytes at once.
    // They may hold the end byte, which such readers must leave to ReadRawByte.
    const unsigned char* WindowNext() const { return next_; }
    const unsigned char* WindowEnd() const { return end_; }
    // Hands out the window's bytes up to `next` (between WindowNext and WindowEnd) at once.
    void SkipTo(const unsigned char* next) { next_ = next; }

protected:
    // Gives the next byte once the window is used up; it may set a new window for the bytes
    // after it. Returns the end byte when the source is exhausted.
    virtual unsigned char Refill() = 0;
    void SetWindow(const unsigned char* begin, const unsigned char* end) {
        next_ = begin;
        end_ = end;
    }

private:
    unsigned char Finish() {
        finished_ = true;
        next_ = end_ = nullptr;
        return EndOfInputByte;
    }

    const unsigned char* next_ = nullptr;
    const unsigned char* end_ = nullptr;
    bool finished_ = false;
};

// A memory buffer the caller keeps alive for the parse.
class TBufferSource final : public TInputSource {
public:
    TBufferSource(const char* start, std::size_t length);

private:
    unsigned char Refill() override { return EndOfInputByte; }
};

// A list of lines the caller keeps alive for the parse; every line is followed by a CR.
class TLinesSource final : public TInputSource {
public:
    explicit TLinesSource(const std::vector<std::string>& lines) : lines_(lines) {}

private:
    unsigned char Refill() override;

    const std::vector<std::string>& lines_;
    std::size_t nextLine_ = 0;
    bool lineEndDue_ = false;
};

// A stream, read from its start in chunks of 250 bytes.
class TStreamSource final : public TInputSource {
public:
    static constexpr std::size_t ChunkSize = 250;
    explicit TStreamSource(std::istream& stream);

private:
    unsigned char Refill() override;

    std::istream& stream_;
    std::array<unsigned char, ChunkSize> chunk_{};
    bool streamEnded_ = false;
};

// A named file, read through a buffer of its own in large blocks (the C library's buffer is
// switched off, so each block is copied once). Opening and reading failures raise EInOutError
// with the system's reason.
class TFileSource final : public TInputSource {
public:
    static constexpr std::size_t BufferSize = 64 * 1024;
    explicit TFileSource(const std::string& fileName);

private:
    struct CloseFile {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    unsigned char Refill() override;

    std::unique_ptr<std::FILE, CloseFile> file_;
    std::unique_ptr<unsigned char[]> buffer_;  // BufferSize bytes, filled before they are read
};

}  // namespace tarnivel
