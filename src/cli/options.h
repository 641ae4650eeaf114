#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/conversion_job.h"
#include "app/output_encoding.h"

namespace tarnivel {

// What the command line asks of tarnivel-convert.
struct ConvertOptions {
    std::string OutputDirectory = ".";
    int Width = 0;  // pixels of text; 0 for the conversion viewer's own width
    int Jobs = 0;   // conversions side by side; 0 for one per processor
    TextLayout Layout = TextLayout::Lines;
    bool Quiet = false;
    bool NulSeparated = false;           // -0: the name lists are NUL-separated
    std::vector<std::string> NameLists;  // --files-from: lists of names to convert ("-" for standard input)
    OutputEncoding Encoding = OutputEncoding::PageOwn;  // --encoding
    bool Help = false;
    bool Version = false;
    std::vector<std::string> Paths;
};

// The options, or nothing for a wrong command line. "--" ends the options. The names in the
// lists are converted after the PATHs, as if they followed them.
std::optional<ConvertOptions> ParseConvertOptions(const std::vector<std::string>& arguments);

inline constexpr const char* ConvertUsage =
    "usage: tarnivel-convert [-o DIR] [-w PIXELS] [-j JOBS] [--layout lines|readable] [-q] PATH...\n"
    "       tarnivel-convert [-o DIR] [-w PIXELS] [-j JOBS] [--layout lines|readable] [-q] [-0] --files-from FILE "
    "[PATH...]\n";

}  // namespace tarnivel
