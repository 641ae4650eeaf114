/*
 * Builds a stamp from the path, the size and the modification time, so a changed file gives a
 * different stamp.
 */
#include "platform/file_stamp.h"

#include <sys/stat.h>

namespace tarnivel {

std::string fileStamp(const std::string& path) {
    std::string stamp(path);
    struct stat status {};
    // A failing stat leaves the stamp as the bare path.
    if (::stat(path.c_str(), &status) == 0) {
        stamp += ' ' + std::to_string(status.st_size) + ' ' + std::to_string(status.st_mtim.tv_sec) + '.' +
                 std::to_string(status.st_mtim.tv_nsec);
    }
    return stamp;
}

}  // namespace tarnivel
