#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tarnivel {

// A fixed table of named entries grouped by the first byte and the length of their names, so
// that a lookup compares only the few names that start alike and are as long instead of the
// whole table. Within a group the entries keep their table order, so the first entry with a
// name is still the one found. Entries need a `name` (std::string_view); an empty name never
// matches.
template <typename Entry, std::size_t N>
class TNameIndex {
    static_assert(N < 256, "positions are kept in bytes");

public:
    constexpr explicit TNameIndex(const std::array<Entry, N>& table) : table_(table) {
        std::array<std::uint8_t, GroupCount> counts{};
        for (const Entry& entry : table) {
            if (!entry.name.empty()) ++counts[GroupOf(entry.name)];
        }
        for (std::size_t g = 0; g < GroupCount; ++g) {
            groupStart_[g + 1] = static_cast<std::uint8_t>(groupStart_[g] + counts[g]);
        }
        std::array<std::uint8_t, GroupCount> placed{};
        for (std::size_t i = 0; i < N; ++i) {
            if (table[i].name.empty()) continue;
            const std::size_t g = GroupOf(table[i].name);
            order_[groupStart_[g] + placed[g]++] = static_cast<std::uint8_t>(i);
        }
    }

    const Entry* Find(std::string_view name) const {
        if (name.empty()) return nullptr;
        const std::size_t g = GroupOf(name);
        for (std::size_t i = groupStart_[g]; i < groupStart_[g + 1]; ++i) {
            const Entry& entry = table_[order_[i]];
            if (SameAfterFirst(entry.name, name)) return &entry;
        }
        return nullptr;
    }

private:
    // Names as long as the last length class or longer share one group per first byte.
    static constexpr std::size_t LengthClasses = 16;
    static constexpr std::size_t GroupCount = 256 * LengthClasses;
    static constexpr std::size_t GroupOf(std::string_view name) {
        return static_cast<unsigned char>(name.front()) * LengthClasses + std::min(name.size(), LengthClasses - 1);
    }

    // Names are a few bytes long: a plain loop beats a call to the library's comparison.
    static bool SameAfterFirst(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 1; i < a.size(); ++i)
            if (a[i] != b[i]) return false;
        return true;
    }

    const std::array<Entry, N>& table_;
    std::array<std::uint8_t, GroupCount + 1> groupStart_{};  // group g: [groupStart_[g], groupStart_[g + 1])
    std::array<std::uint8_t, N> order_{};         // table positions, group by group
};

}  // namespace tarnivel
