/*
 * Test helpers for scratch folders removed on destruction, whole-file reads and writes,
 * environment variables restored at scope end, and shell commands whose output is captured through
 * files.
 */
#include "support/scratch_folder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace tarnivel::testing {

ScratchFolder::ScratchFolder(std::string_view purpose) {
    // The static atomic counter keeps names distinct across threads, and the pid keeps them
    // distinct across processes.
    static std::atomic<int> serial{0};
    path_ = std::filesystem::temp_directory_path() / ("tarnivel-" + std::string(purpose) + "-" +
                                                      std::to_string(::getpid()) + "-" + std::to_string(serial++));
    // Clears anything already at the path, so each folder starts empty.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // its path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened yields an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ScopedEnvironment::ScopedEnvironment(std::string name, const std::optional<std::string>& value)
    : name_(std::move(name)) {
    // The old value is kept before any change, so the destructor can restore it, or unset the
    // variable if there was none.
    if (const char* old = std::getenv(name_.c_str())) saved_ = old;
    if (value)
        ::setenv(name_.c_str(), value->c_str(), 1);
    else
        ::unsetenv(name_.c_str());
}

ScopedEnvironment::~ScopedEnvironment() {
    if (saved_)
        ::setenv(name_.c_str(), saved_->c_str(), 1);
    else
        ::unsetenv(name_.c_str());
}

ProcessRun RunProcess(const std::string& commandLine, const std::filesystem::path& scratch) {
    const std::filesystem::path out = scratch / "process-out";
    const std::filesystem::path errors = scratch / "process-errors";
    const std::string command = commandLine + " >'" + out.string() + "' 2>'" + errors.string() + "'";
    const int result = std::system(command.c_str());
    ProcessRun run;
    // std::system returns a wait status; when no normal exit shows, Status stays -1.
    run.Status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
    run.Out = ReadFile(out);
    run.Errors = ReadFile(errors);
    return run;
}

}  // namespace tarnivel::testing
