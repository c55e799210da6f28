#include "platform/nrbf/Utf8.h"

#include <cstdint>
#include <cstring>

namespace tt::nrbf {
namespace {

// Length of the valid sequence starting at text[i], or 0 when it is invalid; `consumed`
// then holds the length of the maximal invalid subpart to replace (at least 1).
std::size_t ValidSequence(std::string_view text, std::size_t i, std::size_t& consumed) {
  const auto b = [&](std::size_t k) { return static_cast<uint8_t>(text[k]); };
  const uint8_t lead = b(i);
  consumed = 1;
  if (lead < 0x80) return 1;
  std::size_t need;
  uint8_t lo = 0x80, hi = 0xBF;  // range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    need = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    need = 2;
    if (lead == 0xE0) lo = 0xA0;
    if (lead == 0xED) hi = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    need = 3;
    if (lead == 0xF0) lo = 0x90;
    if (lead == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  for (std::size_t k = 1; k <= need; ++k) {
    if (i + k >= text.size()) return 0;
    const uint8_t c = b(i + k);
    const uint8_t l = k == 1 ? lo : 0x80, h = k == 1 ? hi : 0xBF;
    if (c < l || c > h) return 0;
    consumed = k + 1;
  }
  return need + 1;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  // Member names and dates are ASCII: check eight bytes at a time first.
  for (; i + 8 <= text.size(); i += 8) {
    uint64_t chunk;
    std::memcpy(&chunk, text.data() + i, 8);
    if (chunk & 0x8080808080808080ull) break;
  }
  for (; i < text.size();) {
    if (static_cast<uint8_t>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    std::size_t consumed;
    const std::size_t n = ValidSequence(text, i, consumed);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::string SanitizeUtf8(std::string_view text) {
  if (IsValidUtf8(text)) return std::string(text);
  std::string out;
  out.reserve(text.size() + 8);
  for (std::size_t i = 0; i < text.size();) {
    std::size_t consumed;
    const std::size_t n = ValidSequence(text, i, consumed);
    if (n == 0) {
      out += "\xEF\xBF\xBD";
      i += consumed;
    } else {
      out.append(text.substr(i, n));
      i += n;
    }
  }
  return out;
}

Utf8Step DecodeUtf8(std::string_view text, std::size_t at) {
  std::size_t consumed;
  const std::size_t n = ValidSequence(text, at, consumed);
  if (n == 0) return {consumed, false, 0};
  const auto b = [&](std::size_t k) { return static_cast<uint8_t>(text[at + k]); };
  static constexpr uint8_t kLeadBits[] = {0x7F, 0x1F, 0x0F, 0x07};
  char32_t c = b(0) & kLeadBits[n - 1];
  for (std::size_t k = 1; k < n; ++k) c = (c << 6) | (b(k) & 0x3F);
  return {n, true, c};
}

}  // namespace tt::nrbf
