#pragma once

#include <string>
#include <vector>

namespace tarnivel {

// The files below `directory` whose names end in `extension` (".htm", compared in either
// case), breadth-first: the directory's own files first, then its subdirectories level by
// level, each directory's entries in name order. Hidden files (a leading '.') are not found,
// though hidden directories are searched. Linked directories are not entered, so a link
// loop cannot make the search endless. Unreadable directories are passed over.
std::vector<std::string> FindFilesBelow(const std::string& directory, const std::string& extension);

// Every web page below `directory`: the ".htm" files, then the ".html" ones, each once.
std::vector<std::string> FindWebPagesBelow(const std::string& directory);

}  // namespace tarnivel
