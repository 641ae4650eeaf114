#pragma once

#include <stdexcept>
#include <string>

namespace tarnivel {

// The source ended inside a comment or a <! declaration.
class EParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file could not be opened or read; the message is the system's reason.
class EInOutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline const char* const OpenCommentMessage = "Open Comment at End of HTML File";

}  // namespace tarnivel
