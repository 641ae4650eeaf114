#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/advance_store_file.h"

namespace tarnivel {

// Advances measured by earlier runs, kept in a file so that a run meeting only characters it
// knows loads no glyph and opens no fallback face: for a Chinese page that is most of the time
// spent measuring. The file is used only by a process whose font environment is exactly the
// one it was measured in (fontEnvironmentFingerprint()); in any other, fonts measure afresh.
// Off unless a program enables it; one store per process, as fonts are.
class AdvanceStore {
public:
    // Keeps advances in `directory`: read when the first glyph set is made, written by save().
    // Call before the application is made: the variables the process started with are taken
    // here, for a later run to compare its own with.
    static void enable(std::string directory);

    // Hands over the stored advances of a glyph set (glyphSetKey() in UTF-8), when the store is
    // enabled and knows it; the glyph set holds them from then on, and save() asks it for them.
    static std::optional<StoredGlyphSet> take(std::string_view key);

    // Writes the advances of this process's glyph sets, with the stored ones it did not use,
    // when it measured anything new; older files of other environments are removed. Call when
    // no thread measures any more. False when a file was due and could not be written.
    static bool save();
};

}  // namespace tarnivel
