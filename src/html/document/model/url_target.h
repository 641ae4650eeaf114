#pragma once

#include <optional>
#include <string>

namespace tarnivel {

// The link of a run of text or of an image-map area.
struct TUrlTarget {
    std::string Url;
    std::string Target;

    // Replaces each field whose argument is given; an absent argument leaves its field as it is.
    void Assign(std::optional<std::string> url, std::optional<std::string> target) {
        if (url) Url = std::move(*url);
        if (target) Target = std::move(*target);
    }
    void Clear() {
        Url.clear();
        Target.clear();
    }
    bool operator==(const TUrlTarget&) const = default;
};

}  // namespace tarnivel
