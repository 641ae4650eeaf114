/*
 * Checks how the desktop entry for the program is built and where it is written: the quoting of an
 * Exec argument, the entry's full text, and the file registered under XDG_DATA_HOME, or under HOME
 * when that variable is unset or relative. The fixture points XDG_DATA_HOME into a scratch folder
 * and reads the written entry back from there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/startup/desktop_entry.h"
#include "support/scratch_folder.h"

namespace tarnivel {
namespace {

// Plain paths stay bare. Spaces, double quotes, dollar signs, backticks, backslashes and the empty
// string force double quotes, with a backslash put before each ", $, ` and \. A single quote only
// forces the quotes, and % is doubled without quoting.
TEST(QuotedExecArgument, QuotesReservedCharactersAndKeepsPercentSignsLiteral) {
    const struct {
        const char* argument;
        const char* quoted;
    } cases[] = {
        {"/usr/bin/tarnivel", "/usr/bin/tarnivel"},
        {"/opt/my tools/tarnivel", "\"/opt/my tools/tarnivel\""},
        {"/opt/a\"b", "\"/opt/a\\\"b\""},
        {"/opt/$HOME/`x`", "\"/opt/\\$HOME/\\`x\\`\""},
        {"/opt/back\\slash", "\"/opt/back\\\\slash\""},
        {"/opt/100%/tarnivel", "/opt/100%%/tarnivel"},
        {"/opt/it's", "\"/opt/it's\""},
        {"", "\"\""},
    };
    // The argument is streamed on failure so the failing row is named.
    for (const auto& c : cases) EXPECT_EQ(QuotedExecArgument(c.argument), c.quoted) << c.argument;
}

TEST(DesktopEntryText, OffersTheProgramForWebPagesAndEscapesTheValue) {
    // The one backslash is escaped by the Exec quoting into two, and each of those is escaped
    // again as an entry value, so the eight backslashes of the literal below are four in the file.
    const std::string text = DesktopEntryText("/opt/back\\slash/tarnivel", "tarnivel");
    EXPECT_EQ(text,
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Name=QLM-Tarnivel\n"
              "Exec=\"/opt/back\\\\\\\\slash/tarnivel\" %f\n"
              "Icon=tarnivel\n"
              "MimeType=text/html;\n"
              "Terminal=false\n");
}

class DesktopEntryTest : public ::testing::Test {
protected:
    // Reads the entry from the fixed file name under the data directory that XDG_DATA_HOME names.
    std::string entry() const { return testing::ReadFile(dir / "data/applications/QLM-Tarnivel.desktop"); }

    // Members are initialised in declaration order, so the scratch folder exists before dir takes
    // its path and before XDG_DATA_HOME is set to dir/data.
    testing::ScratchFolder scratch{"entry"};
    std::filesystem::path dir = scratch.path();
    testing::ScopedEnvironment dataHome{"XDG_DATA_HOME", (dir / "data").string()};
};

TEST_F(DesktopEntryTest, AMovedProgramKeepsTheOldPathUntilRegisteredAgain) {
    // The second registration writes to the same path and replaces the whole entry, so no trace of
    // the old location is left.
    ASSERT_TRUE(RegisterDesktopEntry("/old/place/tarnivel", "tarnivel").Done);
    EXPECT_NE(entry().find("Exec=/old/place/tarnivel %f"), std::string::npos);
    const DesktopEntryResult again = RegisterDesktopEntry("/new/place/tarnivel", "tarnivel");
    ASSERT_TRUE(again.Done);
    EXPECT_EQ(again.Path, (dir / "data/applications/QLM-Tarnivel.desktop").string());
    EXPECT_NE(entry().find("Exec=/new/place/tarnivel %f"), std::string::npos);
    EXPECT_EQ(entry().find("/old/place"), std::string::npos);
}

TEST_F(DesktopEntryTest, WithoutXdgDataHomeTheEntryGoesUnderHome) {
    // HOME points at the scratch folder so the fallback directory is known.
    const testing::ScopedEnvironment home{"HOME", dir.string()};
    {
        // Inside this block XDG_DATA_HOME is unset; the expected directory is
        // HOME/.local/share/applications with a trailing slash.
        const testing::ScopedEnvironment unset{"XDG_DATA_HOME", std::nullopt};
        EXPECT_EQ(DesktopEntryDirectory(), (dir / ".local/share/applications").string() + "/");
    }
    const testing::ScopedEnvironment relative{"XDG_DATA_HOME", "relative/path"};  // not absolute: ignored
    EXPECT_EQ(DesktopEntryDirectory(), (dir / ".local/share/applications").string() + "/");
}

}  // namespace
}  // namespace tarnivel
