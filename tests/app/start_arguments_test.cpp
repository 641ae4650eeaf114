#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/start_arguments.h"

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
        {{"--bogus"}, false, false, std::nullopt},
        {{"a.htm", "b.htm"}, false, false, std::nullopt},
    };
    for (const auto& c : cases) {
        std::string error;
        const std::optional<StartArguments> parsed = ParseStartArguments(c.arguments, error);
        ASSERT_EQ(parsed.has_value(), c.valid) << ::testing::PrintToString(c.arguments);
        if (!parsed) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(parsed->Browse, c.browse);
        EXPECT_EQ(parsed->File, c.file);
    }
}

}  // namespace
}  // namespace tarnivel
