#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tarnivel {

// The files below `directory` whose names end in one of `extensions` (".htm", compared in
// either case), one list for each extension in its order, from one walk of the tree; a file is
// in the list of the first extension it ends in. Each list is breadth-first: the directory's own
// files first, then its subdirectories level by level, each directory's entries in name order.
// Hidden files (a leading '.') are not found, though hidden directories are searched. A link to
// a file counts as the file; linked directories are not entered, so a link loop cannot make the
// search endless. Unreadable directories are passed over.
std::vector<std::vector<std::string>> FindFilesBelow(const std::string& directory,
                                                     std::initializer_list<std::string_view> extensions);

// Every web page below `directory`: the ".htm" files, then the ".html" ones.
std::vector<std::string> FindWebPagesBelow(const std::string& directory);

}  // namespace tarnivel
