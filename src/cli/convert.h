#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "app/conversion/web_page_name.h"

namespace tarnivel {

// What becomes of the pages' documents and the fonts once the batch is done.
enum class AfterBatch {
    FreeEverything,
    // The process ends right after the batch: the operating system takes the memory back at
    // once, so the documents are not freed one object at a time, and the workers' threads wait
    // for the end instead of ending first. A build with AddressSanitizer frees everything still,
    // so that its leak check sees our own memory.
    ProcessEnds,
};

// tarnivel-convert [-o DIR | --stdout] [--tree] [-w WIDTH] [-j JOBS] [-q] [-0] [--files-from FILE]
// PATH...: converts every file named, on the command line or in a list FILE ("-" reads `in`),
// every web page below every directory named, and with PATH "-" the page `in` gives, into
// DIR (the current directory by default, made when missing) or to `out`, laid out WIDTH wide
// (pixels, the conversion viewer's 21 by default; columns in the readable layout), JOBS at a
// time (one per processor by default). Each page has a text file of its own (see PlanBatch).
// Every failure is named on `errors` and the batch goes on. With `terminal`, progress and a
// closing count go to `errors` unless -q is given. Returns the exit status: 0 when every file was converted, 1 when any failed, 2 for a
// wrong command line. A list that cannot be read is named too and makes the status 1. Pages
// are measured with the installed fonts (fonts/), read directly: no window system is needed.
int RunConvert(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out, std::ostream& errors,
               bool terminal, AfterBatch after = AfterBatch::FreeEverything);
// The same reading "-" from standard input.
int RunConvert(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors, bool terminal,
               AfterBatch after = AfterBatch::FreeEverything);

// The same without a terminal, help and version going to standard output.
int RunConvert(const std::vector<std::string>& arguments, std::ostream& errors);

}  // namespace tarnivel
