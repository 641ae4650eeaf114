#pragma once

#include <string>

namespace tarnivel {

// A name the batch converts: its last three characters are "HTM" or its last four "HTML", in
// either case. No dot is needed before them, so "XHTM" counts and ".HTM5" does not.
bool IsWebPageName(const std::string& fileName);

// The name of the text file made from an input: the input's file name (after the last '/') up
// to its first '.', plus ".TXT". "index.old.htm" gives "index.TXT".
std::string TextFileNameFor(const std::string& inputPath);

}  // namespace tarnivel
