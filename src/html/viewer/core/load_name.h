#pragma once

#include <string>

namespace tarnivel {

// A name handed to a file load: the file, and the anchor written after its first "#".
struct SplitLoadName {
    std::string File;
    std::string Anchor;  // empty when the name has no "#"
};

// Anchors and searched texts longer than this are cut.
constexpr std::size_t MaxShortText = 255;

// Cuts the name at its first "#"; the anchor keeps at most 255 characters.
SplitLoadName SplitAtAnchor(const std::string& name);

// The page that shows a picture file alone: one IMG element naming it, cut to 255 bytes.
std::string PictureElementText(const std::string& fileName);

// A regular file (or anything but a directory) of that name exists.
bool LoadableFileExists(const std::string& fileName);

// The name made absolute against the current directory; unchanged when that fails.
std::string ExpandFileName(const std::string& fileName);

}  // namespace tarnivel
