#pragma once

#include <string>
#include <vector>

#include "platform/file_stamp.h"

namespace tarnivel {

// A file or folder whose name, size and modification time decide what fontconfig finds: a
// configuration file or folder it read, a font folder it scans, a font file with its face
// index, or a file an <include> names that was missing when fontconfig looked.
struct FontconfigInput {
    std::string kind;  // "conf", "dir", "font <index>" or "watch"
    std::string path;
};

struct FontconfigInputs {
    std::vector<FontconfigInput> inputs;
    // False when an <include> cannot be named exactly (relative to the working folder, `~`
    // without HOME, or in a configuration file that cannot be read back) or fontconfig reads
    // below a root of its own: then a record of these inputs could miss a file that appears.
    bool recordable = true;
};

// Everything fontconfig's current configuration was made from; initialises fontconfig, which
// parses its whole configuration.
FontconfigInputs currentFontconfigInputs();

}  // namespace tarnivel
