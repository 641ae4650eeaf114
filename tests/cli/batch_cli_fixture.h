/*
 * A gtest fixture that runs the batch converter in-process on pages written into a scratch folder
 * owned by each test. Tests write pages with Page, call Run with command-line arguments and
 * optional standard input, and then inspect the return status, the two captured streams, and the
 * written files through Read and Tree. The output and error streams are cleared at the start of
 * each Run, so they only ever hold the latest run's output.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli/convert.h"
#include "support/scratch_folder.h"

namespace tarnivel {

namespace fs = std::filesystem;

// The converter run in-process on pages made in a folder of the test's own.
class BatchCli : public ::testing::Test {
protected:
    BatchCli() {
    }

    // Creates any missing parent folders first, so names such as "site/sub/more.HTML" can be
    // written directly. The page's full path is returned for use as an argument.
    std::string Page(const std::string& name, const std::string& content) {
        const fs::path path = dir_ / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }
    std::string Out(const std::string& name = "out") const { return (dir_ / name).string(); }
    static std::string Read(const fs::path& path) {
        return testing::ReadFile(path);
    }
    // Every file below `root`, by name relative to it, with its bytes.
    static std::map<std::string, std::string> Tree(const fs::path& root) {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.is_regular_file()) files[fs::relative(entry.path(), root).string()] = Read(entry.path());
        return files;
    }
    // When terminal is true, the converter is told its error stream is a terminal. The input text
    // stands in for standard input.
    int Run(std::vector<std::string> arguments, bool terminal = false, const std::string& input = "") {
        out_.str("");
        errors_.str("");
        std::istringstream in(input);
        return RunConvert(arguments, in, out_, errors_, terminal);
    }

    // The scratch folder must stay declared above dir_. Members are initialised in declaration
    // order, and dir_ takes its value from scratch.path().
    testing::ScratchFolder scratch{"cli"};
    fs::path dir_ = scratch.path();
    std::ostringstream out_;
    std::ostringstream errors_;
};

}  // namespace tarnivel
