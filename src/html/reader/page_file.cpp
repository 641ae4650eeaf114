#include "html/reader/page_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "html/reader/scanner/reader_errors.h"

namespace tarnivel {

void PageBytes::reserveMore(std::size_t count) {
    if (freeRoom() < count) resizeRoom(room == 0 ? count : std::max(size + count, room * 2));
}

void PageBytes::resizeRoom(std::size_t newRoom) {
    auto moved = std::make_unique_for_overwrite<char[]>(newRoom);
    if (size > 0) std::memcpy(moved.get(), data.get(), size);
    data = std::move(moved);
    room = newRoom;
}

PageBytes ReadPageFile(const std::string& fileName) {
    struct CloseFile {
        int fd;
        ~CloseFile() { ::close(fd); }
    };
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw EInOutError(std::strerror(errno));
    const CloseFile closing{fd};
    // Room for the whole file and the read that finds its end, so a large page is neither
    // copied while it grows nor kept in a buffer twice its size. The size is only a hint.
    constexpr std::size_t Chunk = 64 * 1024;
    PageBytes bytes;
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0)
        bytes.reserveMore(static_cast<std::size_t>(status.st_size) + 1);
    else
        bytes.reserveMore(Chunk);
    for (;;) {
        bytes.reserveMore(1);
        const ssize_t count = ::read(fd, bytes.end(), bytes.freeRoom());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) throw EInOutError(std::strerror(errno));
        if (count == 0) return bytes;
        bytes.size += static_cast<std::size_t>(count);
    }
}

}  // namespace tarnivel
