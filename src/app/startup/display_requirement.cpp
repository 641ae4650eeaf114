#include "app/startup/display_requirement.h"

namespace tarnivel {

namespace {

bool NeedsDisplay(std::string_view platform) {
    // A platform's name may carry options after a colon ("xcb:foo").
    platform = platform.substr(0, platform.find(':'));
    return platform == "xcb" || platform.starts_with("wayland");
}

}  // namespace

std::optional<std::string> MissingDisplayReason(const DisplaySettings& settings) {
    if (!settings.X11Display.empty() || !settings.WaylandDisplay.empty()) return std::nullopt;
    // The platforms are tried in the order given, separated by ';'. With none given, Qt tries its
    // default, X11 or Wayland on this system.
    const std::string_view platforms =
        !settings.PlatformArgument.empty() ? settings.PlatformArgument : settings.PlatformVariable;
    std::string_view rest = platforms;
    while (!rest.empty()) {
        const std::size_t end = rest.find(';');
        const std::string_view platform = rest.substr(0, end);
        if (!platform.empty() && !NeedsDisplay(platform)) return std::nullopt;
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return std::string("DISPLAY or WAYLAND_DISPLAY is not set");
}

}  // namespace tarnivel
