// Writes the GIF reader's seed pictures into the folder given: the kinds of GIF that web pages
// carry (a spacer, icons, an interlaced photo-like picture, animated banners), small enough for
// the fuzzer to mutate quickly. fuzz/run.sh merges them into fuzz/corpus/gif.
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "support/gif_writer.h"

using namespace tarnivel::testing;

namespace {

std::vector<std::uint32_t> Ramp(int entries) {
    std::vector<std::uint32_t> table;
    for (int i = 0; i < entries; ++i) {
        const auto v = static_cast<std::uint32_t>(i * 255 / (entries > 1 ? entries - 1 : 1));
        table.push_back((v << 16) | ((255 - v) << 8) | ((v * 7) & 0xFF));
    }
    return table;
}

GifFrameBlueprint Pattern(int width, int height, int colours, int left = 0, int top = 0) {
    GifFrameBlueprint frame;
    frame.left = left;
    frame.top = top;
    frame.width = width;
    frame.height = height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) frame.indices.push_back(static_cast<std::uint8_t>((x / 3 + y * y / 5) % colours));
    return frame;
}

void Write(const std::string& folder, const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(folder + "/" + name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_gif_seeds FOLDER\n";
        return 2;
    }
    const std::string folder = argv[1];

    GifBlueprint spacer{1, 1, {0xFFFFFF, 0x000000}, std::nullopt, {SolidFrame(1, 1, 0)}};
    spacer.frames[0].transparentIndex = 0;
    Write(folder, "spacer.gif", EncodeGif(spacer));

    GifBlueprint icon{16, 16, Ramp(16), std::nullopt, {Pattern(16, 16, 16)}};
    icon.frames[0].graphicControl = false;
    Write(folder, "icon.gif", EncodeGif(icon));

    GifBlueprint photo{40, 30, Ramp(256), std::nullopt, {Pattern(40, 30, 256)}};
    photo.frames[0].interlaced = true;
    Write(folder, "interlaced.gif", EncodeGif(photo));

    // A banner: frames over parts of the picture, each disposal kind, a local colour table.
    GifBlueprint banner{48, 12, Ramp(4), 0, {}};
    banner.frames.push_back(Pattern(48, 12, 4));
    for (int disposal = 1; disposal <= 3; ++disposal) {
        GifFrameBlueprint frame = Pattern(12, 8, 4, disposal * 10, 2);
        frame.disposal = disposal;
        frame.delayCs = 20 * disposal;
        frame.transparentIndex = disposal == 2 ? 1 : -1;
        banner.frames.push_back(frame);
    }
    banner.frames.back().localTable = Ramp(8);
    Write(folder, "banner.gif", EncodeGif(banner));

    // A frame reaching past the screen, and one that plays twice.
    GifBlueprint edges{8, 8, Ramp(2), 2, {Pattern(8, 8, 2), Pattern(6, 6, 2, 5, 5)}};
    edges.frames[1].disposal = 2;
    Write(folder, "edges.gif", EncodeGif(edges));
    return 0;
}
