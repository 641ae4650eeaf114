#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "app/desktop_entry.h"

namespace tarnivel {
namespace {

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
    for (const auto& c : cases) EXPECT_EQ(QuotedExecArgument(c.argument), c.quoted) << c.argument;
}

TEST(DesktopEntryText, OffersTheProgramForWebPagesAndEscapesTheValue) {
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
    DesktopEntryTest() {
        dir = std::filesystem::temp_directory_path() / ("tarnivel-entry-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        if (const char* old = std::getenv("XDG_DATA_HOME")) saved = old;
        ::setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    }
    ~DesktopEntryTest() override {
        if (saved)
            ::setenv("XDG_DATA_HOME", saved->c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    std::string entry() const {
        std::ifstream in(dir / "data/applications/QLM-Tarnivel.desktop", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path dir;
    std::optional<std::string> saved;
};

TEST_F(DesktopEntryTest, AMovedProgramKeepsTheOldPathUntilRegisteredAgain) {
    ASSERT_TRUE(RegisterDesktopEntry("/old/place/tarnivel", "tarnivel").Done);
    EXPECT_NE(entry().find("Exec=/old/place/tarnivel %f"), std::string::npos);
    const DesktopEntryResult again = RegisterDesktopEntry("/new/place/tarnivel", "tarnivel");
    ASSERT_TRUE(again.Done);
    EXPECT_EQ(again.Path, (dir / "data/applications/QLM-Tarnivel.desktop").string());
    EXPECT_NE(entry().find("Exec=/new/place/tarnivel %f"), std::string::npos);
    EXPECT_EQ(entry().find("/old/place"), std::string::npos);
}

TEST_F(DesktopEntryTest, WithoutXdgDataHomeTheEntryGoesUnderHome) {
    ::unsetenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const std::string savedHome = home ? home : "";
    ::setenv("HOME", dir.c_str(), 1);
    EXPECT_EQ(DesktopEntryDirectory(), (dir / ".local/share/applications").string() + "/");
    ::setenv("XDG_DATA_HOME", "relative/path", 1);  // not absolute: ignored
    EXPECT_EQ(DesktopEntryDirectory(), (dir / ".local/share/applications").string() + "/");
    ::setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
}  // namespace tarnivel
