#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tarnivel::testing {

// A folder of one test's own below the system's temporary folder, named after its purpose, the
// process and a serial number so that tests running side by side never share one; removed with
// everything in it when the test ends.
class ScratchFolder {
public:
    explicit ScratchFolder(std::string_view purpose);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Writes `bytes` to `path`, making the folders above it; returns the path.
std::string WriteFile(const std::filesystem::path& path, std::string_view bytes);
// The whole of a file, or nothing when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

// Sets an environment variable (or unsets it, given nothing) until the end of the scope, then
// puts back what was there.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::string name, const std::optional<std::string>& value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string name_;
    std::optional<std::string> saved_;
};

// What a program started through the shell did: its exit status (-1 when a signal ended it)
// and what it wrote.
struct ProcessRun {
    int Status = -1;
    std::string Out;
    std::string Errors;
};

// Runs `commandLine` through /bin/sh, keeping its output in files of `scratch`.
ProcessRun RunProcess(const std::string& commandLine, const std::filesystem::path& scratch);

}  // namespace tarnivel::testing
