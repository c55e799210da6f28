#pragma once
// The quick reading of the commonest file of all: one object of a known class whose
// members are primitives and strings, in the form our writer and the original runtime
// give it (header, the class's library, the class record with its member values, the
// end). No object graph is built: each member value goes straight to `visit`.
//
// It gives up (false) on anything else: other records, a string referred to before it
// is written, an id used twice, a truncated or overlong stream. `visit` may then have seen
// some members, and the caller reads the bytes again through the full reader, which
// accepts every form the format has and names the fault of a bad stream. For a stream
// both read, the values are the same.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/nrbf/Graph.h"
#include "platform/nrbf/Records.h"
#include "platform/nrbf/Utf8.h"

namespace tt::nrbf {

// visit(member, value, text): for a string member `value` is Null or a reference whose
// object number is the same for members that share one string object in the file, and
// `text` its text (to be moved from); for a primitive `value` is raw, as the reader's.
template <class Visit>
bool ReadFlat(std::span<const uint8_t> bytes, const KnownClass& known, Visit&& visit) {
  static_assert(std::endian::native == std::endian::little, "the format is little-endian");
  const uint8_t* p = bytes.data();
  std::size_t pos = 0;
  const std::size_t size = bytes.size();
  const auto i32 = [&](int32_t& v) {
    if (size - pos < 4) return false;
    std::memcpy(&v, p + pos, 4);
    pos += 4;
    return true;
  };
  const auto text = [&](std::string_view& out) {
    uint32_t len = 0;
    for (int i = 0;; ++i) {
      if (i == 5 || pos == size) return false;
      const uint8_t b = p[pos++];
      if (i == 4 && b > 0x07) return false;
      len |= uint32_t(b & 0x7F) << (7 * i);
      if (!(b & 0x80)) break;
    }
    if (len > size - pos) return false;
    out = std::string_view(reinterpret_cast<const char*>(p + pos), len);
    pos += len;
    return true;
  };

  int32_t rootId = 0, id = 0, major = 0, minor = 0, libraryId = 0;
  std::string_view name;
  if (size < 1 || p[pos++] != uint8_t(RecordType::SerializedStreamHeader)) return false;
  if (!i32(rootId) || !i32(id) || !i32(major) || !i32(minor) || major != 1 || minor != 0 || rootId <= 0) return false;
  if (pos == size || p[pos++] != uint8_t(RecordType::BinaryLibrary)) return false;
  if (!i32(libraryId) || libraryId <= 0 || libraryId == rootId || !text(name)) return false;
  if (pos == size || p[pos++] != uint8_t(RecordType::ClassWithMembersAndTypes)) return false;
  const std::vector<uint8_t>& record = known.recordBytes;
  if (!i32(id) || id != rootId || size - pos < record.size() + 4 ||
      std::memcmp(p + pos, record.data(), record.size()) != 0)
    return false;
  pos += record.size();
  if (!i32(id) || id != libraryId || known.info->library != 0) return false;

  // The strings written so far, in writing order (a record has a few dozen members).
  struct Written {
    int32_t id;
    std::string_view raw;
  };
  Written strings[64];
  std::size_t stringCount = 0;
  const auto find = [&](int32_t s) -> const Written* {
    for (std::size_t k = 0; k < stringCount; ++k)
      if (strings[k].id == s) return &strings[k];
    return nullptr;
  };
  const std::vector<MemberType>& types = known.info->memberTypes;
  std::string empty;  // the text handed with a primitive or a null
  for (std::size_t m = 0; m < types.size(); ++m) {
    const MemberType& t = types[m];
    if (t.binaryType == BinaryType::Primitive) {
      std::size_t n = 0;
      switch (t.primitive) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte: n = 1; break;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16: n = 2; break;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single: n = 4; break;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime: n = 8; break;
        default: return false;  // Char and Decimal have forms of their own
      }
      if (size - pos < n) return false;
      // Loads of a size known here: a copy of a run-time size is a slow string move.
      uint64_t bits = 0;
      const uint8_t* at = p + pos;
      if (n == 1) {
        bits = *at;
      } else if (n == 2) {
        uint16_t v;
        std::memcpy(&v, at, 2);
        bits = v;
      } else if (n == 4) {
        uint32_t v;
        std::memcpy(&v, at, 4);
        bits = v;
      } else {
        std::memcpy(&bits, at, 8);
      }
      pos += n;
      visit(m, Value::Prim(t.primitive, bits), empty);
      continue;
    }
    if (t.binaryType != BinaryType::String || pos == size) return false;
    const uint8_t kind = p[pos++];
    if (kind == uint8_t(RecordType::ObjectNull)) {
      visit(m, Value::Null(), empty);
    } else if (kind == uint8_t(RecordType::BinaryObjectString)) {
      if (!i32(id) || id <= 0 || id == rootId || id == libraryId || find(id) || stringCount == std::size(strings) ||
          !text(name))
        return false;
      strings[stringCount++] = {id, name};
      std::string value = SanitizeUtf8(name);
      visit(m, Value::Ref(id), value);
    } else if (kind == uint8_t(RecordType::MemberReference)) {
      const Written* target = i32(id) ? find(id) : nullptr;
      if (!target) return false;
      std::string value = SanitizeUtf8(target->raw);
      visit(m, Value::Ref(id), value);
    } else {
      return false;
    }
  }
  return size - pos == 1 && p[pos] == uint8_t(RecordType::MessageEnd);
}

}  // namespace tt::nrbf
