/*
 * Keeps a single status line on a terminal stream and redraws it in place. Show throttles redraws
 * and trims the current name to the width of the terminal on standard error. Clear erases the line
 * so that other output can follow, and the next Show then draws at once.
 */
#include "cli/progress_line.h"

#include <sys/ioctl.h>
#include <unistd.h>

namespace tarnivel {
namespace {

// Asks the terminal behind standard error for its width; 80 when it is not a terminal or reports
// no width.
std::size_t TerminalColumns() {
    winsize size{};
    if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
    return 80;
}

}  // namespace

ProgressLine::ProgressLine(std::ostream& terminal, bool shown, std::size_t total)
    : terminal_(terminal), shown_(shown), total_(total) {}

void ProgressLine::Show(std::size_t done, const std::string& current) {
    if (!shown_) return;
    const auto now = std::chrono::steady_clock::now();
    // The first draw and a call with done equal to total are never skipped, so the final count
    // shows even inside the tenth of a second.
    if (drawn_ && done != total_ && now - last_ < std::chrono::milliseconds(100)) return;
    last_ = now;
    std::string line = "[" + std::to_string(done) + "/" + std::to_string(total_) + "] ";
    // A line wider than the terminal would wrap, and the next one could not overwrite it.
    const std::size_t columns = TerminalColumns();
    // For example, 80 columns less the 7 characters of "[3/10] " and one unused column leave 72
    // for the name.
    const std::size_t room = columns > line.size() + 1 ? columns - line.size() - 1 : 0;
    if (current.size() <= room)
        line += current;
    else if (room > 3)
        line += "..." + current.substr(current.size() - (room - 3));
    else
        line += current.substr(current.size() - room);
    // A carriage return and an erase-to-end-of-line escape let the new text replace the old in
    // place.
    terminal_ << "\r\033[K" << line << std::flush;
    drawn_ = true;
}

void ProgressLine::Clear() {
    if (!drawn_) return;
    terminal_ << "\r\033[K" << std::flush;
    drawn_ = false;
}

}  // namespace tarnivel
