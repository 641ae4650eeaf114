/*
 * Reads the arguments after the program's name in one pass. Until "--", it knows --browse and
 * --help or -h, and it rejects any other argument that starts with '-'. Every other argument is a
 * file, and only one is allowed. A lone "-" is one character long, so it fails the option test and
 * is taken as a file.
 */
#include "app/start_arguments.h"

namespace tarnivel {

std::optional<StartArguments> ParseStartArguments(const std::vector<std::string>& arguments, std::string& error) {
    StartArguments result;
    bool options = true;
    for (const std::string& argument : arguments) {
        if (options && argument == "--") {
            options = false;
        } else if (options && argument == "--browse") {
            result.Browse = true;
        } else if (options && (argument == "--help" || argument == "-h")) {
            result.Help = true;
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

}  // namespace tarnivel
