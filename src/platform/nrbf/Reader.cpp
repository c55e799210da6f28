/*
 * Turns a byte stream into a Graph in one forward pass, then patches references. The header comes
 * first, then top-level records until the end record, with inline objects read by recursion
 * through ReadObjectRecord, ReadMembers or ReadElements, and ReadValueRecord. All steps share one
 * cursor, the growing graph and a table from file ids to libraries and objects. A reference met on
 * the way is queued and gets its object index in Resolve, so it may point forward as well as back.
 * Any malformed input throws from deep inside the parse, and Read turns that into an error result.
 */
#include "platform/nrbf/Reader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <unordered_map>

#include "platform/nrbf/Records.h"
#include "platform/nrbf/Utf8.h"

namespace tt::nrbf {
namespace {

using std::to_string;

// A member reference whose target is looked up once the whole stream has been read.
struct PendingRef {
  // Indices rather than pointers, because both the object list and a holder's value list can still
  // move while the stream is being read.
  int32_t object;  // holder's index
  // For an array this is the position in the compact list of non-null values, not the slot number.
  int32_t value;   // index into the holder's values
  int32_t id;
  // Where the reference record starts, so that a failure found after the whole stream is read can
  // still point at it.
  std::size_t offset;
};

// Good for one parse: Run moves the graph out, and the cursor and the id table are not reset. The
// invariant throughout is pos_ <= size_, which the length checks keep by testing before they
// advance.
class Parser {
 public:
  Parser(std::span<const uint8_t> bytes, const ReadOptions& limits)
      : p_(bytes.data()), size_(bytes.size()), limits_(limits) {}

  Graph Run() {
    // A small starting guess capped by the input size: 40 bytes reserve 5 objects, and 64 bytes or
    // more reserve 8.
    g_.objects.reserve(std::min<std::size_t>(8, size_ / 8));
    ReadHeader();
    for (;;) {
      if (pos_ >= size_) Fail(pos_, "stream ends without a MessageEnd record");
      const std::size_t at = pos_;
      const uint8_t type = U8();
      if (type == uint8_t(RecordType::MessageEnd)) break;
      if (type == uint8_t(RecordType::BinaryLibrary)) {
        ReadLibrary();
        continue;
      }
      // At the top level only records that define an object may follow. Nulls, references and
      // typed primitives need a holder, so they are accepted in ReadValueRecord alone.
      if (!IsObjectRecord(type)) {
        Fail(at, IsKnownRecord(type) ? std::string("record ") + RecordName(type) + " is not allowed here"
                                     : "unknown record type " + to_string(type));
      }
      ReadObjectRecord(at, type, 0);
    }
    if (pos_ != size_) Fail(pos_, to_string(size_ - pos_) + " bytes after the MessageEnd record");
    // Must come after the loop: an id may be defined by a later record than the one that refers to
    // it.
    Resolve();
    return std::move(g_);
  }

 private:
  [[noreturn]] void Fail(std::size_t at, std::string what) { throw FormatError(at, std::move(what)); }

  std::size_t Left() const { return size_ - pos_; }
  void Need(std::size_t n, const char* what) {
    // Compares with what is left instead of adding n to pos_, so a huge n cannot wrap around and
    // pass.
    if (n > Left()) [[unlikely]]
      Truncated(n, what);
  }
  // Kept out of line and marked cold so that building the message does not bloat the small reads
  // that call Need.
  [[noreturn, gnu::noinline, gnu::cold]] void Truncated(std::size_t n, const char* what) {
    Fail(pos_, std::string("truncated ") + what + ": needs " + to_string(n) + " bytes, " + to_string(Left()) + " left");
  }
  uint8_t U8() {
    Need(1, "byte");
    return p_[pos_++];
  }
  // A value of N bytes; N known here, so the load is one instruction, not a call.
  template <std::size_t N>
  uint64_t Fixed(const char* what) {
    static_assert(std::endian::native == std::endian::little, "the format is little-endian");
    Need(N, what);
    // Zeroed first, as the copy fills only the low N bytes. An Int16 of -1 therefore ends up as
    // 0xFFFF, not sign-extended. The memcpy also allows for an unaligned position.
    uint64_t v = 0;
    std::memcpy(&v, p_ + pos_, N);
    pos_ += N;
    return v;
  }
  // The same for a primitive value, whose type names it only in a fault.
  template <std::size_t N>
  uint64_t FixedOf(PrimitiveType t) {
    if (N > Left()) [[unlikely]]
      Truncated(N, Name(t));
    uint64_t v = 0;
    std::memcpy(&v, p_ + pos_, N);
    pos_ += N;
    return v;
  }
  int32_t I32(const char* what) { return static_cast<int32_t>(static_cast<uint32_t>(Fixed<4>(what))); }
  // A count or length that must be non-negative and describe at most what is left,
  // `minBytes` being the least each element can take.
  int32_t Count(const char* what, std::size_t minBytes) {
    const std::size_t at = pos_;
    const int32_t n = I32(what);
    if (n < 0) Fail(at, std::string(what) + " " + to_string(n) + " is negative");
    // The product is taken in 64 bits so it cannot overflow. With minBytes 0 only the sign is
    // checked, which array lengths need because a null run covers many slots in a few bytes.
    if (minBytes > 0 && static_cast<uint64_t>(n) * minBytes > Left()) {
      Fail(at, std::string(what) + " " + to_string(n) + " exceeds the " + to_string(Left()) + " bytes left");
    }
    return n;
  }

  std::string Text(const char* what) {
    const std::size_t at = pos_;
    // The length comes seven bits a byte, low bits first, and a set top bit means another byte
    // follows. The bytes AC 02 give 0x2C + (2 << 7) = 44 + 256 = 300.
    uint32_t len = 0;
    for (int i = 0;; ++i) {
      if (i == 5) Fail(at, std::string("length prefix of ") + what + " is longer than 5 bytes");
      const uint8_t b = U8();
      // Four bytes supply 28 bits, so the fifth may add just three more to stay within 31. A
      // continuation bit in it is above 0x07 too and fails here.
      if (i == 4 && b > 0x07) Fail(at, std::string("length of ") + what + " exceeds 2^31-1");
      len |= uint32_t(b & 0x7F) << (7 * i);
      if (!(b & 0x80)) break;
    }
    if (len > Left()) {
      Fail(at, std::string(what) + " length " + to_string(len) + " exceeds the " + to_string(Left()) + " bytes left");
    }
    std::string_view raw(reinterpret_cast<const char*>(p_ + pos_), len);
    // Advances by the length in the file, not that of the returned text: sanitizing can make the
    // text longer, as one bad byte becomes the three bytes of U+FFFD.
    pos_ += len;
    return SanitizeUtf8(raw);
  }

  // Type 0, the header, counts as unknown here since it is valid only as the first byte, where
  // ReadHeader consumes it.
  static bool IsKnownRecord(uint8_t t) { return t <= 17 && t != 0; }
  static bool IsObjectRecord(uint8_t t) { return (t >= 1 && t <= 7) || (t >= 15 && t <= 17); }
  static const char* RecordName(uint8_t t) {
    // Indexed by the record type number, so the order of the names matters.
    static const char* names[] = {"SerializedStreamHeader",
                                  "ClassWithId",
                                  "SystemClassWithMembers",
                                  "ClassWithMembers",
                                  "SystemClassWithMembersAndTypes",
                                  "ClassWithMembersAndTypes",
                                  "BinaryObjectString",
                                  "BinaryArray",
                                  "MemberPrimitiveTyped",
                                  "MemberReference",
                                  "ObjectNull",
                                  "MessageEnd",
                                  "BinaryLibrary",
                                  "ObjectNullMultiple256",
                                  "ObjectNullMultiple",
                                  "ArraySinglePrimitive",
                                  "ArraySingleObject",
                                  "ArraySingleString"};
    return t <= 17 ? names[t] : "unknown";
  }

  void ReadHeader() {
    if (size_ == 0) Fail(0, "empty stream");
    if (U8() != 0) Fail(0, "stream does not start with a SerializedStreamHeader record");
    // Checked only at the end, in Resolve, as the root object has not been read yet.
    rootId_ = I32("header root id");
    I32("header id");
    const std::size_t at = pos_;
    const int32_t major = I32("header major version");
    const int32_t minor = I32("header minor version");
    if (major != 1 || minor != 0) {
      Fail(at, "format version " + to_string(major) + "." + to_string(minor) + " is not 1.0");
    }
  }

  // What an id names: 0 nothing yet, -k - 1 library index k, k >= 2 object index k - 2
  // (1 while its record is being read). Ids of
  // files are small and dense, so they index a table bounded by the input's size; any
  // other id goes to a map.
  int32_t& IdEntry(int32_t id) {
    if (id > 0 && static_cast<std::size_t>(id) <= size_) {
      if (static_cast<std::size_t>(id) >= denseIds_.size()) {
        // Doubling keeps growth cheap, and the cap of size_ + 1 still leaves room for the largest
        // dense id, size_ itself. Id 10 makes 64 entries, id 100 makes 200. Growth moves the
        // table, so a reference returned earlier must not be kept across another call.
        denseIds_.resize(std::min<std::size_t>(size_ + 1, std::max<std::size_t>(64, std::size_t(id) * 2)), 0);
      }
      return denseIds_[id];
    }
    return sparseIds_[id];
  }
  int32_t FindId(int32_t id) const {
    // Looks up without growing the table. A dense id beyond its present end is not in the map
    // either, so it comes out as 0, not defined.
    if (id > 0 && static_cast<std::size_t>(id) < denseIds_.size()) return denseIds_[id];
    auto it = sparseIds_.find(id);
    return it == sparseIds_.end() ? 0 : it->second;
  }

  void DefineId(std::size_t at, int32_t id) {
    if (id == 0) Fail(at, "object id 0");
    int32_t& entry = IdEntry(id);
    // Libraries and objects share one id space, so an object reusing a library's id is a duplicate
    // as well.
    if (entry != 0) Fail(at, "id " + to_string(id) + " defined twice");
    entry = 1;
  }

  void ReadLibrary() {
    const std::size_t at = pos_;
    const int32_t id = I32("library id");
    DefineId(at, id);
    std::string name = Text("library name");
    // The first library, index 0, is stored as -1 and the second as -2. The shift by one keeps
    // index 0 apart from the 0 that means undefined, and FindLibrary reverses it.
    IdEntry(id) = -static_cast<int32_t>(g_.libraries.size()) - 1;
    g_.libraries.push_back(std::move(name));
  }

  // The library index an id names, or -1.
  int32_t FindLibrary(int32_t id) const {
    const int32_t entry = FindId(id);
    return entry < 0 ? -entry - 1 : -1;
  }
  int32_t LibraryIndex(std::size_t at, int32_t id) {
    const int32_t index = FindLibrary(id);
    if (index < 0) Fail(at, "library id " + to_string(id) + " was not defined before use");
    return index;
  }

  // The class metadata of the object an id names (a class record read before), or null.
  const ClassInfo* FindMetadata(int32_t id) const {
    const int32_t entry = FindId(id);
    // Turns away undefined ids, libraries and an entry still being read, so the subtraction below
    // cannot go negative.
    if (entry < 2) return nullptr;
    const Object& o = g_.objects[entry - 2];
    return o.kind == Object::Kind::Class ? o.classInfo : nullptr;
  }

  PrimitiveType Primitive(const char* what) {
    const std::size_t at = pos_;
    const uint8_t t = U8();
    // Null and String are in the enum but have no raw value form, so they are refused along with
    // the unassigned numbers.
    switch (t) {
      case 1:
      case 2:
      case 3:
      case 5:
      case 6:
      case 7:
      case 8:
      case 9:
      case 10:
      case 11:
      case 12:
      case 13:
      case 14:
      case 15:
      case 16: return PrimitiveType(t);
      default: Fail(at, std::string("bad primitive type ") + to_string(t) + " for " + what);
    }
  }

  // A primitive value in its raw form.
  Value PrimitiveValue(PrimitiveType t) {
    // TimeSpan and DateTime are kept as their raw eight bytes without interpretation. Every case
    // consumes at least one byte, which the length checks for primitive arrays rely on.
    switch (t) {
      case PrimitiveType::Boolean:
      case PrimitiveType::Byte:
      case PrimitiveType::SByte: return Value::Prim(t, FixedOf<1>(t));
      case PrimitiveType::Int16:
      case PrimitiveType::UInt16: return Value::Prim(t, FixedOf<2>(t));
      case PrimitiveType::Int32:
      case PrimitiveType::UInt32:
      case PrimitiveType::Single: return Value::Prim(t, FixedOf<4>(t));
      case PrimitiveType::Int64:
      case PrimitiveType::UInt64:
      case PrimitiveType::Double:
      case PrimitiveType::TimeSpan:
      case PrimitiveType::DateTime: return Value::Prim(t, FixedOf<8>(t));
      case PrimitiveType::Char: return Value::Prim(t, Utf8Char());
      case PrimitiveType::Decimal: {
        // A Decimal is written as text, which does not fit in the value's bits, so the text goes
        // to the graph and the value holds its index there.
        g_.decimals.push_back(Text("Decimal"));
        return Value::Prim(t, g_.decimals.size() - 1);
      }
      default: Fail(pos_, std::string("primitive type ") + Name(t) + " has no value form");
    }
  }

  uint64_t Utf8Char() {
    const std::size_t at = pos_;
    const uint8_t lead = U8();
    // The number of bytes after the lead byte; 9 marks a continuation byte, which cannot start a
    // character.
    const std::size_t extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 9;
    if (extra == 9) Fail(at, "bad UTF-8 Char");
    Need(extra, "Char");
    std::string_view s(reinterpret_cast<const char*>(p_ + at), extra + 1);
    // Catches what the lead byte alone does not show, such as overlong forms and surrogates.
    // Unlike Text, a bad Char is an error and is not replaced.
    if (!IsValidUtf8(s)) Fail(at, "bad UTF-8 Char");
    // The mask drops the length bits of the lead byte. For C3 A9, extra is 1, the mask 0x1F leaves
    // 3, and (3 << 6) | 0x29 gives 0xE9.
    uint64_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (std::size_t i = 0; i < extra; ++i) cp = (cp << 6) | (p_[pos_ + i] & 0x3F);
    pos_ += extra;
    return cp;
  }

  MemberType AdditionalInfo(BinaryType bt) {
    MemberType m;
    m.binaryType = bt;
    // Reads only what this type carries in the stream. String, Object and the object and string
    // array types carry nothing, and reading anything for them would put the cursor out of step.
    switch (bt) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: m.primitive = Primitive("member type"); break;
      case BinaryType::SystemClass: m.className = Text("class name"); break;
      case BinaryType::Class: {
        m.className = Text("class name");
        const std::size_t at = pos_;
        m.library = LibraryIndex(at, I32("library id"));
        break;
      }
      default: break;
    }
    return m;
  }

  // Reserves the object's slot first, so references from inside it see a stable index.
  int32_t NewObject(std::size_t at, int32_t id, Object::Kind kind) {
    DefineId(at, id);
    // This can move the object list, so callers keep the returned index and not a reference to the
    // object across further reads.
    g_.objects.emplace_back();
    g_.objects.back().kind = kind;
    const int32_t index = static_cast<int32_t>(g_.objects.size() - 1);
    // Offset by two because 0 and 1 have meanings of their own: object 0 is stored as 2.
    IdEntry(id) = index + 2;
    return index;
  }

  int32_t ReadObjectRecord(std::size_t at, uint8_t type, int depth) {
    // Bounds the recursion, and with it the stack use, on nested input. Top-level records come in
    // at depth 0 and each inline level adds one, so a limit of 32 accepts depth 32 and fails at
    // 33.
    if (depth > limits_.maxDepth) Fail(at, "objects nested deeper than " + to_string(limits_.maxDepth));
    switch (RecordType(type)) {
      case RecordType::ClassWithId: {
        const std::size_t idAt = pos_;
        const int32_t id = I32("object id");
        const std::size_t metaAt = pos_;
        const int32_t metaId = I32("metadata id");
        // Looked up before the new id is defined, so an object that names itself as its metadata
        // is rejected.
        const ClassInfo* meta = FindMetadata(metaId);
        if (!meta) Fail(metaAt, "metadata id " + to_string(metaId) + " names no class record read before");
        const int32_t index = NewObject(idAt, id, Object::Kind::Class);
        ReadMembers(index, meta, depth);
        return index;
      }
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes: {
        const bool typed = type == 4 || type == 5;
        const bool system = type == 2 || type == 4;
        const std::size_t idAt = pos_;
        const int32_t id = I32("object id");
        if (type == 5) {
          // Tried for this record form alone, the one that carries names, types and a library.
          // Without a match the cursor is still at the class name and the general path below reads
          // the same bytes.
          if (const ClassInfo* known = Known()) {
            const int32_t index = NewObject(idAt, id, Object::Kind::Class);
            ReadMembers(index, known, depth);
            return index;
          }
        }
        ClassInfo info;
        info.name = Text("class name");
        // A member name takes at least its one-byte length prefix, so the count is bounded by the
        // bytes left before anything is reserved for it.
        const int32_t count = Count("member count", 1);
        info.memberNames.reserve(count);
        for (int32_t i = 0; i < count; ++i) info.memberNames.push_back(Text("member name"));
        if (typed) {
          Need(count, "member types");
          // Two passes, because the stream lists the type bytes of all members first and their
          // additional infos afterwards.
          std::vector<BinaryType> kinds(count);
          for (int32_t i = 0; i < count; ++i) {
            const std::size_t tAt = pos_;
            const uint8_t b = U8();
            if (b > 7) Fail(tAt, "bad member type " + to_string(b) + " for member " + info.memberNames[i]);
            kinds[i] = BinaryType(b);
          }
          info.memberTypes.reserve(count);
          for (int32_t i = 0; i < count; ++i) info.memberTypes.push_back(AdditionalInfo(kinds[i]));
        }
        if (!system) {
          const std::size_t libAt = pos_;
          info.library = LibraryIndex(libAt, I32("library id"));
        }
        // The graph holds its metadata through unique_ptr, so the pointer stored in objects stays
        // valid as more classes are added and when the graph is moved out.
        const ClassInfo* meta = g_.OwnClass(std::move(info));
        const int32_t index = NewObject(idAt, id, Object::Kind::Class);
        ReadMembers(index, meta, depth);
        return index;
      }
      case RecordType::BinaryObjectString: {
        const std::size_t idAt = pos_;
        const int32_t id = I32("object id");
        std::string text = Text("string");
        const int32_t index = NewObject(idAt, id, Object::Kind::String);
        g_.objects[index].text = std::move(text);
        return index;
      }
      case RecordType::BinaryArray: {
        const std::size_t idAt = pos_;
        const int32_t id = I32("object id");
        const std::size_t shapeAt = pos_;
        const uint8_t shape = U8();
        const int32_t rank = I32("array rank");
        // Shapes 0 and 1 are the format's single and jagged arrays. Neither has lower bounds after
        // the length, so the element type can be read next.
        if ((shape != 0 && shape != 1) || rank != 1) {
          Fail(shapeAt, "array shape " + to_string(shape) + " of rank " + to_string(rank) +
                            " is not supported (only single-dimension arrays)");
        }
        const int32_t length = Count("array length", 0);
        const std::size_t tAt = pos_;
        const uint8_t b = U8();
        if (b > 7) Fail(tAt, "bad array element type " + to_string(b));
        MemberType element = AdditionalInfo(BinaryType(b));
        const int32_t index = NewObject(idAt, id, Object::Kind::Array);
        ReadElements(index, std::move(element), length, depth);
        return index;
      }
      case RecordType::ArraySinglePrimitive: {
        const std::size_t idAt = pos_;
        const int32_t id = I32("object id");
        const std::size_t lenAt = pos_;
        const int32_t length = Count("array length", 0);
        const PrimitiveType p = Primitive("array elements");
        // Can be checked only now that the elements are known to be primitives, of at least one
        // byte apiece. The error still points at the length field.
        if (static_cast<uint64_t>(length) > Left()) {
          Fail(lenAt, "array length " + to_string(length) + " exceeds the " + to_string(Left()) + " bytes left");
        }
        const int32_t index = NewObject(idAt, id, Object::Kind::Array);
        ReadElements(index, MemberType::Primitive(p), length, depth);
        return index;
      }
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString: {
        const std::size_t idAt = pos_;
        const int32_t id = I32("object id");
        const int32_t length = Count("array length", 0);
        MemberType element;
        element.binaryType = type == 16 ? BinaryType::Object : BinaryType::String;
        const int32_t index = NewObject(idAt, id, Object::Kind::Array);
        ReadElements(index, std::move(element), length, depth);
        return index;
      }
      default: Fail(at, std::string("record ") + RecordName(type) + " does not define an object");
    }
  }

  // The known class whose record bytes and library follow, consumed; else nullptr and
  // nothing consumed.
  const ClassInfo* Known() {
    for (const KnownClass* k : limits_.known) {
      const std::size_t n = k->recordBytes.size();
      // The size test comes first so that neither the comparison nor the four-byte library id
      // after it reads past the input.
      if (Left() < n + 4 || std::memcmp(p_ + pos_, k->recordBytes.data(), n) != 0) continue;
      int32_t libraryId;
      std::memcpy(&libraryId, p_ + pos_ + n, 4);  // little-endian hosts only, as elsewhere
      // Compares library indexes, so the class matches only if its library has the same position
      // in this graph as in the known metadata. An undefined id gives -1 and is left for the
      // general path to report.
      if (FindLibrary(libraryId) != k->info->library) continue;
      pos_ += n + 4;
      // This pointer goes into the object unchanged, so the caller's ClassInfo must outlive the
      // returned graph.
      return k->info;
    }
    return nullptr;
  }

  void ReadMembers(int32_t index, const ClassInfo* meta, int depth) {
    const std::size_t n = meta->memberNames.size();
    g_.objects[index].classInfo = meta;  // before the values: an inline object may reuse it
    // Filled locally and moved in at the end, since an inline object read in the loop can move
    // g_.objects.
    std::vector<Value> values(n);
    const bool typed = !meta->memberTypes.empty();
    for (std::size_t i = 0; i < n; ++i) {
      const MemberType* t = typed ? &meta->memberTypes[i] : nullptr;
      // A member declared primitive is stored as bare bytes with no record type in front. Any
      // other member, or one without type information, starts with a record byte.
      if (t && t->binaryType == BinaryType::Primitive) {
        values[i] = PrimitiveValue(t->primitive);
        continue;
      }
      int64_t nulls = 0;
      values[i] = ReadValueRecord(index, static_cast<int32_t>(i), depth, false, nulls);
    }
    g_.objects[index].classInfo = meta;
    g_.objects[index].values = std::move(values);
  }

  // Stores non-null elements only. With length 5 and the records reference, null run of 3, string,
  // the slots become 0 and 4 with two values, and the length stays 5.
  void ReadElements(int32_t index, MemberType element, int32_t length, int depth) {
    std::vector<Value> values;
    std::vector<int32_t> slots;
    const bool rawPrimitives = element.binaryType == BinaryType::Primitive;
    if (rawPrimitives && static_cast<uint64_t>(length) > Left()) {
      Fail(pos_, "array length " + to_string(length) + " exceeds the " + to_string(Left()) + " bytes left");
    }
    for (int64_t slot = 0; slot < length;) {
      if (rawPrimitives) {
        values.push_back(PrimitiveValue(element.primitive));
        slots.push_back(static_cast<int32_t>(slot));
        ++slot;
        continue;
      }
      const std::size_t at = pos_;
      int64_t nulls = 0;
      // The index passed on is the one the value gets if it is kept. An unresolved reference is
      // not of kind Null, so it is pushed below and the queued index stays right.
      Value v = ReadValueRecord(index, static_cast<int32_t>(values.size()), depth, true, nulls);
      if (nulls > 0) {
        // Compared with the slots left before adding, so the slot number cannot go beyond the
        // length.
        if (nulls > length - slot) {
          Fail(at, "null run of " + to_string(nulls) + " passes the array's end (" + to_string(length - slot) +
                       " slots left)");
        }
        slot += nulls;
        continue;
      }
      // A single null is not stored but still uses up its slot.
      if (v.kind != Value::Kind::Null) {
        values.push_back(v);
        slots.push_back(static_cast<int32_t>(slot));
      }
      ++slot;
    }
    // Taken only after the loop, as nested objects may have moved the list.
    Object& o = g_.objects[index];
    o.elementType = std::move(element);
    o.length = length;
    o.values = std::move(values);
    o.slots = std::move(slots);
  }

  // One value written as a record: a reference, a null (or a run of them in arrays), a
  // primitive with its type, or an object written inline. `valueIndex` is where the
  // value will sit in its holder's values, for references resolved at the end.
  Value ReadValueRecord(int32_t holder, int32_t valueIndex, int depth, bool inArray, int64_t& nulls) {
    for (;;) {
      const std::size_t at = pos_;
      const uint8_t type = U8();
      switch (type) {
        // A library may be declared right before the value that needs it. It is not a value
        // itself, so reading goes on to the next record.
        case uint8_t(RecordType::BinaryLibrary): ReadLibrary(); continue;
        case uint8_t(RecordType::ObjectNull): return Value::Null();
        case uint8_t(RecordType::MemberReference): {
          const int32_t id = I32("reference id");
          pending_.push_back({holder, valueIndex, id, at});
          // The index -1 is a placeholder that Resolve overwrites once the target is known.
          return Value::Ref(-1);
        }
        case uint8_t(RecordType::MemberPrimitiveTyped): {
          const PrimitiveType p = Primitive("MemberPrimitiveTyped");
          return PrimitiveValue(p);
        }
        case uint8_t(RecordType::ObjectNullMultiple256):
        case uint8_t(RecordType::ObjectNullMultiple): {
          if (!inArray) Fail(at, std::string("record ") + RecordName(type) + " outside an array");
          // The two forms differ only in the width of the count, one byte or four.
          nulls = type == 13 ? int64_t{U8()} : int64_t{I32("null count")};
          // Zero is refused too: callers take a count above 0 as the sign of a run, so an empty
          // run would otherwise pass for a single null.
          if (nulls <= 0) Fail(at, "null run of " + to_string(nulls));
          return Value::Null();
        }
        default:
          if (IsObjectRecord(type)) return Value::Ref(ReadObjectRecord(at, type, depth + 1));
          Fail(at, IsKnownRecord(type) ? std::string("record ") + RecordName(type) + " is not allowed as a value"
                                       : "unknown record type " + to_string(type));
      }
    }
  }

  void Resolve() {
    for (const PendingRef& r : pending_) {
      const int32_t entry = FindId(r.id);
      // No entry is still 1 at this point, so anything below 2 is either undefined or a library.
      if (entry < 2) {
        Fail(r.offset,
             "reference to id " + to_string(r.id) + (entry == 0 ? " that is never defined" : " that names a library"));
      }
      g_.objects[r.object].values[r.value].object = entry - 2;
    }
    const int32_t root = FindId(rootId_);
    // Offset 1 is where the header's root id lies, just after its record type byte. The root may
    // be an object of any kind, not only a class.
    if (root < 2) Fail(1, "root id " + to_string(rootId_) + " names no object");
    g_.root = root - 2;
  }

  // Borrowed from the caller for the length of the parse. Texts and values are copied out, so the
  // graph does not refer to these bytes.
  const uint8_t* p_;
  std::size_t size_;
  std::size_t pos_ = 0;
  ReadOptions limits_;
  Graph g_;
  int32_t rootId_ = 0;
  std::vector<int32_t> denseIds_;  // see IdEntry
  std::unordered_map<int32_t, int32_t> sparseIds_;
  std::vector<PendingRef> pending_;
};

}  // namespace

Result<Graph> Read(std::span<const uint8_t> bytes, const ReadOptions& limits) {
  try {
    return Parser(bytes, limits).Run();
  } catch (const FormatError& e) {
    return e.error();
  }
}

}  // namespace tt::nrbf
