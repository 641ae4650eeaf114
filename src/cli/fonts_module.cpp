/*
 * Finds the fonts library through the running program's own path, tries two candidate folders in
 * order, opens the first that exists and loads, and calls its exported entry function to get the
 * fonts. A missing candidate is skipped without a word. A candidate that fails to open, or lacks
 * the entry, records a reason before the next is tried. Only the last reason survives into
 * `error`.
 */
#include "cli/fonts_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#ifndef TARNIVEL_FONTS_MODULE
// Either name may be set by the build; these are the defaults.
#define TARNIVEL_FONTS_MODULE "libtarnivel-fonts.so"
#endif
#ifndef TARNIVEL_FONTS_MODULE_FROM_PROGRAM
#define TARNIVEL_FONTS_MODULE_FROM_PROGRAM "../lib/tarnivel"
#endif

namespace tarnivel {

MeasuringFonts* LoadFontsModule(std::string& error) {
    // Beside the program's own file, never by a search path that the environment could steer.
    std::error_code failed;
    // On Linux this link resolves to the running executable even when it was started through a
    // symlink; the error-code form reports failure instead of throwing.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (failed) {
        error = "cannot find the program's own folder: " + failed.message();
        return nullptr;
    }
    const std::filesystem::path folder = program.parent_path();
    const std::filesystem::path candidates[] = {
        folder / TARNIVEL_FONTS_MODULE_FROM_PROGRAM / TARNIVEL_FONTS_MODULE,  // installed
        folder / "../lib/tarnivel" / TARNIVEL_FONTS_MODULE,                    // as built
    };
    std::string reasons;
    for (const std::filesystem::path& candidate : candidates) {
        // An error while checking counts as absent and is not reported.
        if (!std::filesystem::exists(candidate, failed)) continue;
        // RTLD_NOW resolves every symbol at load, so a missing dependency fails here rather than
        // at a later call.
        void* library = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            const char* reason = ::dlerror();
            // dlerror may return null; the path then stands as the reason.
            reasons = reason ? reason : candidate.string();
            continue;
        }
        const auto entry = reinterpret_cast<MeasuringFontsEntry>(::dlsym(library, MeasuringFontsEntryName));
        if (!entry) {
            reasons = candidate.string() + " is not a library of fonts";
            continue;  // the library stays loaded: what it set up may still be in use
        }
        // The handle is never closed, because the returned fonts live inside the library.
        return entry();
    }
    // `reasons` is empty only when no candidate existed.
    error = "cannot load the library of fonts: " +
            (reasons.empty() ? std::string(TARNIVEL_FONTS_MODULE) + " not found beside the program" : reasons);
    return nullptr;
}

}  // namespace tarnivel
