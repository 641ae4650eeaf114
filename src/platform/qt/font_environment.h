#pragma once

#include <string>
#include <vector>

namespace tarnivel {

// A digest of everything that decides which glyphs Qt measures and what advances it gives
// them: the program and every library loaded into it (Qt, FreeType, HarfBuzz, fontconfig),
// each font file and configuration file fontconfig reads, the settings of the environment that
// steer them (Qt's, fontconfig's and the locale, which picks the Chinese fallback), and the
// platform and screen resolution. Two processes with the same digest measure the same advances.
// Files count by name, size and modification time. Needs a QGuiApplication.
// With a `recordDirectory`, fontconfig's inputs are recorded there, and a later process whose
// inputs are unchanged takes the digest without starting fontconfig.
std::string fontEnvironmentFingerprint(const std::string& recordDirectory = {});

// The digest with the files it was taken from, for a record that lets a later process check the
// environment without Qt (font_environment_record.h).
struct FontEnvironment {
    std::string fingerprint;
    std::vector<std::string> files;
    // False when the files and variables do not decide the environment alone: on a display
    // (its resolution and settings count), or when fontconfig's inputs cannot be recorded.
    bool checkableWithoutQt = false;
};
FontEnvironment currentFontEnvironment(const std::string& recordDirectory = {});

}  // namespace tarnivel
