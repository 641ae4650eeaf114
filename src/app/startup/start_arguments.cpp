/*
 * Reads the start arguments, with the same list walked by two functions. FindEarlyRequest looks
 * only for --help, -h or --version before "--", so that these can be answered before the window
 * system opens. ParseStartArguments accepts those three without acting on them, reads --browse,
 * rejects unknown options and takes at most one file. StartHelp builds the help text, beginning
 * with StartUsage.
 */
#include "app/startup/start_arguments.h"

namespace tarnivel {

std::optional<StartArguments> ParseStartArguments(const std::vector<std::string>& arguments, std::string& error) {
    StartArguments result;
    bool options = true;
    for (const std::string& argument : arguments) {
        if (options && argument == "--") {
            options = false;
        } else if (options && argument == "--browse") {
            result.Browse = true;
        } else if (options && (argument == "--help" || argument == "-h" || argument == "--version")) {
            // answered by FindEarlyRequest before the window system is opened
        } else if (options && argument.size() > 1 && argument[0] == '-') {
            error = "unknown option " + argument;
            return std::nullopt;
        } else if (result.File) {
            error = "only one file can be given";
            return std::nullopt;
        } else {
            result.File = argument;
        }
    }
    return result;
}

EarlyRequest FindEarlyRequest(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        // After "--", an argument spelled like "--help" is a file name, not a request.
        if (argument == "--") break;
        // The first request found wins: "--version --help" gives Version.
        if (argument == "--help" || argument == "-h") return EarlyRequest::Help;
        if (argument == "--version") return EarlyRequest::Version;
    }
    return EarlyRequest::None;
}

std::string StartHelp() {
    return std::string(StartUsage) +
           "Opens the conversion workbench, with FILE in its list of pages to convert;\n"
           "with --browse, opens the built-in browser showing FILE instead.\n"
           "\n"
           "  --browse     open the built-in browser alone, showing FILE\n"
           "  -h, --help   show this help and exit\n"
           "  --version    show the version and exit\n"
           "  --           end the options: a FILE whose name begins with '-' follows\n"
           "\n"
           "Qt's own options, such as -platform NAME, are taken as well. Without a display\n"
           "the program says so and exits with status 1; tarnivel-convert converts pages\n"
           "without one.\n";
}

}  // namespace tarnivel
