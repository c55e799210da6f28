#pragma once
// Writes one object of a known class whose members are primitives and strings straight to
// bytes, with no object graph in between: byte for byte what Write() gives for the graph
// of that object and its string objects (header with root id 1, the class's library as
// id 2, the class record, then the member values, string ids following Writer.h's rule).
//
// The members are given in the class's order. A string member is Null or a reference to
// a string object numbered 0, 1, 2 ... in the order the objects were made; a number given
// again is the same object again.
#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/nrbf/Graph.h"
#include "platform/nrbf/Records.h"
#include "platform/nrbf/TextBytes.h"

namespace tt::nrbf {

class FlatWriter {
 public:
  FlatWriter(const KnownClass& known, std::string_view library) : types_(known.info->memberTypes) {
    if (known.info->library != 0) throw std::logic_error("nrbf: a flat object's class is of the graph's first library");
    out_.reserve(known.recordBytes.size() + library.size() + types_.size() * 8 + 256);
    U8(uint8_t(RecordType::SerializedStreamHeader));
    I32(1);
    I32(-1);
    I32(1);
    I32(0);
    U8(uint8_t(RecordType::BinaryLibrary));
    I32(2);
    Text(library);
    U8(uint8_t(RecordType::ClassWithMembersAndTypes));
    I32(1);
    out_.insert(out_.end(), known.recordBytes.begin(), known.recordBytes.end());
    I32(2);
  }

  void Primitive(const Value& v) {
    const MemberType& t = NextMember();
    if (t.binaryType != BinaryType::Primitive || v.kind != Value::Kind::Primitive || v.primitive != t.primitive)
      throw std::logic_error(std::string("nrbf: value does not match member type ") + Name(t.primitive));
    switch (t.primitive) {
      case PrimitiveType::Boolean:
      case PrimitiveType::Byte:
      case PrimitiveType::SByte: Fixed<1>(v.bits); break;
      case PrimitiveType::Int16:
      case PrimitiveType::UInt16: Fixed<2>(v.bits); break;
      case PrimitiveType::Int32:
      case PrimitiveType::UInt32:
      case PrimitiveType::Single: Fixed<4>(v.bits); break;
      case PrimitiveType::Int64:
      case PrimitiveType::UInt64:
      case PrimitiveType::Double:
      case PrimitiveType::TimeSpan:
      case PrimitiveType::DateTime: Fixed<8>(v.bits); break;
      default: throw std::logic_error("nrbf: a flat object has no Char or Decimal members");
    }
  }

  // `text` is the string object's text; only its first holder writes it.
  void String(const Value& v, std::string_view text) {
    if (NextMember().binaryType != BinaryType::String)
      throw std::logic_error("nrbf: a string for a member that is not one");
    if (v.kind == Value::Kind::Null) {
      U8(uint8_t(RecordType::ObjectNull));
      return;
    }
    if (v.kind != Value::Kind::Object || v.object < 0) throw std::logic_error("nrbf: a string member holds no string");
    // The writer's identity look-up: the same object as just before keeps its id and takes
    // no number; any other look-up takes the next number, kept only by a new object.
    int32_t id = lastId_;
    bool isNew = false;
    if (v.object != lastObject_) {
      if (static_cast<std::size_t>(v.object) >= ids_.size()) ids_.resize(static_cast<std::size_t>(v.object) + 1, 0);
      int32_t& slot = ids_[static_cast<std::size_t>(v.object)];
      const int32_t number = nextId_++;
      isNew = slot == 0;
      if (isNew) slot = number;
      id = slot;
      lastObject_ = v.object;
      lastId_ = slot;
    }
    if (isNew) {
      U8(uint8_t(RecordType::BinaryObjectString));
      I32(id);
      Text(text);
    } else {
      U8(uint8_t(RecordType::MemberReference));
      I32(id);
    }
  }

  std::vector<uint8_t> Finish() {
    if (member_ != types_.size()) throw std::logic_error("nrbf: a flat object is missing members");
    U8(uint8_t(RecordType::MessageEnd));
    return std::move(out_);
  }

 private:
  const MemberType& NextMember() {
    if (member_ == types_.size()) throw std::logic_error("nrbf: more values than the class has members");
    return types_[member_++];
  }
  void U8(uint8_t v) { out_.push_back(v); }
  template <std::size_t N>
  void Fixed(uint64_t v) {
    static_assert(std::endian::native == std::endian::little, "the format is little-endian");
    const std::size_t at = out_.size();
    out_.resize(at + N);
    std::memcpy(out_.data() + at, &v, N);
  }
  void I32(int32_t v) { Fixed<4>(static_cast<uint32_t>(v)); }
  void Text(std::string_view s) {
    PutText(s, [this](const void* p, std::size_t n) {
      const auto* bytes = static_cast<const uint8_t*>(p);
      out_.insert(out_.end(), bytes, bytes + n);
    });
  }

  const std::vector<MemberType>& types_;
  std::size_t member_ = 0;
  std::vector<uint8_t> out_;
  std::vector<int32_t> ids_;  // per string object: its id once written
  int32_t nextId_ = 3;        // 1 is the root, 2 the library
  int32_t lastObject_ = -1;   // the last look-up was the library's
  int32_t lastId_ = 0;
};

}  // namespace tt::nrbf
