// Writes the engine's tables of GBK and GB18030, made with Qt's codecs, as C++ source that the
// engine compiles in: the engine reads and writes these encodings without a codec library.
//   tarnivel_make_gbk_table gbk > src/text/gbk_pair_table.inc
//   tarnivel_make_gbk_table gb18030 > src/text/gb18030_table.inc
#include <cstdio>
#include <cstring>

#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

char16_t gbkPair(int lead, int trail) {
    // A decoder per pair, so that an undecodable pair never spills into the next one.
    QStringDecoder decoder("GBK");
    const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
    const QString s = decoder.decode(QByteArrayView(pair, 2));
    return s.size() == 1 && !decoder.hasError() ? s.at(0).unicode() : char16_t{0xFFFD};
}

void writeGbk() {
    std::printf("// Made by tools/make_gbk_table.cpp from Qt's GBK codec; do not edit.\n");
    std::printf("// One UTF-16 unit per pair, lead 0x81-0xFE by trail 0x40-0x7E and 0x80-0xFE; 0xFFFD for no character.\n");
    int column = 0;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F) continue;
            std::printf("0x%04X,%s", static_cast<unsigned>(gbkPair(lead, trail)), ++column % 12 == 0 ? "\n" : "");
        }
    }
    if (column % 12 != 0) std::printf("\n");
}

// The characters of the basic plane whose GB18030 pair differs from their GBK one (or that GBK
// lacks; no pair when GB18030 gives four bytes instead), and the ranges of four-byte sequences: within a range, a character's linear four-byte
// index is the range's index plus its distance from the range's first character.
void writeGb18030() {
    unsigned gbkPairOf[0x10000] = {};
    for (int lead = 0x81; lead <= 0xFE; ++lead)
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F) continue;
            const char16_t c = gbkPair(lead, trail);
            if (c != 0xFFFD && gbkPairOf[c] == 0) gbkPairOf[c] = static_cast<unsigned>(lead << 8 | trail);
        }
    std::printf("// Made by tools/make_gbk_table.cpp from Qt's GB18030 codec; do not edit.\n");
    std::printf("constexpr Gb18030Pair Gb18030Pairs[] = {\n");
    QStringEncoder encoder("GB18030");
    long long rangeOffset = -1;
    QByteArray ranges;
    for (unsigned c = 0x80; c < 0x10000; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        encoder.resetState();
        const char16_t unit = static_cast<char16_t>(c);
        const QByteArray b = encoder.encode(QStringView(&unit, 1));
        if (encoder.hasError()) continue;
        if (b.size() == 2) {
            const unsigned pair = static_cast<unsigned char>(b[0]) << 8 | static_cast<unsigned char>(b[1]);
            // The engine's GBK table never gives pairs led by 0xA0, so they are listed here.
            if (pair != gbkPairOf[c] || (pair >> 8) == 0xA0) std::printf("    {0x%04X, 0x%04X},\n", c, pair);
        } else if (b.size() == 4) {
            // Listed with no pair when GBK's table would give one.
            if (gbkPairOf[c] != 0 && (gbkPairOf[c] >> 8) != 0xA0) std::printf("    {0x%04X, 0x0000},\n", c);
            const auto u = [&](int k) { return static_cast<long long>(static_cast<unsigned char>(b[k])); };
            const long long index = (((u(0) - 0x81) * 10 + (u(1) - 0x30)) * 126 + (u(2) - 0x81)) * 10 + (u(3) - 0x30);
            if (index - c != rangeOffset) {
                rangeOffset = index - c;
                ranges += QByteArray("    {0x") + QByteArray::number(c, 16).toUpper() + ", " +
                          QByteArray::number(index) + "},\n";
            }
        }
    }
    std::printf("};\n\nconstexpr Gb18030Range Gb18030FourByteRanges[] = {\n%s};\n", ranges.constData());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "gbk") == 0) {
        writeGbk();
    } else if (argc == 2 && std::strcmp(argv[1], "gb18030") == 0) {
        writeGb18030();
    } else {
        std::fprintf(stderr, "usage: tarnivel_make_gbk_table gbk|gb18030\n");
        return 2;
    }
    return 0;
}
