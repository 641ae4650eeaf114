#include "html/reader/scanner/byte_runs.h"

#include <bit>
#include <cstdint>

#include "html/reader/scanner/byte_classes.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tarnivel {
namespace {

constexpr bool IsLetter(unsigned char c) { return static_cast<unsigned char>((c | 0x20) - 'a') < 26; }

#if defined(__SSE2__)
constexpr std::ptrdiff_t Wide = 16;

__m128i Load(const unsigned char* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); }

// One bit for each of the sixteen bytes that `belongs` marks with all ones; the run ends at the
// first byte without it.
template <class Belongs>
const unsigned char* EndOfRun(const unsigned char* next, const unsigned char* end, Belongs belongs) {
    while (end - next >= Wide) {
        const auto outside = static_cast<std::uint32_t>(~_mm_movemask_epi8(belongs(Load(next))) & 0xFFFF);
        if (outside != 0) return next + std::countr_zero(outside);
        next += Wide;
    }
    return next;
}
#endif

}  // namespace

const unsigned char* EndOfSpaces(const unsigned char* next, const unsigned char* end) {
#if defined(__SSE2__)
    const __m128i space = _mm_set1_epi8(' ');
    next = EndOfRun(next, end, [&](__m128i bytes) { return _mm_cmpeq_epi8(bytes, space); });
#endif
    while (next != end && *next == ' ') ++next;
    return next;
}

const unsigned char* EndOfLetters(const unsigned char* next, const unsigned char* end) {
#if defined(__SSE2__)
    const __m128i lowerCase = _mm_set1_epi8(0x20);
    const __m128i a = _mm_set1_epi8('a');
    const __m128i lastOffset = _mm_set1_epi8('z' - 'a');
    next = EndOfRun(next, end, [&](__m128i bytes) {
        // Folded to lower case and counted from 'a', a letter is 0 to 25 and any other byte more.
        const __m128i offset = _mm_sub_epi8(_mm_or_si128(bytes, lowerCase), a);
        return _mm_cmpeq_epi8(_mm_min_epu8(offset, lastOffset), offset);
    });
#endif
    while (next != end && IsLetter(*next)) ++next;
    return next;
}

const unsigned char* EndOfBytesAsTheyStand(const unsigned char* next, const unsigned char* end, unsigned char stop,
                                           unsigned char alsoStop) {
#if defined(__SSE2__)
    // The bytes ByteClasses leaves out of TakenAsIs, and the two stops.
    const __m128i stops[] = {_mm_set1_epi8('\r'), _mm_set1_epi8('\n'), _mm_set1_epi8('\t'),
                             _mm_set1_epi8('<'),  _mm_set1_epi8(static_cast<char>(EndOfInputByte)),
                             _mm_set1_epi8(static_cast<char>(stop)), _mm_set1_epi8(static_cast<char>(alsoStop))};
    next = EndOfRun(next, end, [&](__m128i bytes) {
        __m128i stopped = _mm_setzero_si128();
        for (const __m128i& s : stops) stopped = _mm_or_si128(stopped, _mm_cmpeq_epi8(bytes, s));
        return _mm_xor_si128(stopped, _mm_set1_epi8(-1));
    });
#endif
    while (next != end && ByteClasses[*next] & TakenAsIs && *next != stop && *next != alsoStop) ++next;
    return next;
}

}  // namespace tarnivel
