/*
 * Table-driven tests of the start-up checks: each case gives arguments or display settings with
 * the expected outcome, and one loop runs them all. Arguments must keep a file name exactly as
 * given and take --browse on either side of it, while help or version must be found before "--".
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/startup/display_requirement.h"
#include "app/startup/start_arguments.h"

namespace tarnivel {
namespace {

TEST(ParseStartArguments, TakesOneFileAsItStandsAndTheBrowseOption) {
    const struct {
        std::vector<std::string> arguments;
        bool valid;
        bool browse;
        std::optional<std::string> file;
    } cases[] = {
        {{}, true, false, std::nullopt},
        {{"page.htm"}, true, false, "page.htm"},
        {{"../a dir/Page #1.HTM"}, true, false, "../a dir/Page #1.HTM"},
        {{"--browse"}, true, true, std::nullopt},
        {{"--browse", "page.htm"}, true, true, "page.htm"},
        {{"page.htm", "--browse"}, true, true, "page.htm"},
        {{"--", "--browse"}, true, false, "--browse"},
        {{"-"}, true, false, "-"},
        {{"--version"}, true, false, std::nullopt},
        {{"--bogus"}, false, false, std::nullopt},
        {{"a.htm", "b.htm"}, false, false, std::nullopt},
    };
    for (const auto& c : cases) {
        std::string error;
        const std::optional<StartArguments> parsed = ParseStartArguments(c.arguments, error);
        // ASSERT ends the whole test at the first case whose validity differs, printing its
        // arguments, so the checks below never read an empty optional.
        ASSERT_EQ(parsed.has_value(), c.valid) << ::testing::PrintToString(c.arguments);
        if (!parsed) {
            // A rejected input must always come with a message.
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(parsed->Browse, c.browse);
        EXPECT_EQ(parsed->File, c.file);
    }
}

// Words after "--" count as names, so {"--", "--help"} asks for nothing, yet a request after other
// options, as after "-platform xcb", is still found.
TEST(FindEarlyRequest, AnswersHelpAndVersionBeforeTheEndOfOptions) {
    const struct {
        std::vector<std::string> arguments;
        EarlyRequest request;
    } cases[] = {
        {{}, EarlyRequest::None},
        {{"page.htm"}, EarlyRequest::None},
        {{"--help"}, EarlyRequest::Help},
        {{"-h"}, EarlyRequest::Help},
        {{"-platform", "xcb", "--version"}, EarlyRequest::Version},
        {{"--browse", "--help", "page.htm"}, EarlyRequest::Help},
        {{"--", "--help"}, EarlyRequest::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindEarlyRequest(c.arguments), c.request) << ::testing::PrintToString(c.arguments);
}

// Platform lists are split on ";" and one entry that needs no display is enough: "xcb;offscreen"
// with no display named is not missing, "wayland;xcb" is. The argument overrides the variable
// either way.
TEST(MissingDisplayReason, OnlyWhenEveryPlatformToTryNeedsADisplayThatIsNotNamed) {
    const struct {
        DisplaySettings settings;
        bool missing;
    } cases[] = {
        {{"", "", "", ""}, true},
        {{"", "", ":0", ""}, false},
        {{"", "", "", "wayland-0"}, false},
        {{"", "xcb", "", ""}, true},
        {{"", "wayland-egl", "", ""}, true},
        {{"", "wayland;xcb", "", ""}, true},
        {{"", "offscreen", "", ""}, false},
        {{"", "xcb;offscreen", "", ""}, false},
        {{"", "vnc:size=800x600", "", ""}, false},
        {{"offscreen", "xcb", "", ""}, false},  // the argument wins over the variable
        {{"xcb", "offscreen", "", ""}, true},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> reason = MissingDisplayReason(c.settings);
        EXPECT_EQ(reason.has_value(), c.missing)
            << c.settings.PlatformArgument << " | " << c.settings.PlatformVariable << " | " << c.settings.X11Display;
        if (reason) {
            // The reason is one fixed text whatever platforms were asked for.
            EXPECT_EQ(*reason, "DISPLAY or WAYLAND_DISPLAY is not set");
        }
    }
}

}  // namespace
}  // namespace tarnivel
