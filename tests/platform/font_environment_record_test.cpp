/*
 * Tests a record of the font environment, where encode writes a fingerprint together with the
 * listed files and the font-related environment variables. verifiedFingerprint hands back that
 * fingerprint only while the text is intact and those files and variables still match. The fixture
 * makes a per-process temporary directory holding one font file, and it also names a second file
 * that does not exist, so both presence and absence are recorded. ScopedVariable sets or clears
 * variables around each check and restores them when it goes out of scope.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/font_environment_record.h"

namespace tarnivel {
namespace {

namespace fs = std::filesystem;
namespace record = font_environment_record;

// Sets a variable for one case and puts it back after.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        // The previous value is copied before the change so the destructor can put it back; a null
        // value unsets the variable instead of setting it.
        if (const char* old = ::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedVariable() {
        // A variable that did not exist before is unset again rather than left empty.
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; every caller here passes a
    // string literal.
    const char* name_;
    std::optional<std::string> old_;
};

class FontEnvironmentRecord : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes that run at the same time from sharing a
        // directory.
        directory_ = fs::temp_directory_path() / ("tarnivel-record-" + std::to_string(::getpid()));
        fs::create_directories(directory_);
        font_ = (directory_ / "a font.ttf").string();
        // The content gives the file a size and contents that the cases below alter and then
        // restore.
        std::ofstream(font_) << "glyphs";
    }
    void TearDown() override { fs::remove_all(directory_); }

    std::string Record() {
        // The missing.conf path is recorded while it does not exist, so its later appearance
        // counts as a change.
        const auto text = record::encode("fingerprint-1", {font_, (directory_ / "missing.conf").string()}, record::fontVariables());
        EXPECT_TRUE(text);
        // If encode refuses, the test has already failed, and the empty text that results is
        // itself refused by verification.
        return text.value_or("");
    }

    fs::path directory_;
    std::string font_;
};

// A later process takes the fonts of the record only while nothing they were measured with
// has changed.
TEST_F(FontEnvironmentRecord, HoldsOnlyWhileFilesAndVariablesAreUnchanged) {
    // Both display variables are cleared first because they are among the variables the record
    // checks below.
    ScopedVariable noDisplay("DISPLAY", nullptr);
    ScopedVariable noWayland("WAYLAND_DISPLAY", nullptr);
    EXPECT_EQ(record::verifiedFingerprint(Record()), "fingerprint-1");

    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a font file grew", [&] { std::ofstream(font_, std::ios::app) << "more"; }},
        {"a missing file appeared", [&] { std::ofstream(directory_ / "missing.conf") << "<fontconfig/>"; }},
        {"a font file went", [&] { fs::remove(font_); }},
    };
    for (const Case& c : cases) {
        // A fresh record is made before each change, so each case checks exactly one difference.
        const std::string text = Record();
        c.change();
        EXPECT_FALSE(record::verifiedFingerprint(text)) << c.name;
        // Undoes the change by removing the config and rewriting the font with its original
        // content, so the next case starts from the recorded state.
        fs::remove(directory_ / "missing.conf");
        std::ofstream(font_, std::ios::trunc) << "glyphs";
    }

    const std::string text = Record();
    const std::pair<const char*, const char*> variables[] = {
        {"QT_SCALE_FACTOR", "2"}, {"FONTCONFIG_FILE", "/elsewhere"}, {"LC_ALL", "zh_CN.GB2312"},
        {"LD_LIBRARY_PATH", "/opt/qt"}, {"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"},
    };
    for (const auto& [name, value] : variables) {
        // Each change is undone at the end of its iteration, which is why the record verifies
        // again after the loop.
        ScopedVariable changed(name, value);
        EXPECT_FALSE(record::verifiedFingerprint(text)) << name;
    }
    EXPECT_EQ(record::verifiedFingerprint(text), "fingerprint-1");
    // A variable of no consequence to fonts leaves it standing.
    ScopedVariable other("TARNIVEL_UNRELATED", "1");
    EXPECT_EQ(record::verifiedFingerprint(text), "fingerprint-1");
}

TEST_F(FontEnvironmentRecord, RefusesDamagedRecords) {
    ScopedVariable noDisplay("DISPLAY", nullptr);
    ScopedVariable noWayland("WAYLAND_DISPLAY", nullptr);
    const std::string text = Record();
    // Keeps everything after the first two lines, the header and the fingerprint, so damaged
    // headers can be put in front of otherwise valid lines.
    const std::string lines = text.substr(text.find('\n', text.find('\n') + 1) + 1);
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"another mark", "tarnivel fonts ready 0\nfingerprint-1\n" + lines},
        {"no fingerprint", "tarnivel fonts ready 1\n\n" + lines},
        {"cut inside a line", text.substr(0, text.size() - 3)},
        {"a line of unknown kind", text + "font\tx\n"},
        {"a file line without its stamp", text + "file\t" + font_ + "\n"},
        {"a variable more", text + "env\tQT_EXTRA=1\n"},
    };
    for (const auto& [name, damaged] : cases) EXPECT_FALSE(record::verifiedFingerprint(damaged)) << name;
    // Names that cannot be written as lines are not recorded at all.
    EXPECT_FALSE(record::encode("fingerprint-1", {"/a\nb"}, {}));
    // A tab would clash with the tab that separates a line's kind from its content, as in the file
    // lines above.
    EXPECT_FALSE(record::encode("fingerprint-1", {"/a\tb"}, {}));
}

}  // namespace
}  // namespace tarnivel
