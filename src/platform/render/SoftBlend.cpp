#include "platform/render/SoftBlend.h"

namespace tt::soft {
namespace {

// x / 255 rounded down, exact for every product of two bytes.
inline uint32_t Div255(uint32_t x) { return (x * 0x8081u) >> 23; }

// Untinted, the products with the tint drop out: most of a turned sprite's pixels are
// then either left alone or copied.
void BlendPlain(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int width, int height) {
  for (int y = 0; y < height; ++y) {
    const uint32_t* s = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(src) + y * srcPitch);
    uint32_t* d = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(dst) + y * dstPitch);
    for (int x = 0; x < width; ++x) {
      const uint32_t sp = s[x], sa = sp >> 24;
      if (sa == 0) continue;
      if (sa == 255) {
        d[x] = sp;
        continue;
      }
      const uint32_t dp = d[x], keep = 255 - sa;
      const uint32_t da = sa + Div255((dp >> 24) * keep);
      const uint32_t dr = Div255(((sp >> 16) & 0xFF) * sa) + Div255(((dp >> 16) & 0xFF) * keep);
      const uint32_t dg = Div255(((sp >> 8) & 0xFF) * sa) + Div255(((dp >> 8) & 0xFF) * keep);
      const uint32_t db = Div255((sp & 0xFF) * sa) + Div255((dp & 0xFF) * keep);
      d[x] = da << 24 | dr << 16 | dg << 8 | db;
    }
  }
}

}  // namespace

void BlendTinted(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int width, int height, Tint tint) {
  if (tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255)
    return BlendPlain(src, srcPitch, dst, dstPitch, width, height);
  const uint32_t mr = tint.r, mg = tint.g, mb = tint.b, ma = tint.a;
  for (int y = 0; y < height; ++y) {
    const uint32_t* s = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(src) + y * srcPitch);
    uint32_t* d = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(dst) + y * dstPitch);
    for (int x = 0; x < width; ++x) {
      const uint32_t sp = s[x];
      const uint32_t sa = Div255((sp >> 24) * ma);
      if (sa == 0) continue;  // leaves the destination as it is
      // The tint first, then the colour is weighted by its alpha (SDL keeps straight alpha).
      uint32_t sr = Div255(((sp >> 16) & 0xFF) * mr), sg = Div255(((sp >> 8) & 0xFF) * mg),
               sb = Div255((sp & 0xFF) * mb);
      if (sa == 255) {
        d[x] = 0xFF000000u | sr << 16 | sg << 8 | sb;
        continue;
      }
      sr = Div255(sr * sa), sg = Div255(sg * sa), sb = Div255(sb * sa);
      const uint32_t dp = d[x], keep = 255 - sa;
      const uint32_t da = sa + Div255((dp >> 24) * keep);
      const uint32_t dr = sr + Div255(((dp >> 16) & 0xFF) * keep);
      const uint32_t dg = sg + Div255(((dp >> 8) & 0xFF) * keep);
      const uint32_t db = sb + Div255((dp & 0xFF) * keep);
      d[x] = da << 24 | dr << 16 | dg << 8 | db;
    }
  }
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
  for (int y = 0; y < height; ++y) {
    uint32_t* d = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(dst) + y * dstPitch);
    for (int x = 0; x < width; ++x) {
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
