/*
 * Decides, for a TrueType face hinted by FreeType's version-40 interpreter, which glyphs keep
 * their scaled advance through hinting. TrueTypeGlyphs::of rejects the face unless neither its
 * font program nor its size program may leave backward-compatible mode, then copies the loca
 * offsets and the hmtx table and records the glyf size. keepAdvance checks each glyph once,
 * reading its header and instructions from glyf into a reused buffer, and caches the answer.
 */
#include "fonts/truetype_glyphs.h"

#include <algorithm>
#include <cstring>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_DRIVER_H
#include FT_FONT_FORMATS_H
#include FT_MODULE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

namespace tarnivel::fonts {

namespace {

// The instruction that lets a program leave the interpreter's backward-compatible mode.
constexpr std::uint8_t InstructionControl = 0x8E;

// Asks for the length first and copies second; an absent, empty or unreadable table gives an empty
// vector.
std::vector<std::uint8_t> tableOf(FT_Face face, FT_ULong tag) {
    FT_ULong length = 0;
    if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0 || length == 0) return {};
    std::vector<std::uint8_t> bytes(length);
    if (FT_Load_Sfnt_Table(face, tag, 0, bytes.data(), &length) != 0) return {};
    return bytes;
}

std::uint16_t word(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] << 8 | p[1]); }
std::uint32_t longWord(const std::uint8_t* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

}  // namespace

// The mode is left by an INSTCTRL whose selector is 3. The selector is the top of the stack:
// unless the instruction before pushes 1 or 2 (the other selectors), it may be anything. A
// program that jumps may reach any byte, pushed data too, so it may not hold the instruction's
// byte anywhere.
bool mayLeaveBackwardCompatibility(const std::uint8_t* program, std::size_t size) {
    constexpr std::uint8_t PushBytes = 0x40, PushWords = 0x41, PushByte1 = 0xB0, PushByte8 = 0xB7, PushWord1 = 0xB8,
                           PushWord8 = 0xBF, Jump = 0x1C, JumpIfTrue = 0x78, JumpIfFalse = 0x79;
    bool jumps = false;
    bool harmlessSelectorPushed = false;
    // Walks the program opcode by opcode, stepping over push data so that its bytes are not read
    // as instructions.
    for (std::size_t i = 0; i < size;) {
        const std::uint8_t op = program[i];
        std::size_t count = 0, width = 0, header = 1;
        if (op == PushBytes || op == PushWords) {
            // A push whose count byte is missing is a truncated program, and is taken as able to
            // leave the mode.
            if (i + 1 >= size) return true;
            count = program[i + 1];
            width = op == PushBytes ? 1 : 2;
            header = 2;
        } else if (op >= PushByte1 && op <= PushByte8) {
            count = op - PushByte1 + 1u;
            width = 1;
        } else if (op >= PushWord1 && op <= PushWord8) {
            count = op - PushWord1 + 1u;
            width = 2;
        }
        if (width > 0) {
            // PUSHW[2] (0xB9) at i holds two words, so end = i + 1 + 2*2 = i + 5, and the last
            // value pushed, the new stack top, starts at end - 2.
            const std::size_t end = i + header + count * width;
            if (end > size) return true;
            // NPUSHB or NPUSHW with a count of 0 pushes nothing and leaves top at -1, so no
            // harmless selector is recorded.
            std::int32_t top = -1;
            if (count > 0)
                top = width == 1 ? program[end - 1] : static_cast<std::int16_t>(word(&program[end - 2]));
            // Words are read signed, so a pushed 0xFFFF is -1 and not a selector.
            harmlessSelectorPushed = top == 1 || top == 2;
            i = end;
            continue;
        }
        if (op == InstructionControl && !harmlessSelectorPushed) return true;
        jumps = jumps || op == Jump || op == JumpIfTrue || op == JumpIfFalse;
        // Any other instruction may change the stack top, so only a push directly before INSTCTRL
        // counts.
        harmlessSelectorPushed = false;
        ++i;
    }
    // Without jumps, every INSTCTRL was checked in order above. With jumps, any byte could be
    // executed, pushed data included.
    return jumps && std::memchr(program, InstructionControl, size) != nullptr;
}

std::unique_ptr<TrueTypeGlyphs> TrueTypeGlyphs::of(FT_Face face) {
    const char* format = FT_Get_Font_Format(face);
    if (!FT_IS_SFNT(face) || !FT_IS_SCALABLE(face) || FT_IS_TRICKY(face) || FT_HAS_MULTIPLE_MASTERS(face) || !format ||
        std::strcmp(format, "TrueType") != 0)
        return nullptr;
    FT_UInt version = 0;
    if (FT_Property_Get(face->glyph->library, "truetype", "interpreter-version", &version) != 0 ||
        version != TT_INTERPRETER_VERSION_40)
        return nullptr;
    const auto* head = static_cast<const TT_Header*>(FT_Get_Sfnt_Table(face, FT_SFNT_HEAD));
    const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
    const auto* maxp = static_cast<const TT_MaxProfile*>(FT_Get_Sfnt_Table(face, FT_SFNT_MAXP));
    if (!head || !hhea || !maxp || hhea->number_Of_HMetrics == 0) return nullptr;

    // A face with no program at all is hinted by the automatic hinter instead.
    const std::vector<std::uint8_t> fontProgram = tableOf(face, TTAG_fpgm);
    const std::vector<std::uint8_t> sizeProgram = tableOf(face, TTAG_prep);
    if (fontProgram.empty() && sizeProgram.empty() && maxp->maxSizeOfInstructions == 0) return nullptr;
    if (mayLeaveBackwardCompatibility(fontProgram.data(), fontProgram.size()) ||
        mayLeaveBackwardCompatibility(sizeProgram.data(), sizeProgram.size()))
        return nullptr;

    auto glyphs = std::unique_ptr<TrueTypeGlyphs>(new TrueTypeGlyphs());
    const std::size_t count = static_cast<std::size_t>(face->num_glyphs);
    const std::vector<std::uint8_t> locations = tableOf(face, TTAG_loca);
    const bool longOffsets = head->Index_To_Loc_Format != 0;
    // loca has one entry per glyph plus a closing one, 4 bytes each in long form and 2 in short
    // form. Short entries are halved offsets, so 0x0010 means byte 32.
    if (locations.size() < (count + 1) * (longOffsets ? 4 : 2)) return nullptr;
    glyphs->offsets_.resize(count + 1);
    for (std::size_t g = 0; g <= count; ++g)
        glyphs->offsets_[g] = longOffsets ? longWord(&locations[g * 4]) : std::uint32_t{word(&locations[g * 2])} * 2;
    FT_ULong glyphTable = 0;
    // Only the size of glyf is kept; the glyph bytes themselves are read on demand by examine().
    if (FT_Load_Sfnt_Table(face, TTAG_glyf, 0, nullptr, &glyphTable) != 0) return nullptr;
    glyphs->glyphTableSize_ = static_cast<std::uint32_t>(glyphTable);
    glyphs->metrics_ = tableOf(face, TTAG_hmtx);
    glyphs->longMetrics_ = hhea->number_Of_HMetrics;
    // Glyphs past number_Of_HMetrics store only a 2-byte bearing: with 100 glyphs and 90 long
    // metrics, hmtx needs 90*4 + 10*2 = 380 bytes. min stops the subtraction from underflowing.
    const std::size_t shortMetrics = count - std::min<std::size_t>(count, glyphs->longMetrics_);
    if (glyphs->metrics_.size() < std::size_t{glyphs->longMetrics_} * 4 + shortMetrics * 2) return nullptr;
    glyphs->known_.assign(count, -1);
    return glyphs;
}

std::int16_t TrueTypeGlyphs::leftSideBearing(unsigned glyph) const {
    // With 90 long metrics, glyph 95's bearing is at 90*4 + 5*2 = 370; a lower glyph's bearing
    // follows the 2-byte advance in its own record.
    const std::size_t at = glyph < longMetrics_ ? std::size_t{glyph} * 4 + 2
                                                : std::size_t{longMetrics_} * 4 + std::size_t{glyph - longMetrics_} * 2;
    const std::uint8_t* p = &metrics_[at];
    return static_cast<std::int16_t>(word(p));
}

bool TrueTypeGlyphs::keepAdvance(FT_Face face, unsigned glyph) {
    if (glyph >= known_.size()) return false;
    std::int8_t& known = known_[glyph];
    // -1 means not yet examined; later calls reuse the stored 0 or 1.
    if (known < 0) known = examine(face, glyph) ? 1 : 0;
    return known == 1;
}

bool TrueTypeGlyphs::examine(FT_Face face, unsigned glyph) {
    const std::uint32_t begin = offsets_[glyph], end = offsets_[glyph + 1];
    if (end < begin || end > glyphTableSize_) return false;
    const std::int16_t bearing = leftSideBearing(glyph);
    // A glyph without outline: its advance is scaled and never hinted.
    if (begin == end) return bearing == 0;
    // The glyf header is five 16-bit fields: contour count, xMin, yMin, xMax, yMax.
    constexpr std::size_t Header = 10;
    if (end - begin < Header) return false;
    glyphBytes_.resize(end - begin);
    FT_ULong length = end - begin;
    if (FT_Load_Sfnt_Table(face, TTAG_glyf, begin, glyphBytes_.data(), &length) != 0) return false;
    const std::uint8_t* bytes = glyphBytes_.data();
    const auto contours = static_cast<std::int16_t>(word(bytes));
    const auto xMin = static_cast<std::int16_t>(word(bytes + 2));
    // Composite glyphs may take their metrics from a part; a glyph whose outline is not where its
    // bearing says moves its first phantom point off the origin.
    if (contours < 0 || xMin != bearing) return false;
    if (contours == 0) return bearing == 0;
    // The instruction length follows the end-point array of 2 bytes per contour: with 2 contours
    // it is at byte 14, and the instructions start at 16.
    const std::size_t lengthAt = Header + 2 * static_cast<std::size_t>(contours);
    if (lengthAt + 2 > glyphBytes_.size()) return false;
    const std::size_t instructions = word(bytes + lengthAt);
    if (lengthAt + 2 + instructions > glyphBytes_.size()) return false;
    return !mayLeaveBackwardCompatibility(bytes + lengthAt + 2, instructions);
}

}  // namespace tarnivel::fonts
