#pragma once
// Helpers of the MS-NRBF tests: the Mono-written files beside these tests, and a builder
// for hand-made streams.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace nrbftest {

using Bytes = std::vector<uint8_t>;

// Library name of the peer program that wrote the files in data/.
inline constexpr std::string_view kPeerLibrary = "nrbfpeer, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

inline std::string DataPath(const std::string& name) { return std::string(TT_NRBF_TESTDATA) + "/" + name; }

inline Bytes ReadData(const std::string& name) {
  std::ifstream in(DataPath(name), std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}
inline std::string ReadText(const std::string& name) {
  std::ifstream in(DataPath(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Builds a stream byte by byte.
struct Builder {
  Bytes b;
  Builder& U8(uint8_t v) {
    b.push_back(v);
    return *this;
  }
  Builder& I32(int32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    return *this;
  }
  Builder& Str(std::string_view s) {
    uint32_t n = static_cast<uint32_t>(s.size());
    do {
      uint8_t x = n & 0x7F;
      n >>= 7;
      if (n) x |= 0x80;
      b.push_back(x);
    } while (n);
    b.insert(b.end(), s.begin(), s.end());
    return *this;
  }
  Builder& Header(int32_t root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
  Builder& Library(int32_t id, std::string_view name = "Any.Library") { return U8(12).I32(id).Str(name); }
  Builder& End() { return U8(11); }
};

inline std::string Hex(const Bytes& b) {
  static const char* d = "0123456789abcdef";
  std::string s;
  for (uint8_t x : b) {
    s += d[x >> 4];
    s += d[x & 15];
    s += ' ';
  }
  return s;
}

}  // namespace nrbftest
