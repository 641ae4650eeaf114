#pragma once

#include <string>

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

}  // namespace tarnivel
