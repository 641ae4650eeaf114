/*
 * Turns font advances kept by an earlier run into lookups by font description. load() reads the
 * environment record, checks that this process still has that environment, then decodes the
 * advance file named after its fingerprint. Each KnownFont keeps its double-byte and basic-plane
 * advances as sparse pairs until first asked, then expands each once into a dense table.
 */
#include "platform/known_fonts.h"

#include <algorithm>
#include <filesystem>

#include "platform/font_environment_record.h"
#include "platform/small_file.h"

namespace tarnivel {

namespace {

// Every slot starts Unknown and only stored indices below count are filled; the pairs are then
// released, since the dense table replaces them.
std::unique_ptr<int[]> makeTable(int count, std::vector<std::pair<std::uint16_t, int>>& stored) {
    auto table = std::make_unique<int[]>(static_cast<std::size_t>(count));
    std::fill_n(table.get(), count, KnownFont::Unknown);
    for (const auto& [index, advance] : stored)
        if (index < count) table[index] = advance;
    stored = {};
    return table;
}

}  // namespace

KnownFont::KnownFont(StoredGlyphSet set)
    : metrics_(textMetricsOf(set.metrics.value_or(StoredFontMetrics{}))),
      storedDoubleBytes_(std::move(set.doubleBytes)),
      storedCharacters_(std::move(set.characters)) {
    if (set.singleBytes) singleBytes_ = *set.singleBytes;
}

const int* KnownFont::makeDoubleBytes() const {
    // call_once lets one thread build the table while others wait. Storing the pointer with
    // release order lets the inline accessors' acquire loads use the table without entering
    // call_once again.
    std::call_once(doubleBytesMade_, [&] {
        doubleBytes_ = makeTable(DoubleByteCount, storedDoubleBytes_);
        doubleBytesReady_.store(doubleBytes_.get(), std::memory_order_release);
    });
    return doubleBytes_.get();
}

const int* KnownFont::makeBasicPlane() const {
    std::call_once(basicPlaneMade_, [&] {
        basicPlane_ = makeTable(BasicPlaneCount, storedCharacters_);
        basicPlaneReady_.store(basicPlane_.get(), std::memory_order_release);
    });
    return basicPlane_.get();
}

KnownFonts::KnownFonts(std::vector<StoredGlyphSet> sets) {
    for (StoredGlyphSet& set : sets) {
        // Skipping sets without metrics, single-byte advances or a description keeps KnownFont's
        // precondition. A description that appears again replaces the earlier font.
        if (!set.metrics || !set.singleBytes || set.descriptions.empty()) continue;
        // The descriptions are taken out first because the set is moved into the font on the next
        // line.
        std::vector<std::string> descriptions = std::move(set.descriptions);
        auto font = std::make_shared<const KnownFont>(std::move(set));
        for (std::string& description : descriptions) fonts_.insert_or_assign(std::move(description), font);
    }
}

const KnownFont* KnownFonts::find(const FontDescription& font, int pixelsPerInch) const {
    const auto found = fonts_.find(describedFontKey(font, pixelsPerInch));
    return found == fonts_.end() ? nullptr : found->second.get();
}

std::shared_ptr<const KnownFonts> KnownFonts::load(const std::string& directory) {
    if (directory.empty()) return nullptr;
    const std::filesystem::path folder(directory);
    const auto record = readSmallFile(folder / font_environment_record::FileName, font_environment_record::MaxSize);
    if (!record) return nullptr;
    const auto fingerprint = font_environment_record::verifiedFingerprint(*record);
    if (!fingerprint) return nullptr;
    const auto bytes = readSmallFile(folder / advance_store_file::fileName(*fingerprint), advance_store_file::MaxFileSize);
    if (!bytes) return nullptr;
    auto sets = advance_store_file::decode(*bytes, *fingerprint);
    if (!sets) return nullptr;
    auto fonts = std::make_shared<const KnownFonts>(std::move(*sets));
    // A file that yields no usable font is treated the same as having no record.
    if (fonts->empty()) return nullptr;
    return fonts;
}

}  // namespace tarnivel
