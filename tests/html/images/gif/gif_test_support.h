#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "html/images/gif/gif_image.h"
#include "support/fixed_metrics_canvas.h"
#include "support/gif_writer.h"

namespace tarnivel::testing {

inline constexpr std::uint32_t Red = 0xFF0000, Green = 0x00FF00, Blue = 0x0000FF, Grey = 0x808080;
inline const std::vector<std::uint32_t> FourColours = {Red, Green, Blue, Grey};

inline std::uint32_t Opaque(std::uint32_t rgb) { return OpaqueAlpha | rgb; }

inline std::vector<std::uint8_t> RandomIndices(std::size_t count, int colours, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> out(count);
    for (auto& index : out) index = static_cast<std::uint8_t>(random() % static_cast<unsigned>(colours));
    return out;
}

// Loads in the given mode on a true-colour screen (no palette) unless one is given.
inline bool Load(TGIFImage& image, const std::vector<std::uint8_t>& bytes, GifLoadMode mode = GifLoadMode::Full,
                 const SharedPalette* palette = nullptr) {
    return image.LoadFromBuffer(std::span<const std::uint8_t>(bytes), mode, palette);
}

// A screen of `width` x `height` with the four colours and the given frames.
inline GifBlueprint Screen(int width, int height, std::vector<GifFrameBlueprint> frames, std::optional<int> loop = std::nullopt) {
    GifBlueprint blueprint;
    blueprint.width = width;
    blueprint.height = height;
    blueprint.globalTable = FourColours;
    blueprint.frames = std::move(frames);
    blueprint.loopCount = loop;
    return blueprint;
}

// Records fills and pictures in the order they were drawn, with the pictures' pixels.
class RecordingCanvas : public FixedMetricsCanvas {
   public:
    struct Step {
        bool picture;
        Rect target;
        TColor colour;
        PixelImage image;
    };
    void fillRect(const Rect& r, TColor colour) override {
        FixedMetricsCanvas::fillRect(r, colour);
        steps.push_back({false, r, colour, {}});
    }
    void drawImage(const Rect& target, const PixelImage& image) override {
        FixedMetricsCanvas::drawImage(target, image);
        steps.push_back({true, target, 0, image});
    }
    std::vector<Step> steps;
};

}  // namespace tarnivel::testing
