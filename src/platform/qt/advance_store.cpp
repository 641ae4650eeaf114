#include "platform/qt/advance_store.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>

#include "platform/font_environment_record.h"
#include "platform/small_file.h"
#include "platform/qt/font_environment.h"
#include "platform/qt/replace_file.h"
#include "platform/qt/shared_advances.h"

namespace tarnivel {

namespace {

struct StoreState {
    std::mutex mutex;
    std::string directory;  // empty: the store is off
    bool read = false;
    std::string fingerprint;
    FontEnvironment environment;
    std::vector<std::string> startVariables;
    std::map<std::string, StoredGlyphSet, std::less<>> sets;
};

StoreState& state() {
    static StoreState store;
    return store;
}

void readStore(StoreState& store) {
    store.read = true;
    store.environment = currentFontEnvironment(store.directory);
    store.fingerprint = store.environment.fingerprint;
    const auto bytes = readSmallFile(std::filesystem::path(store.directory) / advance_store_file::fileName(store.fingerprint),
                                     advance_store_file::MaxFileSize);
    if (!bytes) return;
    auto sets = advance_store_file::decode(*bytes, store.fingerprint);
    if (!sets) return;  // damaged or foreign: measured afresh and written anew
    for (StoredGlyphSet& set : *sets) {
        std::string key = set.key;
        store.sets.insert_or_assign(std::move(key), std::move(set));
    }
}

}  // namespace

void AdvanceStore::enable(std::string directory) {
    StoreState& store = state();
    std::lock_guard lock(store.mutex);
    store.directory = std::move(directory);
    store.startVariables = font_environment_record::fontVariables();
    store.read = false;
    store.sets.clear();
}

std::optional<StoredGlyphSet> AdvanceStore::take(std::string_view key) {
    StoreState& store = state();
    std::lock_guard lock(store.mutex);
    if (store.directory.empty()) return std::nullopt;
    if (!store.read) readStore(store);
    const auto found = store.sets.find(key);
    if (found == store.sets.end()) return std::nullopt;
    return std::move(store.sets.extract(found).mapped());
}

namespace {

// This run's glyph sets first, then those of earlier runs, each in the order of their keys,
// until the file is full: the rest is measured again when it is met.
bool writeAdvances(StoreState& store, const std::vector<std::pair<std::string, std::shared_ptr<SharedAdvances>>>& sets) {
    std::vector<StoredGlyphSet> all;
    all.reserve(sets.size() + store.sets.size());
    for (const auto& [key, set] : sets) {
        store.sets.erase(key);  // a set read again after it was taken: the glyph set knows better
        all.push_back(set->stored(key));
    }
    std::sort(all.begin(), all.end(), [](const StoredGlyphSet& a, const StoredGlyphSet& b) { return a.key < b.key; });
    for (auto& [key, set] : store.sets) all.push_back(std::move(set));
    std::size_t size = 0;
    std::size_t kept = 0;
    for (; kept < all.size() && kept < advance_store_file::MaxSets; ++kept) {
        const StoredGlyphSet& set = all[kept];
        size += set.key.size() + 256 * 4 + (set.doubleBytes.size() + set.characters.size()) * 8 + 64;
        for (const std::string& description : set.descriptions) size += description.size() + 4;
        if (size > advance_store_file::MaxFileSize - 4096) break;
    }
    all.resize(kept);
    store.sets.clear();

    const std::string name = advance_store_file::fileName(store.fingerprint);
    if (!replaceFile(store.directory, name, advance_store_file::encode(store.fingerprint, all))) return false;
    removeOthersOfKind(store.directory, name, "advances-", ".bin");
    return true;
}

// Tells later runs, before they load any font, that the advances file is theirs while the
// environment is unchanged; written when it says something new.
void writeReadyRecord(const StoreState& store) {
    const std::filesystem::path directory(store.directory);
    const std::filesystem::path path = directory / font_environment_record::FileName;
    std::error_code error;
    if (!store.environment.checkableWithoutQt ||
        !std::filesystem::exists(directory / advance_store_file::fileName(store.fingerprint), error)) {
        std::filesystem::remove(path, error);  // a record of another environment would only be checked in vain
        return;
    }
    const auto record = font_environment_record::encode(store.fingerprint, store.environment.files, store.startVariables);
    if (!record) return;
    if (readSmallFile(path, font_environment_record::MaxSize) != record)
        replaceFile(directory, font_environment_record::FileName, *record);
}

}  // namespace

bool AdvanceStore::save() {
    // Taken first: a new glyph set asks the store while the registry is locked.
    const auto sets = SharedAdvances::glyphSets();
    StoreState& store = state();
    std::lock_guard lock(store.mutex);
    if (store.directory.empty() || !store.read) return true;  // off, or no font was made
    store.read = false;  // read again if fonts are made after this
    if (std::any_of(sets.begin(), sets.end(), [](const auto& entry) { return entry.second->measuredAnew(); }) &&
        !writeAdvances(store, sets))
        return false;
    // A record not written costs the next run its start, nothing else.
    writeReadyRecord(store);
    return true;
}

}  // namespace tarnivel
