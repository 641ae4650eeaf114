#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnivel {

// Where the window program would show its windows, as the environment and its arguments say.
struct DisplaySettings {
    std::string_view PlatformArgument;  // the value of -platform, if given
    std::string_view PlatformVariable;  // QT_QPA_PLATFORM
    std::string_view X11Display;        // DISPLAY
    std::string_view WaylandDisplay;    // WAYLAND_DISPLAY
};

// Why no window can be shown, when that is already plain before the windowing system is tried:
// every platform to be tried is X11 or Wayland and neither display is named. Nothing when the
// platform needs no display (offscreen, a frame buffer, VNC) or one may be reached; the platform
// then gives its own reason if it fails.
std::optional<std::string> MissingDisplayReason(const DisplaySettings& settings);

}  // namespace tarnivel
