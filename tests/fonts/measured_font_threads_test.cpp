// Workers of a batch measure with one shared font: characters met by several threads at once
// get one advance each, the one a single thread measures.
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "fonts/face_names.h"
#include "fonts/measured_font.h"

namespace tarnivel::fonts {
namespace {

// The advances of GB2312 rows B0 to B7 (hanzi, hinted one by one) and every single byte.
std::vector<int> AdvancesOf(MeasuredFont& font) {
    std::vector<int> advances;
    for (int lead = 0xB0; lead <= 0xB7; ++lead)
        for (int trail = 0xA1; trail <= 0xFE; ++trail)
            advances.push_back(
                font.doubleByteAdvance(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail)));
    for (int byte = 0; byte < 256; ++byte) advances.push_back(font.singleByteAdvance(static_cast<unsigned char>(byte)));
    return advances;
}

TEST(MeasuredFontThreads, CharactersMetTogetherGetTheAdvanceOneThreadGives) {
    const std::string family = familyForFace("\xCB\xCE\xCC\xE5");  // 宋体
    MeasuredFont alone(family, 16, false, false);
    const std::vector<int> expected = AdvancesOf(alone);

    MeasuredFont shared(family, 16, false, false);
    std::vector<std::vector<int>> seen(4);
    {
        std::vector<std::jthread> threads;
        for (auto& advances : seen) threads.emplace_back([&] { advances = AdvancesOf(shared); });
    }
    for (const auto& advances : seen) EXPECT_EQ(advances, expected);
}

}  // namespace
}  // namespace tarnivel::fonts
