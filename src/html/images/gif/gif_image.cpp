/*
 * Reads a GIF in one forward pass: the header and global colour table, then blocks until a
 * trailer, an unknown byte or extension, the frame limit or a frame that cannot be read.
 * Graphic-control settings wait in the parser until the next image descriptor takes and clears
 * them. A full load decodes each frame into indices plus a 256-colour lookup, charging every
 * buffer to a per-picture byte budget; a header-only load skips the pixel data. Parse then
 * composes frame 1, and LoadFromBuffer resets the image on any failure, allocation failures
 * included.
 */
#include "html/images/gif/gif_image.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <new>

#include "html/images/gif/gif_bytes.h"
#include "html/images/gif/gif_limits.h"
#include "html/images/gif/lzw_decoder.h"

namespace tarnivel {

namespace {

constexpr std::uint8_t ExtensionIntroducer = 0x21;
constexpr std::uint8_t ImageSeparator = 0x2C;
constexpr std::uint8_t Trailer = 0x3B;
constexpr std::uint8_t PlainTextLabel = 0x01;
constexpr std::uint8_t GraphicControlLabel = 0xF9;
constexpr std::uint8_t CommentLabel = 0xFE;
constexpr std::uint8_t ApplicationLabel = 0xFF;

// The graphic-control settings waiting for the next image.
struct GraphicControl {
    std::uint8_t packed = 0;
    std::uint16_t delay = 0;  // hundredths of a second
    std::uint8_t transparentIndex = 0;
};

// Bits 2 to 4 of the packed byte: 0x08 gives 2, 0x1C gives 7, read as 2.
std::uint8_t DisposalOf(std::uint8_t packed) {
    const int field = (packed >> 2) & 7;
    // Undefined methods restore to background, as 2 does.
    if (field == 0 || field == 1 || field == 3) return static_cast<std::uint8_t>(field);
    return 2;
}

}  // namespace

// One pass over a GIF's bytes, filling the image it belongs to.
class TGIFImage::Parser {
   public:
    Parser(TGIFImage& image, std::span<const std::uint8_t> data, GifLoadMode mode, const SharedPalette* palette)
        : image_(image), bytes_(data), full_(mode == GifLoadMode::Full) {
        // Frames mostly share their colours, so the palette's answers are remembered.
        if (palette && full_) reducer_ = std::make_unique<PaletteReducer>(*palette);
    }

    bool Run() {
        if (bytes_.Size() < 3 || std::memcmp(bytes_.Here(), "GIF", 3) != 0) return false;
        // Skips the signature and the three-byte version.
        bytes_.Skip(6);
        const int screenWidth = bytes_.Word();
        const int screenHeight = bytes_.Word();
        // The parser's own copy of the screen size, for the budget checks in DecodePixels.
        logicalWidth_ = static_cast<std::size_t>(screenWidth);
        logicalHeight_ = static_cast<std::size_t>(screenHeight);
        const std::uint8_t packed = bytes_.Byte();
        bytes_.Skip(2);  // background index, aspect ratio
        // Global table: 3 bytes for each of 2^bits entries, so 8 bits fills all 768 bytes; a
        // cut-short table copies what is there and the rest stays zero from Reset.
        if (packed & 0x80) {
            image_.maxColourBits_ = (packed & 7) + 1;
            const std::size_t size = std::size_t{3} << image_.maxColourBits_;
            const std::size_t present = std::min(size, bytes_.Size() - bytes_.Position());
            std::memcpy(image_.globalColourTable_.data(), bytes_.Here(), present);
            bytes_.Skip(size);
        }

        while (ScanBlock()) {
        }

        // The logical screen grows to cover every frame, so drawing never leaves the composite: a
        // 100 x 50 screen with a frame 20 wide at left 90 becomes 110 wide. The composite's 4
        // bytes a pixel are then charged to the budget.
        long long width = screenWidth, height = screenHeight;
        for (const auto& frame : image_.frames_) {
            width = std::max<long long>(width, static_cast<long long>(frame->Left) + frame->FrameWidth);
            height = std::max<long long>(height, static_cast<long long>(frame->Top) + frame->FrameHeight);
        }
        image_.logicalWidth_ = static_cast<int>(width);
        image_.logicalHeight_ = static_cast<int>(height);
        if (full_ && !Spend(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)) return false;
        image_.animated_ = image_.frames_.size() > 1;
        image_.empty_ = false;
        return true;
    }

   private:
    // Reads one block; false when the scan ends.
    bool ScanBlock() {
        if (bytes_.AtEnd()) return false;
        const std::uint8_t introducer = bytes_.Byte();
        if (introducer == ImageSeparator) {
            // Past GifLimits::MaxFrames the scan ends, keeping the frames read so far.
            if (static_cast<int>(image_.frames_.size()) >= GifLimits::MaxFrames) return false;
            return ReadFrame();
        }
        if (introducer == Trailer || introducer != ExtensionIntroducer) return false;  // or an unknown byte
        const std::uint8_t label = bytes_.Byte();
        switch (label) {
            case GraphicControlLabel: ReadGraphicControl(); return true;
            case ApplicationLabel: ReadApplication(); return true;
            case PlainTextLabel:
            case CommentLabel: bytes_.SkipSubBlocks(); return true;
            default: return false;
        }
    }

    // Its settings wait in control_ until ReadFrame takes them for the next image.
    void ReadGraphicControl() {
        const std::size_t size = bytes_.Byte();
        const std::size_t start = bytes_.Position();
        control_.packed = bytes_.Byte();
        control_.delay = bytes_.Word();
        control_.transparentIndex = bytes_.Byte();
        // A block of another size than 4 still ends where it says.
        if (bytes_.Position() - start < size) bytes_.Skip(size - (bytes_.Position() - start));
        bytes_.SkipSubBlocks();
    }

    // Only a NETSCAPE2.0 block sets the loop count: its first sub-block holds an identifier byte,
    // then a 16-bit little-endian count, so 03 01 05 00 sets 5 and 03 01 00 00 sets 0.
    void ReadApplication() {
        const std::size_t size = bytes_.Byte();
        const bool netscape = bytes_.Has(11) && std::memcmp(bytes_.Here(), "NETSCAPE2.0", 11) == 0;
        bytes_.Skip(size);
        if (netscape && !bytes_.AtEnd()) {
            const std::size_t length = bytes_.Byte();
            if (length >= 3 && bytes_.Has(length)) {
                bytes_.Skip(1);  // sub-block identifier
                image_.loopCount_ = bytes_.Word();
                bytes_.Skip(length - 3);
            } else {
                bytes_.Skip(length);
            }
        }
        bytes_.SkipSubBlocks();
    }

    // A truncated descriptor or local table ends the scan without setting failed_, so earlier
    // frames are kept; only a decode over the budget fails the load.
    bool ReadFrame() {
        // The separator has been read; the descriptor and any local table must be whole.
        if (!bytes_.Has(9)) return false;
        auto frame = std::make_shared<TFrame>();
        frame->Left = bytes_.Word();
        frame->Top = bytes_.Word();
        frame->FrameWidth = bytes_.Word();
        frame->FrameHeight = bytes_.Word();
        const std::uint8_t packed = bytes_.Byte();
        frame->HasLocalTable = (packed & 0x80) != 0;
        frame->Interlaced = (packed & 0x40) != 0;
        const std::uint8_t* localTable = nullptr;
        if (frame->HasLocalTable) {
            frame->LocalColourBits = (packed & 7) + 1;
            const std::size_t size = std::size_t{3} << frame->LocalColourBits;
            if (!bytes_.Has(size)) return false;
            // Points into the GIF's bytes; only DecodePixels reads it, before the next block is
            // parsed.
            localTable = bytes_.Here();
            bytes_.Skip(size);
        }
        frame->Disposal = DisposalOf(control_.packed);
        // Hundredths of a second to milliseconds; control_ is then cleared so each graphic control
        // applies to one image only.
        frame->DelayMs = control_.delay * 10;
        frame->Transparent = (control_.packed & 1) != 0;
        frame->TransparentIndex = control_.transparentIndex;
        control_ = {};

        if (full_) {
            // failed_ makes Parse reject the whole load, not just this frame.
            if (!DecodePixels(*frame, localTable)) {
                failed_ = true;
                return false;
            }
        } else {
            bytes_.Skip(1);  // minimum code size
            bytes_.SkipSubBlocks();
        }
        // Stray zero bytes between blocks are passed over.
        while (!bytes_.AtEnd() && bytes_.Peek() == 0) bytes_.Skip(1);

        // The largest local table raises maxColourBits_, which later frames on the global table
        // take as that table's size.
        image_.maxColourBits_ = std::max(image_.maxColourBits_, frame->LocalColourBits);
        image_.hasTransparency_ = image_.hasTransparency_ || frame->Transparent;
        image_.frames_.push_back(std::move(frame));
        return true;
    }

    // Checks room for the indices (1 byte a pixel), the saved area (4 bytes a pixel, disposal 3
    // only) and the composite so far (4 bytes a pixel), but charges only the first two; Run
    // charges the composite once its size is final. A 100 x 100 disposal-3 frame on a 100 x 100
    // screen checks 90000 bytes and spends 50000.
    bool DecodePixels(TFrame& frame, const std::uint8_t* localTable) {
        const std::size_t pixels = static_cast<std::size_t>(frame.FrameWidth) * static_cast<std::size_t>(frame.FrameHeight);
        // A frame that restores to previous needs room to save what lies under it.
        const std::size_t saved = frame.Disposal == 3 ? pixels * 4 : 0;
        // The composite must have room too, at least as large as the frames so far make it.
        logicalWidth_ = std::max<std::size_t>(logicalWidth_, static_cast<std::size_t>(frame.Left) + frame.FrameWidth);
        logicalHeight_ = std::max<std::size_t>(logicalHeight_, static_cast<std::size_t>(frame.Top) + frame.FrameHeight);
        if (!Fits(pixels + saved + logicalWidth_ * logicalHeight_ * 4)) return false;
        Spend(pixels + saved);
        // A zero-sized frame still gets a one-byte buffer, so Decoded() holds; ReachedPixels takes
        // DecodeLzw's result.
        frame.Indices.reset(new std::uint8_t[pixels == 0 ? 1 : pixels]);
        frame.PixelCount = pixels;
        frame.ReachedPixels = DecodeLzw(bytes_, frame.Indices.get(), pixels);

        const std::uint8_t* table = localTable ? localTable : image_.globalColourTable_.data();
        const int bits = localTable ? frame.LocalColourBits : image_.maxColourBits_;
        // A 4-bit table gives 16 entries, so indices 16 to 255 get the black below.
        const int entries = 1 << bits;
        // Indices past the table are black.
        const std::uint32_t black = reducer_ ? reducer_->Reduce(OpaqueAlpha) : OpaqueAlpha;
        for (int i = 0; i < 256; ++i) {
            std::uint32_t colour = black;
            if (i < entries) {
                const std::uint8_t* rgb = table + 3 * i;
                colour = OpaqueAlpha | (static_cast<std::uint32_t>(rgb[0]) << 16) |
                         (static_cast<std::uint32_t>(rgb[1]) << 8) | rgb[2];
                if (reducer_) colour = reducer_->Reduce(colour);
            }
            frame.Colours[static_cast<std::size_t>(i)] = colour;
        }
        // 0 is the value DrawFrame skips, so the transparent index leaves what lies under it;
        // ToPixelImage shows it as alpha 0.
        if (frame.Transparent) frame.Colours[frame.TransparentIndex] = 0;
        return true;
    }

    // Comparing against the room left rather than adding to spent_ cannot overflow, as spent_
    // never passes MaxDecodedBytes.
    bool Fits(std::size_t bytes) const { return bytes <= GifLimits::MaxDecodedBytes - spent_; }

    bool Spend(std::size_t bytes) {
        if (bytes > GifLimits::MaxDecodedBytes - spent_) return false;
        spent_ += bytes;
        return true;
    }

   public:
    bool Failed() const { return failed_; }

   private:
    TGIFImage& image_;
    GifBytes bytes_;
    bool full_;
    std::unique_ptr<PaletteReducer> reducer_;
    GraphicControl control_;
    std::size_t spent_ = 0;
    std::size_t logicalWidth_ = 0;  // the logical screen as far as it is known
    std::size_t logicalHeight_ = 0;
    bool failed_ = false;
};

TGIFImage::TGIFImage() = default;

// Shares frames, composite, saved area and memo by pointer; animating_, passCount_, the step
// timing, lastDrawRect_ and paintedOnce_ start from their defaults, so the copy stays still until
// switched on.
TGIFImage::TGIFImage(const TGIFImage& source)
    : ImagePicture(),
      animated_(source.animated_),
      shownFrame_(source.shownFrame_),
      empty_(source.empty_),
      logicalWidth_(source.logicalWidth_),
      logicalHeight_(source.logicalHeight_),
      loopCount_(source.loopCount_),
      speedPercent_(source.speedPercent_),
      hasTransparency_(source.hasTransparency_),
      visible_(source.visible_),
      maxColourBits_(source.maxColourBits_),
      globalColourTable_(source.globalColourTable_),
      frames_(source.frames_),
      composite_(source.composite_),
      savedImage_(source.savedImage_),
      savedFor_(source.savedFor_),
      memo_(source.memo_),
      // The copy starts where a fresh load starts: showing what the source shows, its first
      // step only arming the timer.
      skipFirstStep_(true),
      headerOnly_(source.headerOnly_),
      isCopy_(true) {}

TGIFImage::~TGIFImage() = default;

// Leaves speedPercent_, visible_, animating_, paintedOnce_ and headerOnly_ as they are; Parse sets
// headerOnly_ itself.
void TGIFImage::Reset() {
    frames_.clear();
    composite_.reset();
    savedImage_.reset();
    savedFor_ = 0;
    memo_.reset();
    shownFrame_ = 1;
    loopCount_ = 1;
    passCount_ = 1;
    skipFirstStep_ = true;
    maxColourBits_ = 0;
    hasTransparency_ = false;
    empty_ = true;
    animated_ = false;
    logicalWidth_ = 0;
    logicalHeight_ = 0;
    globalColourTable_.fill(0);
}

// After Reset shownFrame_ is 1, so the composite starts as ClearPixel with frame 1 drawn on it;
// the memo exists only after a full load, and copies made later share it.
bool TGIFImage::Parse(std::span<const std::uint8_t> bytes, GifLoadMode mode, const SharedPalette* palette) {
    Reset();
    headerOnly_ = mode == GifLoadMode::HeaderOnly;
    Parser parser(*this, bytes, mode, palette);
    if (!parser.Run() || parser.Failed()) return false;
    if (mode == GifLoadMode::Full) {
        auto composite = std::make_shared<PixelImage>(logicalWidth_, logicalHeight_, ClearPixel());
        DrawFrame(shownFrame_, *composite);
        composite_ = std::move(composite);
        memo_ = NewMemo();
    }
    return true;
}

// An allocation failure anywhere in the parse counts as a failed load; Reset then drops whatever
// was partly built.
bool TGIFImage::LoadFromBuffer(std::span<const std::uint8_t> bytes, GifLoadMode mode, const SharedPalette* palette) {
    bool loaded = false;
    try {
        loaded = Parse(bytes, mode, palette);
    } catch (const std::bad_alloc&) {
        loaded = false;
    }
    if (!loaded) Reset();
    return loaded;
}

bool TGIFImage::LoadFromFile(const std::string& path, GifLoadMode mode, const SharedPalette* palette) {
    // Opened at the end so tellg gives the size; files over GifLimits::MaxFileBytes are refused
    // before any read.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) {
        Reset();
        return false;
    }
    const std::streamoff size = file.tellg();
    if (size < 0 || static_cast<unsigned long long>(size) > GifLimits::MaxFileBytes) {
        Reset();
        return false;
    }
    std::vector<std::uint8_t> data(static_cast<std::size_t>(size));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(data.data()), size)) {
        Reset();
        return false;
    }
    return LoadFromBuffer(data, mode, palette);
}

}  // namespace tarnivel
