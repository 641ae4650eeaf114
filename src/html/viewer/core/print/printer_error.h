#pragma once

#include <stdexcept>
#include <string>

namespace tarnivel {

// Raised by the printing path; the message is meant for the user.
class EPrinter : public std::runtime_error {
public:
    explicit EPrinter(const std::string& message) : std::runtime_error(message) {}
};

inline constexpr const char* PrinterNotValidMessage = "Printer selected is not valid";
inline constexpr const char* PrintingInProgressMessage = "Printing in progress";
inline constexpr const char* NotPrintingMessage = "Printer is not currently printing";
inline constexpr const char* NoRoomToPrintMessage = "The print margins leave no room on the page";

}  // namespace tarnivel
