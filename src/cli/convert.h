#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tarnivel {

// The name of the text file made from an input: its file name up to the first '.', plus ".TXT".
std::string TextFileNameFor(const std::string& inputPath);

// tarnivel-convert FILE... [-o DIR]: converts every file into DIR (default: the current
// directory). A file that cannot be read or written is named on `errors` and the batch goes
// on. Returns the exit status: 0 when every file was converted, 1 when one failed, 2 for a
// wrong command line.
int RunConvert(const std::vector<std::string>& arguments, std::ostream& errors);

}  // namespace tarnivel
