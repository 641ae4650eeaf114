#include "platform/qt/code_page_936.h"

#include <string>

#include <QStringDecoder>
#include <gtest/gtest.h>

namespace tarnivel::testing {
namespace {

TEST(CodePage936Test, DecodesPairsAndSingleBytes) {
    struct Case {
        std::string bytes;
        const char* utf8;
    };
    const Case cases[] = {
        {"abc", "abc"},
        {"\xCB\xCE\xCC\xE5", "宋体"},
        {"\x80 \x85 \x93 \x94 \x9F", "€ … “ ” Ÿ"},  // Windows-1252, not Latin-1
        {"\xCB", "Ë"},                              // a lead byte at the end
        {"\xCB\x20\xCE", "Ë Î"},                    // a lead byte before a byte that cannot trail
        {"\x81\x40", "丂"},                         // GBK beyond GB2312
        {"\xB0\x7F", "°\x7F"},                      // 0x7F never trails
        {"a\xB0\xA1"
         "b",
         "a啊b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(decodeCodePage936(c.bytes), QString::fromUtf8(c.utf8));
    }
    // The bytes Windows-1252 leaves undefined keep their values.
    EXPECT_EQ(decodeCodePage936("\x81").at(0).unicode(), 0x81);
}

// The table is decoded through one decoder reused for every pair; each pair must come out as a
// decoder of its own decodes it.
TEST(CodePage936Test, EveryPairDecodesAsOnItsOwn) {
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F) continue;
            const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            QStringDecoder decoder("GBK");
            const QString alone = decoder.decode(QByteArrayView(pair, 2));
            const char16_t expected = alone.size() == 1 && !decoder.hasError() ? alone.at(0).unicode() : 0xFFFD;
            ASSERT_EQ(gbkPairChar(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail)), expected)
                << std::hex << lead << " " << trail;
        }
    }
}

}  // namespace
}  // namespace tarnivel::testing
