#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli/convert.h"

namespace tarnivel {

namespace fs = std::filesystem;

// The converter run in-process on pages made in a folder of the test's own.
class BatchCli : public ::testing::Test {
protected:
    BatchCli() {
        static std::atomic<int> serial{0};
        dir_ = fs::temp_directory_path() / ("tarnivel-cli-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        fs::create_directories(dir_);
    }
    ~BatchCli() override {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    std::string Page(const std::string& name, const std::string& content) {
        const fs::path path = dir_ / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }
    std::string Out(const std::string& name = "out") const { return (dir_ / name).string(); }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Every file below `root`, by name relative to it, with its bytes.
    static std::map<std::string, std::string> Tree(const fs::path& root) {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.is_regular_file()) files[fs::relative(entry.path(), root).string()] = Read(entry.path());
        return files;
    }
    int Run(std::vector<std::string> arguments, bool terminal = false, const std::string& input = "") {
        out_.str("");
        errors_.str("");
        std::istringstream in(input);
        return RunConvert(arguments, in, out_, errors_, terminal);
    }

    fs::path dir_;
    std::ostringstream out_;
    std::ostringstream errors_;
};

}  // namespace tarnivel
