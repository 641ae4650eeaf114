#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "fonts/font_files.h"
#include "fonts/writing_system.h"
#include "platform/font.h"
#include "text/code_page.h"
#include "text/page_encoding.h"

namespace tarnivel::fonts {

class SizedFace;

// A font as pages ask for it (a family, a pixel size, bold, italic) with the integer advance of
// every character it was asked about. Characters its own face lacks come from the families
// fontconfig lists after it. Advances are kept in tables shared by every thread: a slot holds
// NotMeasured until some thread has measured its character, and two threads meeting a new one at
// once both store the same value, so reading takes no lock.
class MeasuredFont {
public:
    MeasuredFont(std::string family, int pixelSize, bool bold, bool italic);
    ~MeasuredFont();

    const TextMetrics& metrics() const { return metrics_; }

    // The advance of the character one byte stands for (Windows-1252).
    int singleByteAdvance(unsigned char byte) {
        const int advance = singleBytes_[byte].load(std::memory_order_relaxed);
        return advance != NotMeasured ? advance : measureSingleByte(byte);
    }
    // The advance of a GBK pair's character.
    int doubleByteAdvance(unsigned char lead, unsigned char trail) {
        std::atomic<int>* table = doubleBytes_.load(std::memory_order_acquire);
        if (!table) table = makeDoubleBytes();
        std::atomic<int>& slot = table[doubleByteIndex(lead, trail)];
        const int advance = slot.load(std::memory_order_relaxed);
        return advance != NotMeasured ? advance : measureDoubleByte(slot, lead, trail);
    }
    // The advance of a character of a page in Unicode, as a run of text measures it: characters
    // that shaping hides take none.
    int characterAdvance(char32_t c);

private:
    // The advance of a character's glyph, looked for in the font and then its fallbacks.
    int glyphAdvance(char32_t c);
    static constexpr int NotMeasured = -0x40000000;
    static constexpr std::size_t PageSize = 256;
    static constexpr std::size_t PageCount = 0x10000 / PageSize;

    int measureSingleByte(unsigned char byte);
    int measureDoubleByte(std::atomic<int>& slot, unsigned char lead, unsigned char trail);
    std::atomic<int>* makeDoubleBytes();
    std::atomic<int>* basicPlanePage(char32_t c);
    int measure(char32_t c);
    // The fallback families for characters of a writing system, listed once each.
    const std::vector<std::string>& fallbackFamilies(WritingSystem system);
    // The family's face, opened on first use, when it may hold the character; else null.
    SizedFace* fallbackFace(const std::string& family, char32_t c);

    std::string family_;     // as asked for
    std::string ownFamily_;  // the family fontconfig gave for it
    int pixelSize_;
    bool bold_;
    bool italic_;
    std::shared_ptr<SizedFace> face_;
    TextMetrics metrics_;
    std::array<std::atomic<int>, 256> singleBytes_;
    std::atomic<std::atomic<int>*> doubleBytes_{nullptr};
    std::array<std::atomic<std::atomic<int>*>, PageCount> basicPlane_{};
    // Made once, under the lock; the atomics above only point into these.
    std::mutex tablesMutex_;
    std::unique_ptr<std::atomic<int>[]> doubleBytesTable_;
    std::vector<std::unique_ptr<std::atomic<int>[]>> pages_;
    // The fallback families, listed when first needed, and their faces, opened when first asked
    // (null when a family's file cannot be read). Lists are never changed once made.
    std::mutex fallbackMutex_;
    std::array<std::unique_ptr<std::vector<std::string>>, static_cast<std::size_t>(WritingSystem::Count)> fallbackLists_;
    struct Fallback {
        FaceChoice choice;
        bool opened = false;
        std::shared_ptr<SizedFace> face = nullptr;  // null when its file cannot be read
    };
    std::unordered_map<std::string, Fallback> fallbackFaces_;
};

}  // namespace tarnivel::fonts
