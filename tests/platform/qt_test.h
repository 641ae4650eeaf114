#pragma once

#include <gtest/gtest.h>

#include "platform/qt/gui_application.h"

namespace tarnivel::testing {

// Base of the tests that need Qt's fonts, painting or clipboard.
class QtTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureGuiApplication(); }
};

// The 宋体 face as documents carry it, in GB2312 bytes.
inline constexpr const char* SongTiGb2312 = "\xCB\xCE\xCC\xE5";

}  // namespace tarnivel::testing
