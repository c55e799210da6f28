#pragma once
// An object graph in the shape the MS-NRBF format describes it: class objects with named,
// typed members, single-dimension arrays and string objects, linked by references. The
// reader produces it from bytes and the writer turns it back into bytes; the save codecs
// map it to and from the game's records.
//
// Identity matters: two members that refer to the same object index share one object in
// the file (a string written once and referenced again). Objects are addressed by their
// index in Graph::objects, never by the ids of a file.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tt::nrbf {

enum class BinaryType : uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
  None = 0,
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  Null = 17,
  String = 18,
};

const char* Name(PrimitiveType type);
const char* Name(BinaryType type);

// The declared type of a member or of an array's elements.
struct MemberType {
  BinaryType binaryType = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::None;  // Primitive and PrimitiveArray
  std::string className;                          // SystemClass and Class
  int32_t library = -1;                           // Class: index into Graph::libraries

  static MemberType Primitive(PrimitiveType p) { return {BinaryType::Primitive, p, {}, -1}; }
  static MemberType String() { return {BinaryType::String, PrimitiveType::None, {}, -1}; }
  static MemberType Class(std::string name, int32_t library) {
    return {BinaryType::Class, PrimitiveType::None, std::move(name), library};
  }
};

struct ClassInfo {
  std::string name;
  int32_t library = -1;  // index into Graph::libraries; -1 for a system class (mscorlib)
  std::vector<std::string> memberNames;
  // One per member; empty when the record carried no type information (ClassWithMembers,
  // whose values are then self-describing records).
  std::vector<MemberType> memberTypes;

  // Index of the member with that name, or -1.
  int FindMember(std::string_view member) const;
};

// A class the codecs write and read again and again. Its record bytes from the class
// name to the last additional type info (everything but the object id before and the
// library id after) are made once, so the writer copies them and the reader recognises
// them with one comparison instead of rebuilding the metadata. Only for a class of a
// library whose member types name no library (those bytes would hold ids).
struct KnownClass {
  const ClassInfo* info = nullptr;
  std::vector<uint8_t> recordBytes;
};
KnownClass MakeKnownClass(const ClassInfo& info);

struct Value {
  enum class Kind : uint8_t { Null, Primitive, Object };
  Kind kind = Kind::Null;
  PrimitiveType primitive = PrimitiveType::None;
  // A primitive's value: its little-endian bytes, zero-extended (Char holds the code
  // point, Decimal an index into Graph::decimals).
  uint64_t bits = 0;
  int32_t object = -1;  // Kind::Object: index into Graph::objects

  static Value Null() { return {}; }
  static Value Ref(int32_t index) { return {Kind::Object, PrimitiveType::None, 0, index}; }
  static Value Prim(PrimitiveType p, uint64_t bits) { return {Kind::Primitive, p, bits, -1}; }
  static Value Int32(int32_t v) { return Prim(PrimitiveType::Int32, static_cast<uint32_t>(v)); }
  static Value Boolean(bool v) { return Prim(PrimitiveType::Boolean, v ? 1 : 0); }
  static Value Single(float v) {
    uint32_t b;
    std::memcpy(&b, &v, 4);
    return Prim(PrimitiveType::Single, b);
  }
  static Value Double(double v) {
    uint64_t b;
    std::memcpy(&b, &v, 8);
    return Prim(PrimitiveType::Double, b);
  }

  bool Is(PrimitiveType p) const { return kind == Kind::Primitive && primitive == p; }
  int32_t AsInt32() const { return static_cast<int32_t>(static_cast<uint32_t>(bits)); }
  bool AsBoolean() const { return bits != 0; }
  float AsSingle() const {
    float f;
    const uint32_t b = static_cast<uint32_t>(bits);
    std::memcpy(&f, &b, 4);
    return f;
  }
  double AsDouble() const {
    double d;
    std::memcpy(&d, &bits, 8);
    return d;
  }
};

struct Object {
  enum class Kind : uint8_t { Class, Array, String };
  Kind kind = Kind::Class;

  // Class: its metadata and one value per member, in the metadata's member order.
  const ClassInfo* classInfo = nullptr;
  // Array: the non-null slots only, as parallel lists (slot number, value) in rising
  // slot order, so a long run of nulls costs nothing.
  std::vector<Value> values;
  std::vector<int32_t> slots;
  int32_t length = 0;
  MemberType elementType;
  // String: its text, UTF-8.
  std::string text;
};

struct Graph {
  std::vector<std::string> libraries;
  // Class metadata made for this graph (the reader's; codecs may also point objects at
  // metadata of their own that outlives the graph).
  std::vector<std::unique_ptr<ClassInfo>> ownedClasses;
  std::vector<Object> objects;
  std::vector<std::string> decimals;
  int32_t root = -1;

  int32_t AddString(std::string text);
  int32_t AddClass(const ClassInfo* info, std::vector<Value> values);
  int32_t AddArray(MemberType elementType, int32_t length);
  const ClassInfo* OwnClass(ClassInfo info);
};

}  // namespace tt::nrbf
