#pragma once

#include <optional>
#include <string>

namespace tarnivel {

// What the reader found on an IMG tag; missing attributes stay empty.
struct ImageAttributes {
    std::optional<std::string> Src{};
    std::optional<std::string> Alt{};
    std::optional<std::string> Align{};
    std::optional<int> Border{};  // its numeric value
    std::optional<int> Width{};
    bool WidthPercent = false;    // WIDTH carried a percent sign
    std::optional<int> Height{};  // its numeric value, percent or not
    std::optional<int> HSpace{};
    bool Transp = false;  // TRANSP present
    bool IsMap = false;   // ISMAP present
    std::optional<std::string> UseMap{};
};

// What the reader found on an AREA tag of a MAP.
struct AreaAttributes {
    std::optional<std::string> Href{};
    bool NoHref = false;
    std::optional<std::string> Target{};
    std::optional<std::string> Shape{};
    std::optional<std::string> Coords{};
};

}  // namespace tarnivel
