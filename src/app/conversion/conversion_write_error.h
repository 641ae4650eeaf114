#pragma once

#include <stdexcept>

namespace tarnivel {

// Writing a converted file failed; the message names the file and the system's reason.
class EConversionWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tarnivel
