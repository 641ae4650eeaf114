// The store is process-wide, so these tests run in a program of their own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <QFontMetrics>

#include "platform/font_environment_record.h"
#include "platform/known_fonts.h"
#include "platform/qt/advance_store.h"
#include "platform/qt/code_page_936.h"
#include "platform/qt/font_environment.h"
#include "platform/qt/font_mapping.h"
#include "platform/qt/gui_application.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/shared_advances.h"

namespace tarnivel {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int measure(const FontDescription& font, std::string_view bytes) {
    QtCanvas canvas;
    canvas.selectFont(font);
    return canvas.textExtent(bytes);
}

// What a run measured, the next run takes from the file instead of measuring it; what it does
// not find there it measures, and the file gains it.
TEST(AdvanceStore, NextRunTakesStoredAdvancesAndStoresNewOnes) {
    ensureGuiApplication();
    const fs::path directory = fs::temp_directory_path() / ("tarnivel-advances-" + std::to_string(::getpid()));
    fs::remove_all(directory);
    AdvanceStore::enable(directory.string());

    // A first run measures with one font and writes what it measured.
    const FontDescription first{.face = "Courier New", .sizePoints = 31};
    const int measuredA = measure(first, "A");
    EXPECT_EQ(measuredA, QFontMetrics(qtFontFor(first, 96)).horizontalAdvance(QLatin1Char('A')));
    ASSERT_TRUE(AdvanceStore::save());
    const fs::path stored = directory / ("advances-" + fontEnvironmentFingerprint() + ".bin");
    auto sets = advance_store_file::decode(readFile(stored), fontEnvironmentFingerprint());
    ASSERT_TRUE(sets);
    const std::string firstKey = glyphSetKey(qtFontFor(first, 96)).toStdString();
    const auto firstSet = std::find_if(sets->begin(), sets->end(), [&](const StoredGlyphSet& set) { return set.key == firstKey; });
    ASSERT_NE(firstSet, sets->end());
    EXPECT_EQ(firstSet->singleBytes->at('A'), measuredA);
    EXPECT_EQ(firstSet->descriptions, std::vector<std::string>{describedFontKey(first, 96)});

    // Without a display the run also leaves what lets a later one measure without Qt: the same
    // advances, found by the font as pages ask for it.
    if (!font_environment_record::displayOffered()) {
        const auto known = KnownFonts::load(directory.string());
        ASSERT_TRUE(known);
        const KnownFont* font = known->find(first, 96);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->singleByteAdvance('A'), measuredA);
        EXPECT_EQ(known->find(first, 120), nullptr);
    }

    // Advances for a second font are made up and put into the file, as an earlier run would
    // have left them: the store's values win over measuring, so they must come back.
    const FontDescription second{.face = "Times New Roman", .sizePoints = 29, .style = fsBold};
    StoredGlyphSet made{.key = glyphSetKey(qtFontFor(second, 96)).toStdString(),
                        .metrics = StoredFontMetrics{.ascent = 40, .descent = 9, .leading = 2, .underlinePos = 3, .strikeOutPos = 11, .lineWidth = 2},
                        .singleBytes = std::array<int, 256>{},
                        .doubleBytes = {{doubleByteIndex(0xB0, 0xA1), 77}}, .characters = {}, .descriptions = {}};
    (*made.singleBytes)['A'] = 999;
    sets->push_back(made);
    std::ofstream(stored, std::ios::binary | std::ios::trunc) << advance_store_file::encode(fontEnvironmentFingerprint(), *sets);
    AdvanceStore::enable(directory.string());
    EXPECT_EQ(measure(second, "A"), 999);
    QtCanvas canvas;
    canvas.selectFont(second);
    EXPECT_EQ(canvas.textMetrics().ascent, 40);
    EXPECT_EQ(canvas.textMetrics().height, 49);
    EXPECT_EQ(canvas.textMetrics().externalLeading, 2);
    EXPECT_EQ(measure(second, "\xB0\xA1"), 77);
    // A pair the file does not hold is measured, and stored with the rest.
    const int measuredPair = measure(second, "\xB0\xA2");
    EXPECT_EQ(measuredPair, QFontMetrics(qtFontFor(second, 96)).horizontalAdvance(QChar(gbkPairChar(0xB0, 0xA2))));
    ASSERT_TRUE(AdvanceStore::save());
    const auto after = advance_store_file::decode(readFile(stored), fontEnvironmentFingerprint());
    ASSERT_TRUE(after);
    EXPECT_EQ(after->size(), sets->size());
    const auto madeSet = std::find_if(after->begin(), after->end(), [&](const StoredGlyphSet& set) { return set.key == made.key; });
    ASSERT_NE(madeSet, after->end());
    const std::vector<std::pair<std::uint16_t, int>> pairs{{doubleByteIndex(0xB0, 0xA1), 77},
                                                          {doubleByteIndex(0xB0, 0xA2), measuredPair}};
    EXPECT_EQ(madeSet->doubleBytes, pairs);

    // A file full of earlier runs' glyph sets still takes this run's, and stays readable.
    std::vector<StoredGlyphSet> full;
    for (std::size_t i = 0; i < advance_store_file::MaxSets; ++i)
        full.push_back({.key = "earlier " + std::to_string(i), .metrics = std::nullopt, .singleBytes = std::nullopt,
                        .doubleBytes = {}, .characters = {{0x41, 7}}, .descriptions = {}});
    std::ofstream(stored, std::ios::binary | std::ios::trunc) << advance_store_file::encode(fontEnvironmentFingerprint(), full);
    AdvanceStore::enable(directory.string());
    const FontDescription third{.face = "Arial", .sizePoints = 27, .style = fsItalic};
    measure(third, "A");
    ASSERT_TRUE(AdvanceStore::save());
    const auto capped = advance_store_file::decode(readFile(stored), fontEnvironmentFingerprint());
    ASSERT_TRUE(capped) << "more glyph sets than a file may hold";
    EXPECT_EQ(capped->size(), advance_store_file::MaxSets);
    const std::string thirdKey = glyphSetKey(qtFontFor(third, 96)).toStdString();
    EXPECT_TRUE(std::any_of(capped->begin(), capped->end(), [&](const StoredGlyphSet& set) { return set.key == thirdKey; }));
    fs::remove_all(directory);
}

// The list of fontconfig's inputs stands in for asking fontconfig only while it is whole and
// true: a damaged, cut or altered list gives the digest fontconfig gives, and is written anew.
TEST(FontEnvironment, RecordOfFontconfigsInputsNeverChangesTheDigest) {
    ensureGuiApplication();
    const fs::path directory = fs::temp_directory_path() / ("tarnivel-fontconfig-" + std::to_string(::getpid()));
    fs::remove_all(directory);
    const std::string asked = fontEnvironmentFingerprint();
    EXPECT_EQ(fontEnvironmentFingerprint(directory.string()), asked) << "no record yet";
    std::vector<fs::path> records;
    for (const auto& entry : fs::directory_iterator(directory)) records.push_back(entry.path());
    ASSERT_EQ(records.size(), 1u);
    const std::string whole = readFile(records[0]);
    EXPECT_EQ(fontEnvironmentFingerprint(directory.string()), asked) << "from the record";

    const std::size_t lastLine = whole.rfind('\n', whole.size() - 2) + 1;
    const struct {
        const char* name;
        std::string record;
    } damaged[] = {
        {"Empty", ""},
        {"OtherMark", "tarnivel fontconfig inputs 0" + whole.substr(whole.find('\n'))},
        {"CutAfterAnEntry", whole.substr(0, lastLine)},
        {"CutInAnEntry", whole.substr(0, whole.size() - 3)},
        {"EntryOfAnotherFile", whole.substr(0, lastLine) + "font 0\t/etc/hostname\n"},
        {"EntryWithoutKind", whole + "no tab here\n"},
    };
    for (const auto& c : damaged) {
        std::ofstream(records[0], std::ios::binary | std::ios::trunc) << c.record;
        EXPECT_EQ(fontEnvironmentFingerprint(directory.string()), asked) << c.name;
        EXPECT_EQ(readFile(records[0]), whole) << c.name << ": written anew";
    }
    fs::remove_all(directory);
}

}  // namespace
}  // namespace tarnivel
