#pragma once

#include <deque>
#include <string>
#include <vector>

namespace tarnivel {

// A form submitted while an event was being handled, kept until the owner delivers it.
struct FormSubmission {
    std::string Action;
    std::string Method;
    std::vector<std::string> Results;
};

// Submissions wait here so that the handler runs after the click that caused them has
// finished, never inside it.
class PendingSubmissions {
public:
    void Post(FormSubmission submission) { queue_.push_back(std::move(submission)); }
    bool Empty() const { return queue_.empty(); }
    // The oldest submission, removed from the queue.
    FormSubmission Take() {
        FormSubmission first = std::move(queue_.front());
        queue_.pop_front();
        return first;
    }
    void Clear() { queue_.clear(); }

private:
    std::deque<FormSubmission> queue_;
};

}  // namespace tarnivel
