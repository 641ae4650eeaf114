#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QWidget>

#include "platform/qt/qt_child_control.h"
#include "platform/qt/qt_child_control_host.h"

namespace tarnivel::testing {

// A shown surface with a host on it, and a record of the events a control raises.
class ChildControlTest : public ::testing::Test {
protected:
    ChildControlTest() {
        surface.resize(400, 300);
        surface.show();
    }

    // A control of `kind`, shown at (x, y) with the given size, its events recorded.
    std::unique_ptr<ChildControl> make(ChildControlKind kind, Rect bounds = {10, 10, 130, 30},
                                       PageEncoding encoding = PageEncoding::CodePage936) {
        std::unique_ptr<ChildControl> control = host.createControl(kind, encoding);
        control->setBounds(bounds);
        control->show();
        ChildControl* raw = control.get();
        control->setEvents({.click = [this, raw] { events.push_back(raw->checked() ? "click:on" : "click"); },
                            .keyDown = [this, raw] (int key) { keys.push_back(key), textAtKey.push_back(raw->text()); },
                            .change = [this] { events.push_back("change"); }});
        return control;
    }

    static QtChildControl& qt(ChildControl& control) { return dynamic_cast<QtChildControl&>(control); }

    QWidget surface;
    QtChildControlHost host{surface};
    std::vector<std::string> events;
    std::vector<int> keys;
    std::vector<std::string> textAtKey;  // the control's text when each key was reported
};

}  // namespace tarnivel::testing
