#include "platform/render/SoftBlend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tt::soft {
namespace {

// x / 255 rounded down, exact for every product of two bytes.
inline uint32_t Div255(uint32_t x) { return (x * 0x8081u) >> 23; }

// One pixel as the loops below lay it: the tint first, then the colour weighted by its
// alpha (SDL keeps straight alpha) and laid over the destination. At alpha 0 the
// destination comes out as it was, at 255 the tinted source, so no case needs a branch.
inline uint32_t BlendPixel(uint32_t sp, uint32_t dp, Tint tint) {
  const uint32_t sa = Div255((sp >> 24) * tint.a);
  const uint32_t sr = Div255(((sp >> 16) & 0xFF) * tint.r), sg = Div255(((sp >> 8) & 0xFF) * tint.g),
                 sb = Div255((sp & 0xFF) * tint.b);
  const uint32_t keep = 255 - sa;
  const uint32_t da = sa + Div255((dp >> 24) * keep);
  const uint32_t dr = Div255(sr * sa) + Div255(((dp >> 16) & 0xFF) * keep);
  const uint32_t dg = Div255(sg * sa) + Div255(((dp >> 8) & 0xFF) * keep);
  const uint32_t db = Div255(sb * sa) + Div255((dp & 0xFF) * keep);
  return da << 24 | dr << 16 | dg << 8 | db;
}

#if defined(__SSE2__)
// Div255 on eight 16-bit products at once: (x * 0x8081) >> 23, the high half of the
// product shifted by 7, the same value the scalar form gives.
inline __m128i Div255x8(__m128i x) {
  return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
}

// Two pixels widened to 16-bit channels (B, G, R, A each), blended as BlendPixel does.
inline __m128i Blend2(__m128i s, __m128i d, __m128i tint16) {
  s = Div255x8(_mm_mullo_epi16(s, tint16));
  // Each pixel's alpha in all four of its channels.
  const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
  const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  // The colour is weighted by alpha; the alpha itself by 255 (so it stays as it is).
  const __m128i weight = _mm_or_si128(_mm_andnot_si128(alphaLanes, a), _mm_and_si128(alphaLanes, _mm_set1_epi16(255)));
  const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), a);
  return _mm_add_epi16(Div255x8(_mm_mullo_epi16(s, weight)), Div255x8(_mm_mullo_epi16(d, keep)));
}
#endif

void BlendRow(const uint32_t* s, uint32_t* d, int width, Tint tint) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i tint16 = _mm_set_epi16(tint.a, tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b);
  for (; x + 4 <= width; x += 4) {
    const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
    // Wholly clear pixels (most of a sprite's edges) leave the destination as it is.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(sp, 24), zero)) == 0xFFFF) continue;
    const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
    const __m128i lo = Blend2(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dp, zero), tint16);
    const __m128i hi = Blend2(_mm_unpackhi_epi8(sp, zero), _mm_unpackhi_epi8(dp, zero), tint16);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm_packus_epi16(lo, hi));
  }
#endif
  for (; x < width; ++x)
    if (s[x] >> 24) d[x] = BlendPixel(s[x], d[x], tint);
}

}  // namespace

void BlendTinted(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int width, int height, Tint tint) {
  if (tint.a == 0) return;  // leaves the destination as it is
  for (int y = 0; y < height; ++y)
    BlendRow(reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(src) + y * srcPitch),
             reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(dst) + y * dstPitch), width, tint);
}

void FillTinted(uint32_t pixel, uint32_t* dst, int dstPitch, int width, int height, Tint tint) {
  // The colour laid is the same at every pixel: worked out once, as BlendTinted works it out.
  const uint32_t sa = Div255((pixel >> 24) * tint.a);
  if (sa == 0) return;
  uint32_t sr = Div255(((pixel >> 16) & 0xFF) * tint.r), sg = Div255(((pixel >> 8) & 0xFF) * tint.g),
           sb = Div255((pixel & 0xFF) * tint.b);
  if (sa == 255) {
    const uint32_t p = 0xFF000000u | sr << 16 | sg << 8 | sb;
    for (int y = 0; y < height; ++y) {
      uint32_t* d = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(dst) + y * dstPitch);
      for (int x = 0; x < width; ++x) d[x] = p;
    }
    return;
  }
  sr = Div255(sr * sa), sg = Div255(sg * sa), sb = Div255(sb * sa);
  const uint32_t keep = 255 - sa;
#if defined(__SSE2__)
  // Each channel: the source's share plus the destination's times keep / 255.
  const __m128i zero = _mm_setzero_si128();
  const __m128i add =
      _mm_set_epi16(static_cast<short>(sa), static_cast<short>(sr), static_cast<short>(sg), static_cast<short>(sb),
                    static_cast<short>(sa), static_cast<short>(sr), static_cast<short>(sg), static_cast<short>(sb));
  const __m128i keep16 = _mm_set1_epi16(static_cast<short>(keep));
#endif
  for (int y = 0; y < height; ++y) {
    uint32_t* d = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(dst) + y * dstPitch);
    int x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= width; x += 4) {
      const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
      const __m128i lo = _mm_add_epi16(add, Div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(dp, zero), keep16)));
      const __m128i hi = _mm_add_epi16(add, Div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(dp, zero), keep16)));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < width; ++x) {
      const uint32_t dp = d[x];
      const uint32_t da = sa + Div255((dp >> 24) * keep);
      const uint32_t dr = sr + Div255(((dp >> 16) & 0xFF) * keep);
      const uint32_t dg = sg + Div255(((dp >> 8) & 0xFF) * keep);
      const uint32_t db = sb + Div255((dp & 0xFF) * keep);
      d[x] = da << 24 | dr << 16 | dg << 8 | db;
    }
  }
}

}  // namespace tt::soft
