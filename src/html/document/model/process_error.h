#pragma once

#include <stdexcept>
#include <string>

namespace tarnivel {

// Raised while laying out one section that cannot be laid out (for example a table with too
// many columns). The flow that lays the section out reports the message and drops the section.
class EProcessError : public std::runtime_error {
public:
    explicit EProcessError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace tarnivel
