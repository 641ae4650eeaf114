#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tarnivel {

// What a click on a link to a local program, sound or media file starts, decided before
// anything starts so that it can be checked without starting it.
struct LinkLaunch {
    enum class Kind {
        None,     // the viewer follows the link itself
        Sound,    // ".WAV": opened with the desktop's player
        Program,  // ".EXE": started directly, never through a shell
        Media,    // ".MID", ".AVI": opened with the desktop's player
    };
    Kind kind = Kind::None;
    std::string file;                    // the resolved file
    std::vector<std::string> arguments;  // for a program: the parameter text split at blanks
};

// True when the browser looks at the link itself: a relative name or one with a drive letter
// (its first ':' is the first or second character, or it has none), or any link holding
// "FILE:" in any case. Web and mail addresses are left to the viewer.
bool IsLocalLink(const std::string& src);

// The launch a local link asks for. The link (at most 255 characters) splits at its first
// blank or '?' into a name and parameter text; `resolve` turns the name into a file. The
// file's extension decides the kind.
LinkLaunch ClassifyLocalLink(const std::string& src, const std::function<std::string(const std::string&)>& resolve);

}  // namespace tarnivel
