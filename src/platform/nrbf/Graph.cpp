/*
 * Gives the format's type codes readable names and fills a graph's object list. Each Add method
 * appends one object and returns its index in objects, which stays valid as long as nothing before
 * it is removed. Class objects only point at their ClassInfo, and OwnClass gives the graph a
 * description to keep for them.
 */
#include "platform/nrbf/Graph.h"

namespace tt::nrbf {

const char* Name(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::None: return "None";
    case PrimitiveType::Boolean: return "Boolean";
    case PrimitiveType::Byte: return "Byte";
    case PrimitiveType::Char: return "Char";
    case PrimitiveType::Decimal: return "Decimal";
    case PrimitiveType::Double: return "Double";
    case PrimitiveType::Int16: return "Int16";
    case PrimitiveType::Int32: return "Int32";
    case PrimitiveType::Int64: return "Int64";
    case PrimitiveType::SByte: return "SByte";
    case PrimitiveType::Single: return "Single";
    case PrimitiveType::TimeSpan: return "TimeSpan";
    case PrimitiveType::DateTime: return "DateTime";
    case PrimitiveType::UInt16: return "UInt16";
    case PrimitiveType::UInt32: return "UInt32";
    case PrimitiveType::UInt64: return "UInt64";
    case PrimitiveType::Null: return "Null";
    case PrimitiveType::String: return "String";
  }
  // Reached by a number cast to the enum that matches no enumerator, as a damaged stream could
  // produce.
  return "unknown";
}

const char* Name(BinaryType type) {
  switch (type) {
    case BinaryType::Primitive: return "Primitive";
    case BinaryType::String: return "String";
    case BinaryType::Object: return "Object";
    case BinaryType::SystemClass: return "SystemClass";
    case BinaryType::Class: return "Class";
    case BinaryType::ObjectArray: return "ObjectArray";
    case BinaryType::StringArray: return "StringArray";
    case BinaryType::PrimitiveArray: return "PrimitiveArray";
  }
  return "unknown";
}

// Compares names exactly and in order, so the first of two equal names wins; -1 means there is
// none.
int ClassInfo::FindMember(std::string_view member) const {
  for (std::size_t i = 0; i < memberNames.size(); ++i) {
    if (memberNames[i] == member) return static_cast<int>(i);
  }
  return -1;
}

int32_t Graph::AddString(std::string text) {
  Object o;
  o.kind = Object::Kind::String;
  o.text = std::move(text);
  objects.push_back(std::move(o));
  return static_cast<int32_t>(objects.size() - 1);
}

int32_t Graph::AddClass(const ClassInfo* info, std::vector<Value> values) {
  Object o;
  o.kind = Object::Kind::Class;
  // Only the pointer is kept, so the description must outlive the object. The values are not
  // checked against its members here.
  o.classInfo = info;
  o.values = std::move(values);
  objects.push_back(std::move(o));
  return static_cast<int32_t>(objects.size() - 1);
}

int32_t Graph::AddArray(MemberType elementType, int32_t length) {
  Object o;
  o.kind = Object::Kind::Array;
  o.elementType = std::move(elementType);
  // Records the length alone; no elements are created here, so filling them in is up to the
  // caller.
  o.length = length;
  objects.push_back(std::move(o));
  return static_cast<int32_t>(objects.size() - 1);
}

const ClassInfo* Graph::OwnClass(ClassInfo info) {
  // Each description has its own allocation, so the returned pointer stays valid when the vector
  // grows and moves its entries.
  ownedClasses.push_back(std::make_unique<ClassInfo>(std::move(info)));
  return ownedClasses.back().get();
}

}  // namespace tt::nrbf
