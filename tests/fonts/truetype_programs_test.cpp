// Which TrueType programs may switch FreeType's backward-compatible hinting off, and so let
// hinting move an advance: any doubt counts as yes.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "fonts/truetype_glyphs.h"

namespace tarnivel::fonts {
namespace {

TEST(TrueTypePrograms, MayLeaveBackwardCompatibility) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> program;
        bool mayLeave;
    };
    // 0x8E INSTCTRL, 0xB0/0xB1 PUSHB of one/two bytes, 0xB8 PUSHW of one word, 0x40 NPUSHB,
    // 0x41 NPUSHW, 0x1C JMPR, 0x2B CALL, 0x58 IF, 0x59 EIF.
    const std::vector<Case> cases = {
        {"no program", {}, false},
        {"no INSTCTRL", {0xB0, 0x05, 0x2B, 0x58, 0x59}, false},
        {"selector 1 pushed right before", {0x58, 0xB1, 0x01, 0x01, 0x8E, 0x59}, false},
        {"selector 2 pushed by NPUSHB", {0x40, 0x02, 0x00, 0x02, 0x8E}, false},
        {"selector 1 pushed as a word", {0xB8, 0x00, 0x01, 0x8E}, false},
        {"selector 3 pushed right before", {0xB1, 0x04, 0x03, 0x8E}, true},
        {"selector 3 pushed by NPUSHW", {0x41, 0x02, 0x00, 0x04, 0x00, 0x03, 0x8E}, true},
        {"selector from a call", {0xB0, 0x07, 0x2B, 0x8E}, true},
        {"selector pushed before another instruction", {0xB0, 0x01, 0x59, 0x8E}, true},
        {"its byte only as pushed data", {0xB1, 0x8E, 0x8E, 0x2B}, false},
        {"its byte as pushed data, and a jump", {0xB1, 0x8E, 0x04, 0x1C}, true},
        {"a push cut short", {0xB2, 0x01, 0x01}, true},
        {"an NPUSHB with no count", {0x40}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mayLeaveBackwardCompatibility(c.program.data(), c.program.size()), c.mayLeave) << c.name;
}

}  // namespace
}  // namespace tarnivel::fonts
