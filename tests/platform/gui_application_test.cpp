/*
 * Tests the Qt application helpers. noDisplayAvailable decides from DISPLAY and WAYLAND_DISPLAY
 * whether any display exists, and ensureGuiApplication creates one QGuiApplication and reuses it
 * on later calls. ScopedEnvironment changes one variable for a scope and restores it on exit.
 */
#include "platform/qt/gui_application.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace tarnivel::testing {
namespace {

// Sets or clears an environment variable for one scope.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        // The old value is copied because the pointer from getenv may not survive the setenv that
        // follows.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    // Copying is deleted so no two objects restore the same variable.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(GuiApplicationTest, DisplayDetection) {
    struct Case {
        const char* display;
        const char* wayland;
        bool none;
    };
    const Case cases[] = {
        {nullptr, nullptr, true},   {"", "", true}, {":0", nullptr, false}, {nullptr, "wayland-0", false},
        {":1", "wayland-1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << (c.display ? c.display : "-") << " " << (c.wayland ? c.wayland : "-"));
        ScopedEnvironment display("DISPLAY", c.display);
        // Both objects live only for one iteration and are destroyed in reverse order, restoring
        // the environment before the next case.
        ScopedEnvironment wayland("WAYLAND_DISPLAY", c.wayland);
        EXPECT_EQ(noDisplayAvailable(), c.none);
    }
}

TEST(GuiApplicationTest, MakesOneApplicationAndKeepsIt) {
    ensureGuiApplication();
    QCoreApplication* first = QCoreApplication::instance();
    ASSERT_NE(qobject_cast<QGuiApplication*>(first), nullptr);
    // A second call must keep the first instance, since Qt allows only one application object per
    // process.
    ensureGuiApplication();
    EXPECT_EQ(QCoreApplication::instance(), first);
}

}  // namespace
}  // namespace tarnivel::testing
