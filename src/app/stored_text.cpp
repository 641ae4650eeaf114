#include "app/stored_text.h"

namespace tarnivel {
namespace {

constexpr std::string_view LineBreak = "\r\n";

bool EndsInLineBreak(std::string_view text) { return text.ends_with(LineBreak); }

}  // namespace

std::size_t StoredLineCount(std::string_view text) {
    std::size_t breaks = 0;
    for (std::size_t at = text.find(LineBreak); at != std::string_view::npos; at = text.find(LineBreak, at + 2))
        ++breaks;
    return text.empty() || EndsInLineBreak(text) ? breaks : breaks + 1;
}

std::string_view FinalLineBreakFor(std::string_view text) {
    return text.empty() || EndsInLineBreak(text) ? std::string_view() : LineBreak;
}

}  // namespace tarnivel
