// Fontconfig, reached through Qt, keeps allocations until the process ends. These suppressions
// are built into every test so that the sanitizer build passes however it is started; our own
// code stays checked.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:libQt6Core\n"
           "leak:libQt6Gui\n"
           "leak:libQt6Widgets\n"
           "leak:libglib\n";
}
