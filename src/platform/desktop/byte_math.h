// Arithmetic on the bytes of pixels, as the software renderer does it.
#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// x / 255, rounded down, for any product of two bytes, with no division: what a blend of four pixels at a
// time works out.
constexpr unsigned DivideBy255(unsigned x) { return (x + 1 + (x >> 8)) >> 8; }

constexpr bool DividesEveryProductBy255() {
  for (unsigned x = 0; x <= 255 * 255; ++x) {
    if (DivideBy255(x) != x / 255) return false;
  }
  return true;
}
static_assert(DividesEveryProductBy255());

#if defined(__SSE2__)
// The same, for each of eight products.
inline __m128i DivideBy255(__m128i x) {
  const __m128i one = _mm_set1_epi16(1);
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
}
#endif
