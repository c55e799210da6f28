#pragma once
// A string as the format writes it: its length, seven bits a byte with the low bits first,
// then its UTF-8 bytes, an invalid sequence replaced as the reader replaces it.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/nrbf/Utf8.h"

namespace tt::nrbf {

// put(const void* data, std::size_t size) appends bytes.
template <class Put>
void PutText(std::string_view s, Put&& put) {
  std::string clean;
  if (!IsValidUtf8(s)) {
    clean = SanitizeUtf8(s);
    s = clean;
  }
  if (s.size() > INT32_MAX) throw std::logic_error("nrbf: string too long");
  uint8_t prefix[5];
  std::size_t used = 0;
  uint32_t n = static_cast<uint32_t>(s.size());
  do {
    uint8_t b = n & 0x7F;
    n >>= 7;
    if (n) b |= 0x80;
    prefix[used++] = b;
  } while (n);
  put(prefix, used);
  put(s.data(), s.size());
}

}  // namespace tt::nrbf
