#pragma once

#include <chrono>
#include <ostream>
#include <string>

namespace tarnivel {

// The one line of progress kept on a terminal: files done of all, and the current file. It is
// redrawn at most every tenth of a second and cleared before anything else is written.
class ProgressLine {
public:
    ProgressLine(std::ostream& terminal, bool shown, std::size_t total);

    void Show(std::size_t done, const std::string& current);
    void Clear();

private:
    std::ostream& terminal_;
    bool shown_;
    bool drawn_ = false;
    std::size_t total_;
    std::chrono::steady_clock::time_point last_{};
};

}  // namespace tarnivel
