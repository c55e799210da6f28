/*
 * Turns an object graph into a record stream with a queue-driven walk. Run gives the root its id,
 * queues it and writes queued objects in turn; writing their values gives ids to newly met objects
 * and adds those that aren't strings to the same queue. Ids, the queue and the list of classes
 * already described live in one emitter per output, so the order of look-ups decides the bytes. An
 * object must have its id before it is queued, and a library its record before a class names it.
 * The buffer runs ahead of what is written, so trimming it comes last.
 */
#include "platform/nrbf/Writer.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/nrbf/Records.h"
#include "platform/nrbf/TextBytes.h"

namespace tt::nrbf {
namespace {

class Emitter {
 public:
  Emitter(const Graph& g, std::vector<uint8_t>& out, std::span<const KnownClass* const> known)
      : g_(g),
        out_(out),
        size_(out.size()),
        objectIds_(g.objects.size(), 0),
        libraryIds_(g.libraries.size(), 0),
        known_(known) {}

  void Finish() { out_.resize(size_); }

  // The class record's bytes from its name to its last additional info.
  void ClassRecordBody(const ClassInfo& c) {
    // The types and their additional info are two separate runs, hence two loops over the same
    // list. The object id and the class's own library id stay out of this range because they
    // differ from stream to stream; that is what lets MakeKnownClass keep these bytes for reuse.
    Text(c.name);
    I32(static_cast<int32_t>(c.memberNames.size()));
    for (const std::string& n : c.memberNames) Text(n);
    for (const MemberType& t : c.memberTypes) U8(uint8_t(t.binaryType));
    for (const MemberType& t : c.memberTypes) AdditionalInfo(t);
  }

  void Run() {
    if (g_.root < 0 || static_cast<std::size_t>(g_.root) >= g_.objects.size()) {
      throw std::logic_error("nrbf: graph has no root");
    }
    bool isNew;
    const int32_t rootId = LookUp(ObjectKey(g_.root), isNew);
    U8(uint8_t(RecordType::SerializedStreamHeader));
    I32(rootId);
    I32(-1);
    I32(1);
    I32(0);
    queue_.push_back(g_.root);
    // Goes by index and reads the size again on every pass, because WriteObject appends to queue_
    // and may move its storage.
    for (std::size_t next = 0; next < queue_.size(); ++next) WriteObject(queue_[next]);
    U8(uint8_t(RecordType::MessageEnd));
    Finish();
  }

 private:
  // Objects and libraries share the id counter; libraries get negative keys.
  static int64_t ObjectKey(int32_t index) { return index; }
  // The extra -1 keeps library 0 apart from object 0: library 2 becomes key -3, and IdSlot turns
  // it back with 3 - 1 = 2.
  static int64_t LibraryKey(int32_t index) { return -int64_t{index} - 1; }

  int32_t& IdSlot(int64_t key) {
    return key >= 0 ? objectIds_[static_cast<std::size_t>(key)] : libraryIds_[static_cast<std::size_t>(-key - 1)];
  }

  // The number is taken before it is known to be needed, which leaves the gaps in the ids. Looking
  // up A, B, A, A from a fresh counter gives 1, 2, 1, 1: the third look-up uses up 3, the fourth
  // repeats the last key and uses nothing, so the next new object gets 4.
  int32_t LookUp(int64_t key, bool& isNew) {
    if (key == lastKey_) {
      isNew = false;
      return lastId_;
    }
    int32_t& slot = IdSlot(key);
    const int32_t number = nextId_++;
    isNew = slot == 0;
    if (isNew) slot = number;
    lastKey_ = key;
    lastId_ = slot;
    return slot;
  }

  // Output goes through Put, which grows the buffer in large steps; Finish trims it.
  uint8_t* Grow(std::size_t n) {
    // At least doubles, so many small writes stay cheap; an empty buffer asked for 1 byte becomes
    // 1025. The returned pointer holds only until the next Grow, and Put's source must not lie
    // inside out_.
    if (size_ + n > out_.size()) out_.resize(std::max(out_.size() * 2, size_ + n + 1024));
    uint8_t* at = out_.data() + size_;
    size_ += n;
    return at;
  }
  void Put(const void* p, std::size_t n) { std::memcpy(Grow(n), p, n); }
  void U8(uint8_t v) { *Grow(1) = v; }
  // The low N bytes of v, little-endian.
  template <std::size_t N>
  void Fixed(uint64_t v) {
    static_assert(std::endian::native == std::endian::little, "the format is little-endian");
    std::memcpy(Grow(N), &v, N);
  }
  void I32(int32_t v) { Fixed<4>(static_cast<uint32_t>(v)); }
  void Text(std::string_view s) {
    PutText(s, [this](const void* p, std::size_t n) { Put(p, n); });
  }

  // Writes a whole record of its own, so it must run before the first byte of the record that
  // names the library.
  void EnsureLibrary(int32_t library) {
    if (library < 0) return;
    if (static_cast<std::size_t>(library) >= g_.libraries.size()) {
      throw std::logic_error("nrbf: class names a library the graph does not have");
    }
    // Tested before LookUp, since looking up a known library again could use up a number and shift
    // every later id.
    if (libraryIds_[library] != 0) return;
    bool isNew;
    const int32_t id = LookUp(LibraryKey(library), isNew);
    U8(uint8_t(RecordType::BinaryLibrary));
    I32(id);
    Text(g_.libraries[library]);
  }

  void AdditionalInfo(const MemberType& t) {
    switch (t.binaryType) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: U8(uint8_t(t.primitive)); break;
      case BinaryType::SystemClass: Text(t.className); break;
      case BinaryType::Class:
        Text(t.className);
        // Relies on EnsureLibrary having run for this library; at() checks only the index, and an
        // id not yet given would go out as 0.
        I32(libraryIds_.at(t.library));
        break;
      default: break;
    }
  }

  // The bits go out as they are, so a Single or Double must already be held as its bit pattern.
  // RecordValue passes the value's own type as the expected one, so there the check holds by
  // itself.
  void Primitive(const Value& v, PrimitiveType expected) {
    if (v.kind != Value::Kind::Primitive || v.primitive != expected) {
      throw std::logic_error(std::string("nrbf: value does not match member type ") + Name(expected));
    }
    switch (expected) {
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
      // Here bits is an index into the graph's decimal texts, not a number.
      case PrimitiveType::Decimal: Text(g_.decimals.at(v.bits)); break;
      // One character as 1 to 4 bytes of UTF-8 with no length before it: 0x20AC becomes E2 82 AC.
      case PrimitiveType::Char: {
        std::string s;
        const uint32_t cp = static_cast<uint32_t>(v.bits);
        if (cp < 0x80) {
          s += char(cp);
        } else if (cp < 0x800) {
          s += char(0xC0 | (cp >> 6));
          s += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
          s += char(0xE0 | (cp >> 12));
          s += char(0x80 | ((cp >> 6) & 0x3F));
          s += char(0x80 | (cp & 0x3F));
        } else {
          s += char(0xF0 | (cp >> 18));
          s += char(0x80 | ((cp >> 12) & 0x3F));
          s += char(0x80 | ((cp >> 6) & 0x3F));
          s += char(0x80 | (cp & 0x3F));
        }
        Put(s.data(), s.size());
        break;
      }
      default: throw std::logic_error("nrbf: primitive type without a value form");
    }
  }

  // A value of a member or array slot whose type is not a raw primitive.
  void RecordValue(const Value& v) {
    if (v.kind == Value::Kind::Null) {
      U8(uint8_t(RecordType::ObjectNull));
      return;
    }
    if (v.kind == Value::Kind::Primitive) {
      U8(uint8_t(RecordType::MemberPrimitiveTyped));
      U8(uint8_t(v.primitive));
      Primitive(v, v.primitive);
      return;
    }
    if (v.object < 0 || static_cast<std::size_t>(v.object) >= g_.objects.size()) {
      throw std::logic_error("nrbf: reference to an object the graph does not have");
    }
    bool isNew;
    // Nulls and primitives return before this look-up and leave the last key alone, so A, null, A
    // still counts as the same object twice running.
    const int32_t id = LookUp(ObjectKey(v.object), isNew);
    const Object& o = g_.objects[v.object];
    if (isNew && o.kind == Object::Kind::String) {
      U8(uint8_t(RecordType::BinaryObjectString));
      I32(id);
      Text(o.text);
      return;
    }
    // Queued only when new, so shared objects and cycles are written once and the walk ends.
    if (isNew) queue_.push_back(v.object);
    U8(uint8_t(RecordType::MemberReference));
    I32(id);
  }

  void Value_(const MemberType& t, const Value& v) {
    if (t.binaryType == BinaryType::Primitive) {
      Primitive(v, t.primitive);
    } else {
      RecordValue(v);
    }
  }

  void WriteObject(int32_t index) {
    const Object& o = g_.objects[index];
    const int32_t id = objectIds_[index];
    switch (o.kind) {
      // Reached only when the root itself is a string; other strings are written inline by
      // RecordValue and never queued.
      case Object::Kind::String:
        U8(uint8_t(RecordType::BinaryObjectString));
        I32(id);
        Text(o.text);
        return;
      case Object::Kind::Class: WriteClass(o, id); return;
      case Object::Kind::Array: WriteArray(o, id); return;
    }
  }

  void WriteClass(const Object& o, int32_t id) {
    const ClassInfo* c = o.classInfo;
    if (!c || c->memberTypes.size() != c->memberNames.size() || o.values.size() != c->memberNames.size()) {
      throw std::logic_error("nrbf: class object without complete typed metadata");
    }
    int32_t metadataId = 0;
    for (const auto& [info, firstId] : metadataIds_) {
      // Classes are matched by address: two equal ClassInfo objects would each write their full
      // metadata.
      if (info == c) metadataId = firstId;
    }
    if (metadataId != 0) {
      U8(uint8_t(RecordType::ClassWithId));
      I32(id);
      I32(metadataId);
    } else {
      // The class's own library comes first, then those of its members in order; this order sets
      // their ids.
      EnsureLibrary(c->library);
      for (const MemberType& t : c->memberTypes) {
        if (t.binaryType == BinaryType::Class) EnsureLibrary(t.library);
      }
      metadataIds_.emplace_back(c, id);
      const bool system = c->library < 0;
      U8(uint8_t(system ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes));
      I32(id);
      const KnownClass* known = nullptr;
      for (const KnownClass* k : known_) {
        if (k->info == c) known = k;
      }
      if (known) {
        Put(known->recordBytes.data(), known->recordBytes.size());
      } else {
        ClassRecordBody(*c);
      }
      if (!system) I32(libraryIds_[c->library]);
    }
    // Values follow in member order with no names or count; a reader takes both from the class
    // metadata.
    for (std::size_t i = 0; i < o.values.size(); ++i) Value_(c->memberTypes[i], o.values[i]);
  }

  void NullRun(int64_t n) {
    if (n <= 0) return;
    if (n == 1) {
      U8(uint8_t(RecordType::ObjectNull));
    } else if (n < 256) {
      // The count is one byte here, so 255 nulls take two bytes and 256 take five.
      U8(uint8_t(RecordType::ObjectNullMultiple256));
      U8(static_cast<uint8_t>(n));
    } else {
      U8(uint8_t(RecordType::ObjectNullMultiple));
      I32(static_cast<int32_t>(n));
    }
  }

  void WriteArray(const Object& o, int32_t id) {
    if (o.values.size() != o.slots.size()) throw std::logic_error("nrbf: array slots and values differ");
    if (o.elementType.binaryType == BinaryType::Class) EnsureLibrary(o.elementType.library);
    U8(uint8_t(RecordType::BinaryArray));
    I32(id);
    U8(0);  // single-dimension
    I32(1);
    I32(o.length);
    U8(uint8_t(o.elementType.binaryType));
    AdditionalInfo(o.elementType);
    const bool raw = o.elementType.binaryType == BinaryType::Primitive;
    // The first slot not yet written. For length 6 with values in slots 1 and 4, the runs of nulls
    // are 1, 2 and, after the loop, 1. It is 64-bit so that slot + 1 cannot overflow.
    int64_t next = 0;
    for (std::size_t i = 0; i < o.values.size(); ++i) {
      const int32_t slot = o.slots[i];
      // With next starting at 0, this also catches negative and repeated slots.
      if (slot < next || slot >= o.length) throw std::logic_error("nrbf: array slots out of order");
      if (raw) {
        if (slot != next) throw std::logic_error("nrbf: a primitive array cannot have null slots");
        Primitive(o.values[i], o.elementType.primitive);
      } else {
        NullRun(slot - next);
        RecordValue(o.values[i]);
      }
      next = int64_t{slot} + 1;
    }
    // The loop sees only gaps before a value; this catches missing values at the end.
    if (raw && next != o.length) throw std::logic_error("nrbf: a primitive array cannot have null slots");
    NullRun(o.length - next);
  }

  const Graph& g_;
  std::vector<uint8_t>& out_;
  std::size_t size_;
  // Id by index, for objects here and libraries below; 0 means none yet, which works because the
  // counter starts at 1.
  std::vector<int32_t> objectIds_;
  std::vector<int32_t> libraryIds_;
  std::span<const KnownClass* const> known_;
  std::vector<std::pair<const ClassInfo*, int32_t>> metadataIds_;  // class -> first object's id
  std::vector<int32_t> queue_;  // objects in writing order, written as they are reached
  int32_t nextId_ = 1;
  // Outside the range of keys made from 32-bit indexes, so the first look-up never matches it.
  int64_t lastKey_ = INT64_MIN;
  int32_t lastId_ = 0;
};

}  // namespace

void Write(const Graph& graph, std::vector<uint8_t>& out, std::span<const KnownClass* const> known) {
  Emitter(graph, out, known).Run();
}

std::vector<uint8_t> Write(const Graph& graph, std::span<const KnownClass* const> known) {
  std::vector<uint8_t> out;
  Write(graph, out, known);
  return out;
}

// Builds the reusable bytes with the same code Write uses, so both give the same output. Members
// that name a library are refused because their library ids would be fixed into the bytes. Only
// the address of info is kept and later compared, so info must outlive the result and be the very
// object the graph points to.
KnownClass MakeKnownClass(const ClassInfo& info) {
  for (const MemberType& t : info.memberTypes) {
    if (t.binaryType == BinaryType::Class)
      throw std::logic_error("nrbf: a known class cannot name libraries in its members");
  }
  if (info.library < 0 || info.memberTypes.size() != info.memberNames.size()) {
    throw std::logic_error("nrbf: a known class needs a library and typed members");
  }
  Graph empty;
  KnownClass k;
  k.info = &info;
  Emitter e(empty, k.recordBytes, {});
  e.ClassRecordBody(info);
  // Without the trim, the buffer's spare bytes would be copied into each class record made from
  // it.
  e.Finish();
  return k;
}

}  // namespace tt::nrbf
