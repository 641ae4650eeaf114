// tarnivel-convert: converts web pages into plain-text files from the command line.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "cli/convert.h"

#ifdef TARNIVEL_MIMALLOC
#include <mimalloc.h>
#endif
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif
// Present only in a build that counts for profile-guided optimisation: such a build writes its
// counts at an ordinary exit, which this program skips.
extern "C" void __gcov_dump() __attribute__((weak));

// Fontconfig keeps allocations until the process ends; in a sanitizer build they would turn
// every successful run into a failing one. Our own code stays checked.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:libfreetype\n";
}

int main(int argc, char** argv) {
#ifdef TARNIVEL_MIMALLOC
    // A page's document is hundreds of thousands of small objects faulted in 4 KiB at a time;
    // on huge pages (transparent ones, where the system offers them) the faults nearly vanish
    // and a large page converts about twice as fast. What a page frees stays with its thread
    // for the next page. Threads started from here on get such memory from their first
    // allocation; the conversions run on those.
    mi_option_enable(mi_option_large_os_pages);
    mi_option_set(mi_option_eager_commit_delay, 0);
#endif
    std::ios::sync_with_stdio(false);
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const int status = tarnivel::RunConvert(arguments, std::cout, std::cerr, ::isatty(STDERR_FILENO) == 1,
                                            tarnivel::AfterBatch::ProcessEnds);

    // Every page is written and closed by now. The fonts and the documents' memory go with the
    // process; freeing them one by one would only cost time.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
#ifdef __SANITIZE_ADDRESS__
    __lsan_do_leak_check();  // what an ordinary exit would have checked
#endif
    if (__gcov_dump) __gcov_dump();
    std::_Exit(status);
}
