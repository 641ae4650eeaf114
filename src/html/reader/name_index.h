#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tarnivel {

// A fixed table of named entries grouped by the first byte of their names, so that a lookup
// compares only the few names that start alike instead of the whole table. Within a group the
// entries keep their table order, so the first entry with a name is still the one found.
// Entries need a `name` (std::string_view); an empty name never matches.
template <typename Entry, std::size_t N>
class TNameIndex {
    static_assert(N < 256, "positions are kept in bytes");

public:
    constexpr explicit TNameIndex(const std::array<Entry, N>& table) : table_(table) {
        std::array<std::uint8_t, 256> counts{};
        for (const Entry& entry : table) {
            if (!entry.name.empty()) ++counts[static_cast<unsigned char>(entry.name.front())];
        }
        for (std::size_t b = 0; b < 256; ++b) {
            groupStart_[b + 1] = static_cast<std::uint8_t>(groupStart_[b] + counts[b]);
        }
        std::array<std::uint8_t, 256> placed{};
        for (std::size_t i = 0; i < N; ++i) {
            if (table[i].name.empty()) continue;
            const auto b = static_cast<unsigned char>(table[i].name.front());
            order_[groupStart_[b] + placed[b]++] = static_cast<std::uint8_t>(i);
        }
    }

    const Entry* Find(std::string_view name) const {
        if (name.empty()) return nullptr;
        const auto b = static_cast<unsigned char>(name.front());
        for (std::size_t i = groupStart_[b]; i < groupStart_[b + 1]; ++i) {
            const Entry& entry = table_[order_[i]];
            if (SameAfterFirst(entry.name, name)) return &entry;
        }
        return nullptr;
    }

private:
    // Names are a few bytes long: a plain loop beats a call to the library's comparison.
    static bool SameAfterFirst(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 1; i < a.size(); ++i)
            if (a[i] != b[i]) return false;
        return true;
    }

    const std::array<Entry, N>& table_;
    std::array<std::uint8_t, 257> groupStart_{};  // group of first byte b: [groupStart_[b], groupStart_[b + 1])
    std::array<std::uint8_t, N> order_{};         // table positions, group by group
};

}  // namespace tarnivel
