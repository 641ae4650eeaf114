#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "app/web_page_name.h"

namespace tarnivel {

// tarnivel-convert [-o DIR] [-w PIXELS] [-j JOBS] [-q] PATH...: converts every file named, and
// every web page below every directory named, into DIR (the current directory by default,
// made when missing), laid out PIXELS wide (the conversion viewer's 21 by default), JOBS at a
// time (one per processor by default). Every failure is named on `errors` and the batch goes
// on. With `terminal`, progress and a closing count go to `errors` unless -q is given.
// Returns the exit status: 0 when every file was converted, 1 when any failed, 2 for a wrong
// command line.
int RunConvert(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors, bool terminal);

// The same without a terminal, help and version going to standard output.
int RunConvert(const std::vector<std::string>& arguments, std::ostream& errors);

}  // namespace tarnivel
