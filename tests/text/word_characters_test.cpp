#include <gtest/gtest.h>

#include <QChar>

#include "text/word_characters.h"

namespace tarnivel {
namespace {

// Word selection used Qt's classes of characters; its own table must say the same of every
// character below the Chinese blocks, and nothing from them on.
TEST(WordCharacters, AgreeWithQtsLettersAndDigitsBelowTheChineseBlocks) {
    int differing = 0;
    for (char32_t c = 0; c < 0x2E80; ++c) {
        const bool qt = QChar(static_cast<char16_t>(c)).isLetterOrNumber();
        if (isWordCharacter(c) != qt && ++differing <= 10) ADD_FAILURE() << std::hex << "U+" << static_cast<unsigned>(c);
    }
    EXPECT_EQ(differing, 0);
    for (char32_t c : {U'\u2E80', U'\u4E2D', U'\u3042', U'\uAC00', U'\uFF21', U'\U0001D400'})
        EXPECT_FALSE(isWordCharacter(c)) << std::hex << static_cast<unsigned>(c);
}

}  // namespace
}  // namespace tarnivel
