#include "cli/batch_plan.h"

#include <filesystem>
#include <system_error>
#include <unordered_map>

#include "app/web_page_name.h"
#include "app/web_page_search.h"

namespace tarnivel {

std::vector<std::string> ExpandInputPaths(const std::vector<std::string>& paths) {
    std::vector<std::string> inputs;
    for (const std::string& path : paths) {
        std::error_code error;
        if (std::filesystem::is_directory(path, error)) {
            for (std::string& page : FindWebPagesBelow(path)) inputs.push_back(std::move(page));
        } else {
            inputs.push_back(path);
        }
    }
    return inputs;
}

BatchPlan PlanBatch(const std::vector<std::string>& inputs) {
    std::unordered_map<std::string, std::size_t> lastWithName;
    for (std::size_t i = 0; i < inputs.size(); ++i) lastWithName[TextFileNameFor(inputs[i])] = i;
    BatchPlan plan;
    std::unordered_map<std::string, std::size_t> previousWithName;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const std::string name = TextFileNameFor(inputs[i]);
        if (auto previous = previousWithName.find(name); previous != previousWithName.end()) {
            if (inputs[previous->second] != inputs[i])
                plan.Superseded.push_back({inputs[previous->second], inputs[i], name});
        }
        previousWithName[name] = i;
        if (lastWithName[name] == i) plan.Inputs.push_back(inputs[i]);
    }
    return plan;
}

}  // namespace tarnivel
