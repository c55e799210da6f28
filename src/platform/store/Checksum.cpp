/*
 * Turns bytes into a length and CRC-32 pair, and a list of such pairs into a short text and back.
 * The tables are built at compile time and only read afterwards, so summing needs no setup or
 * lock. ChecksumText seals its lines with a CRC of their own, and ParseChecksumText checks that
 * seal before it reads a single entry. The two must change together, since a text that differs in
 * header, digits or line ends is refused.
 */
#include "platform/store/Checksum.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <string_view>

namespace tt::store {
namespace {

// Eight tables of the reflected polynomial 0xEDB88320, so that eight bytes are taken per
// step: a level-use table of most of a megabyte is summed in well under a millisecond.
using Tables = std::array<std::array<uint32_t, 256>, 8>;

constexpr Tables MakeTables() {
  Tables t{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[0][i] = c;
  }
  // t[s][i] is the effect of byte i once s zero bytes have followed it, so each table is built
  // from the one before. For example t[0][128] is 0xEDB88320: seven shifts bring 128 down to 1,
  // and the eighth mixes in the polynomial.
  for (uint32_t i = 0; i < 256; ++i)
    for (std::size_t s = 1; s < 8; ++s) t[s][i] = (t[s - 1][i] >> 8) ^ t[0][t[s - 1][i] & 0xff];
  return t;
}

constexpr Tables kTables = MakeTables();

constexpr std::string_view kHeader = "tiletray checksums 1\n";
constexpr std::string_view kEnd = "end ";
// A save keeps at most three contents listed (the new one, the file's and the backup's);
// anything much longer is not one of ours.
constexpr std::size_t kMaxEntries = 8;
// Eight entries of at most 30 bytes, with the 21-byte header and the 13-byte last line, come to
// 274, well within this.
constexpr std::size_t kMaxText = 1024;

void AppendHex(std::string& out, uint32_t v) {
  // Leading zeros are kept, as ParseHex takes exactly eight digits: 0x1f becomes 0000001f.
  static constexpr char digits[] = "0123456789abcdef";
  for (int shift = 28; shift >= 0; shift -= 4) out.push_back(digits[(v >> shift) & 0xf]);
}

bool ParseHex(std::string_view s, uint32_t& v) {
  if (s.size() != 8) return false;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, 16);
  return ec == std::errc() && end == s.data() + s.size();
}

bool ParseSize(std::string_view s, uint64_t& v) {
  // The largest 64-bit number has 20 digits; a 20-digit one above it fails in from_chars as out of
  // range.
  if (s.empty() || s.size() > 20) return false;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, 10);
  return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

uint32_t Crc32(std::span<const uint8_t> bytes) {
  uint32_t c = 0xFFFFFFFFu;
  const uint8_t* p = bytes.data();
  std::size_t n = bytes.size();
  for (; n >= 8; p += 8, n -= 8) {
    uint32_t lo, hi;
    std::memcpy(&lo, p, 4);
    std::memcpy(&hi, p + 4, 4);
    if constexpr (std::endian::native == std::endian::big) {
      lo = __builtin_bswap32(lo);
      hi = __builtin_bswap32(hi);
    }
    // The running sum is folded into the first four bytes. The first byte then has seven more
    // after it in this step and so uses table 7, while the last uses table 0.
    lo ^= c;
    c = kTables[7][lo & 0xff] ^ kTables[6][(lo >> 8) & 0xff] ^ kTables[5][(lo >> 16) & 0xff] ^ kTables[4][lo >> 24] ^
        kTables[3][hi & 0xff] ^ kTables[2][(hi >> 8) & 0xff] ^ kTables[1][(hi >> 16) & 0xff] ^ kTables[0][hi >> 24];
  }
  for (; n > 0; ++p, --n) c = kTables[0][(c ^ *p) & 0xff] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

Fingerprint FingerprintOf(std::span<const uint8_t> bytes) { return {bytes.size(), Crc32(bytes)}; }

fs::path ChecksumPath(const fs::path& path) { return fs::path(path.string() + ".sum"); }

bool Checksums::Accepts(const Fingerprint& f) const {
  // With a missing or damaged list everything passes; a valid but empty list accepts nothing.
  if (state != State::Valid) return true;
  for (const Fingerprint& a : accepted)
    if (a == f) return true;
  return false;
}

std::string ChecksumText(const std::vector<Fingerprint>& accepted) {
  std::string text(kHeader);
  for (const Fingerprint& f : accepted) {
    text += std::to_string(f.size);
    text += ' ';
    AppendHex(text, f.crc);
    text += '\n';
  }
  const uint32_t self = Crc32({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
  text += kEnd;
  AppendHex(text, self);
  text += '\n';
  return text;
}

bool ParseChecksumText(std::string_view text, std::vector<Fingerprint>& accepted) {
  accepted.clear();
  if (text.size() > kMaxText || !text.starts_with(kHeader) || !text.ends_with('\n')) return false;
  // The last line checks everything before it.
  const std::size_t last = text.rfind('\n', text.size() - 2);
  if (last == std::string_view::npos) return false;
  const std::string_view body = text.substr(0, last + 1);
  const std::string_view end = text.substr(last + 1, text.size() - last - 2);
  uint32_t self = 0;
  if (!end.starts_with(kEnd) || !ParseHex(end.substr(kEnd.size()), self)) return false;
  if (Crc32({reinterpret_cast<const uint8_t*>(body.data()), body.size()}) != self) return false;
  // The seal's line begins after the header's line feed at the earliest, so body holds the whole
  // header and ends in a line feed, which the find below relies on.
  std::string_view rest = body.substr(kHeader.size());
  while (!rest.empty()) {
    const std::size_t nl = rest.find('\n');
    const std::string_view line = rest.substr(0, nl);
    rest.remove_prefix(nl + 1);
    const std::size_t space = line.find(' ');
    Fingerprint f;
    // A bad line leaves the entries before it in accepted, so callers must ignore or clear them on
    // false.
    if (space == std::string_view::npos || !ParseSize(line.substr(0, space), f.size) ||
        !ParseHex(line.substr(space + 1), f.crc) || accepted.size() >= kMaxEntries)
      return false;
    accepted.push_back(f);
  }
  return true;
}

}  // namespace tt::store
