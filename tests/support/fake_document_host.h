#pragma once

#include <functional>
#include <string>
#include <vector>

#include "html/document/model/document_host.h"

namespace tarnivel::testing {

// A document host that records what the document asks of it and answers with what a test set.
class FakeDocumentHost : public DocumentHost {
public:
    struct Submission {
        std::string action;
        std::string method;
        std::vector<std::string> results;
    };

    std::vector<std::string> errors;
    std::vector<Submission> submissions;
    bool takesSubmissions = true;
    // Runs before a submission is recorded; it may clear the document.
    std::function<void()> whileSubmitting;
    Clipboard* clipboard = nullptr;
    ChildControlHost* surface = nullptr;
    std::vector<TSectionList*> backColourChanges;

    void ShowError(const std::string& message) override { errors.push_back(message); }
    bool TakesSubmissions() const override { return takesSubmissions; }
    void SubmitForm(const std::string& action, const std::string& method,
                    std::vector<std::string> results) override {
        if (whileSubmitting) whileSubmitting();
        submissions.push_back({action, method, std::move(results)});
    }
    Clipboard* CopyTarget() override { return clipboard; }
    ChildControlHost* ControlSurface() override { return surface; }
    void BackColorChanged(TSectionList& document) override { backColourChanges.push_back(&document); }
};

}  // namespace tarnivel::testing
