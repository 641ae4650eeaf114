#include "cli/convert.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>

#include "html/document/section_list.h"
#include "html/document/selection_text.h"
#include "html/reader/html_reader.h"
#include "html/reader/load_defaults.h"
#include "platform/qt/gui_application.h"
#include "platform/qt/qt_canvas.h"

namespace tarnivel {
namespace {

constexpr const char* Program = "tarnivel-convert";

void Usage(std::ostream& errors) { errors << "usage: " << Program << " FILE... [-o DIR] [-w PIXELS]\n"; }

// A width in pixels: digits only, at least 1.
std::optional<int> ReadWidth(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [next, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || next != end || value < 1) return std::nullopt;
    return value;
}

// Returns the system's reason when the text cannot be written.
std::string WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return std::strerror(errno ? errno : EIO);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    if (!out) return std::strerror(errno ? errno : EIO);
    return {};
}

}  // namespace

std::string TextFileNameFor(const std::string& inputPath) {
    std::string name = std::filesystem::path(inputPath).filename().string();
    return name.substr(0, name.find('.')) + ".TXT";
}

std::string ConvertedText(TSectionList& document, int width) {
    QtCanvas canvas;
    int maxWidth = 0;
    int counter = 0;
    document.LayOut(canvas, 0, width, maxWidth, counter);
    document.SelFrom = 0;
    document.SelTo = document.TextLength();
    std::string text = SelectedText(document);
    // Every line the collector completes ends in CR LF; a text it left open gets one.
    if (!text.empty() && text.back() != '\n') text.append("\r\n");
    return text;
}

int RunConvert(const std::vector<std::string>& arguments, std::ostream& errors) {
    std::vector<std::string> inputs;
    std::filesystem::path outputDir = ".";
    int width = ConversionLayoutWidth;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "-o" || argument == "-w") {
            if (i + 1 == arguments.size()) {
                Usage(errors);
                return 2;
            }
            const std::string& value = arguments[++i];
            if (argument == "-o") {
                outputDir = value;
            } else if (std::optional<int> pixels = ReadWidth(value)) {
                width = *pixels;
            } else {
                Usage(errors);
                return 2;
            }
        } else {
            inputs.push_back(argument);
        }
    }
    if (inputs.empty()) {
        Usage(errors);
        return 2;
    }

    ensureGuiApplication();
    int status = 0;
    TSectionList document;
    TAnchorNames names;
    const TViewerDefaults defaults;
    for (const std::string& input : inputs) {
        std::string text;
        try {
            PrepareDocumentForLoad(document, names, defaults);
            ParseHtmlFile(document, names, input);
            text = ConvertedText(document, width);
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
