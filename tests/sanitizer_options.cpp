// Fontconfig keeps allocations until the process ends. These suppressions are built into every
// test so that the sanitizer build passes however it is started; our own code stays checked.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:libQt6Core\n"
           "leak:libQt6Gui\n"
           "leak:libQt6Widgets\n"
           "leak:libglib\n";
}

// The leak checker's walk of dynamically loaded libraries' thread-local blocks faults on this
// C library once Qt has loaded an image plugin; blocks of the program's own libraries are still
// scanned.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
