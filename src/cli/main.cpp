// tarnivel-convert: converts web pages into plain-text files from the command line.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/convert.h"

#ifdef TARNIVEL_MIMALLOC
#include <mimalloc.h>
#endif

// Fontconfig, reached through Qt, keeps allocations until the process ends; in a sanitizer
// build they would turn every successful run into a failing one. Our own code stays checked.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:libQt6Core\n"
           "leak:libQt6Gui\n"
           "leak:libglib\n";
}

int main(int argc, char** argv) {
#ifdef TARNIVEL_MIMALLOC
    // What a finished page frees goes back to the system at once, not after a delay, so that
    // conversions side by side do not each keep the memory of their largest page.
    mi_option_set(mi_option_decommit_delay, 0);
#endif
    std::ios::sync_with_stdio(false);
    std::vector<std::string> arguments(argv + 1, argv + argc);
    return tarnivel::RunConvert(arguments, std::cout, std::cerr, ::isatty(STDERR_FILENO) == 1);
}
