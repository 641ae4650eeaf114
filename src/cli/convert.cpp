#include "cli/convert.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>

#include "html/reader/html_reader.h"

namespace tarnivel {
namespace {

constexpr const char* Program = "tarnivel-convert";

void Usage(std::ostream& errors) { errors << "usage: " << Program << " FILE... [-o DIR]\n"; }

// Returns the system's reason when the text cannot be written.
std::string WriteText(const std::filesystem::path& path, const TTextSink& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return std::strerror(errno ? errno : EIO);
    for (const std::string& piece : text.Pieces) out << piece << "\r\n";
    out.flush();
    if (!out) return std::strerror(errno ? errno : EIO);
    return {};
}

}  // namespace

std::string TextFileNameFor(const std::string& inputPath) {
    std::string name = std::filesystem::path(inputPath).filename().string();
    return name.substr(0, name.find('.')) + ".TXT";
}

int RunConvert(const std::vector<std::string>& arguments, std::ostream& errors) {
    std::vector<std::string> inputs;
    std::filesystem::path outputDir = ".";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "-o") {
            if (i + 1 == arguments.size()) {
                Usage(errors);
                return 2;
            }
            outputDir = arguments[++i];
        } else {
            inputs.push_back(arguments[i]);
        }
    }
    if (inputs.empty()) {
        Usage(errors);
        return 2;
    }

    int status = 0;
    for (const std::string& input : inputs) {
        TTextSink text;
        TAnchorNames names;
        try {
            ParseHtmlFile(text, names, input);
        } catch (const std::exception& e) {
            errors << Program << ": " << input << ": " << e.what() << "\n";
            status = 1;
            continue;
        }
        std::filesystem::path output = outputDir / TextFileNameFor(input);
        errno = 0;
        if (std::string reason = WriteText(output, text); !reason.empty()) {
            errors << Program << ": " << output.string() << ": " << reason << "\n";
            status = 1;
        }
    }
    return status;
}

}  // namespace tarnivel
