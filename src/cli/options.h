#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/conversion/conversion_job.h"
#include "app/conversion/output_encoding.h"

namespace tarnivel {

// What the command line asks of tarnivel-convert.
struct ConvertOptions {
    std::string OutputDirectory = ".";
    bool StandardOutput = false;  // --stdout or -o -: the one page's text goes to standard output
    bool Tree = false;            // --tree: each directory's tree is mirrored below the output directory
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
// lists are converted after the PATHs, as if they followed them. Standard input can be read
// once: "-" as a PATH and as a list are wrong together, as is "-" twice.
std::optional<ConvertOptions> ParseConvertOptions(const std::vector<std::string>& arguments);

inline constexpr const char* ConvertUsage =
    "usage: tarnivel-convert [-o DIR | --stdout] [--tree] [-w WIDTH] [-j JOBS] [--layout lines|readable]\n"
    "                        [--encoding ENC] [-q] [-0] [--files-from FILE] PATH...\n"
    "       tarnivel-convert --help | --version\n";

}  // namespace tarnivel
