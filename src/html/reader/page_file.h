#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace tarnivel {

// The bytes of a whole page, in room that grows as they come and is not cleared before they
// fill it.
struct PageBytes {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;
    std::size_t room = 0;

    std::string_view view() const { return {data.get(), size}; }
    char* end() { return data.get() + size; }
    std::size_t freeRoom() const { return room - size; }
    // Room for at least `count` bytes past `size`: exactly that much when there is none yet,
    // else at least twice the room there was, so that filling it piecewise stays linear.
    void reserveMore(std::size_t count);
    // Exactly `newRoom` bytes of room, keeping the bytes (newRoom is at least `size`).
    void resizeRoom(std::size_t newRoom);
};

// Reads a whole file: a page's encoding can rest on any of its bytes. Raises EInOutError with
// the system's reason when the file cannot be opened or read.
PageBytes ReadPageFile(const std::string& fileName);

}  // namespace tarnivel
