#pragma once

#include <string>
#include <vector>

namespace tarnivel {

// The files a command line converts, in command-line order: a file as it is, a directory as
// every web page below it.
std::vector<std::string> ExpandInputPaths(const std::vector<std::string>& paths);

// Two inputs that give the same output name: only the later one is converted.
struct SupersededInput {
    std::string Earlier;
    std::string Later;
    std::string OutputName;
};

struct BatchPlan {
    std::vector<std::string> Inputs;  // to convert, in order
    std::vector<SupersededInput> Superseded;
};

// Keeps, for every output name, the last input giving it, so that which file wins does not
// depend on how many conversions run side by side.
BatchPlan PlanBatch(const std::vector<std::string>& inputs);

}  // namespace tarnivel
