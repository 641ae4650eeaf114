/*
 * Trims control bytes off attribute values, reads signed decimal integers and lower-cases ASCII
 * text. Both trim functions share one scan, Trimmed, which only moves two indexes inward.
 */
#include "html/reader/scanner/value_text.h"

namespace tarnivel {

namespace {

// The space counts as a control too. The cast puts bytes 0x80-0xFF, negative as plain char, above
// the range.
constexpr bool IsControl(char c) { return static_cast<unsigned char>(c) <= 0x20; }

std::string_view Trimmed(std::string_view text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsControl(text[first])) ++first;
    while (last > first && IsControl(text[last - 1])) --last;
    return text.substr(first, last - first);
}

}  // namespace

std::string TrimControls(std::string_view text) { return std::string(Trimmed(text)); }

void TrimControlsInPlace(std::string& text) {
    const std::string_view kept = Trimmed(text);
    const auto first = static_cast<std::size_t>(kept.data() - text.data());
    text.resize(first + kept.size());
    // The tail is cut before the head is erased, so `first` still counts from the start of the
    // string.
    text.erase(0, first);
}

std::optional<std::int32_t> ToInteger(std::string_view text) {
    bool negative = false;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size()) return std::nullopt;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Stopping at INT32_MAX + 1 keeps the int64 from overflowing on long input and still lets
        // "-2147483648" through; "2147483648" is refused by the range check below.
        if (value > std::int64_t{INT32_MAX} + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > INT32_MAX || value < INT32_MIN) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::string LowerAscii(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = LowerAscii(c);
    return result;
}

}  // namespace tarnivel
