#pragma once
// Blending ARGB8888 pixels as SDL's software renderer blends a texture whose colour or
// alpha is modulated, to the same values, in a loop of its own. SDL draws that case (a
// fading text, a tinted picture, a spinning sprite) through its generic per-pixel path,
// which costs several times as much as this.
#include <cstdint>

namespace tt::soft {

struct Tint {
  uint8_t r = 255, g = 255, b = 255, a = 255;
};

// Pixel rows are `pitch` bytes apart. Each source pixel's colour and alpha are scaled
// by the tint, then laid over the destination pixel.
void BlendTinted(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int width, int height, Tint tint);

// As BlendTinted for a source whose every pixel is `pixel`: a tinted one-colour picture
// laid over the destination, to the same values.
void FillTinted(uint32_t pixel, uint32_t* dst, int dstPitch, int width, int height, Tint tint);

}  // namespace tt::soft
