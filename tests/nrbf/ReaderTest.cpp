// The reader on the forms a conforming stream may take beyond what Mono writes: members
// in another order, unknown and missing members, any library name, ids with or without
// gaps, other null-run forms, members without type information, inline objects.
#include <gtest/gtest.h>

#include "data/SaveCodec.h"
#include "nrbf/TestBytes.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"

using namespace nrbftest;
namespace nrbf = tt::nrbf;
using nrbf::MemberType;
using nrbf::PrimitiveType;
using nrbf::Value;

namespace {

// A PlayerData class record with only the members given, written by our writer.
struct Member {
  std::string name;
  MemberType type;
  Value value;
  std::string text;  // for a string value
};

Bytes PlayerWith(const std::vector<Member>& members, std::string library = "Some.Game, Version=9") {
  nrbf::Graph g;
  g.libraries.push_back(std::move(library));
  nrbf::ClassInfo info;
  info.name = "PlayerData";
  info.library = 0;
  std::vector<Value> values;
  for (const Member& m : members) {
    info.memberNames.push_back(m.name);
    info.memberTypes.push_back(m.type);
    values.push_back(m.value);
  }
  g.root = g.AddClass(g.OwnClass(std::move(info)), {});
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (members[i].type.binaryType == nrbf::BinaryType::String && values[i].kind == Value::Kind::Object) {
      values[i] = Value::Ref(g.AddString(members[i].text));
    }
  }
  g.objects[g.root].values = std::move(values);
  return nrbf::Write(g);
}

Member Int(std::string name, int32_t v) {
  return {std::move(name), MemberType::Primitive(PrimitiveType::Int32), Value::Int32(v), {}};
}
Member Text(std::string name, std::string v) {
  return {std::move(name), MemberType::String(), Value::Ref(0), std::move(v)};
}

TEST(Reader, MembersByNameInAnyOrderUnknownSkippedMissingDefaulted) {
  const Bytes b = PlayerWith({
      Int("skinID", 4),
      Text("lastSignDate", "2024-03-05-18:07:42"),
      {"somethingNew", MemberType::Primitive(PrimitiveType::Int64), Value::Prim(PrimitiveType::Int64, 77), {}},
      Text("anotherNewText", "ignored"),
      Int("level", 12),
      {"paypal", MemberType::Primitive(PrimitiveType::Single), Value::Single(2.5f), {}},
  });
  auto p = DecodePlayerData(b);
  ASSERT_TRUE(p.ok()) << p.error().Message();
  PlayerData expected;
  expected.skinID = 4;
  expected.level = 12;
  expected.paypal = 2.5f;
  expected.lastSignDate = "2024-03-05-18:07:42";
  EXPECT_EQ(*p, expected);
}

TEST(Reader, WrongMemberTypeIsAnError) {
  const struct {
    Member member;
    const char* message;
  } cases[] = {
      {Text("level", "1"), "member 'level' holds String, expected Int32"},
      {{"coin", MemberType::Primitive(PrimitiveType::Double), Value::Double(1), {}},
       "'coin' holds Double, expected Single"},
      {Int("lastSignDate", 3), "'lastSignDate' holds Int32, expected String"},
      {{"isOrganic", MemberType::Primitive(PrimitiveType::Byte), Value::Prim(PrimitiveType::Byte, 1), {}},
       "expected Boolean"},
  };
  for (const auto& c : cases) {
    auto p = DecodePlayerData(PlayerWith({c.member}));
    ASSERT_FALSE(p.ok()) << c.message;
    EXPECT_NE(p.error().Message().find(c.message), std::string::npos) << p.error().Message();
  }
}

// PlayerData with two members, built by hand: level (Int32) and lastSignDate (String).
Builder TwoMemberClass(int32_t id, int32_t libraryId) {
  Builder b;
  b.U8(5).I32(id).Str("PlayerData").I32(2).Str("level").Str("lastSignDate").U8(0).U8(1).U8(8).I32(libraryId);
  return b;
}

TEST(Reader, IdsWithoutGapsOrLargeAndReferencesForward) {
  // The string is defined after the reference to it, as a later top-level record, and the
  // library is not id 2.
  Builder b;
  b.Header(7).Library(100);
  Builder c = TwoMemberClass(7, 100);
  b.b.insert(b.b.end(), c.b.begin(), c.b.end());
  b.I32(3).U8(9).I32(8);  // level 3, lastSignDate -> id 8
  b.U8(6).I32(8).Str("2024-01-02-03:04:05").End();
  auto p = DecodePlayerData(b.b);
  ASSERT_TRUE(p.ok()) << p.error().Message();
  EXPECT_EQ(p->level, 3);
  EXPECT_EQ(p->lastSignDate, "2024-01-02-03:04:05");
}

TEST(Reader, UntypedMembersAndInlineValues) {
  // ClassWithMembers: every value is a record of its own.
  Builder b;
  b.Header(1).Library(2);
  b.U8(3).I32(1).Str("PlayerData").I32(3).Str("level").Str("lastSignDate").Str("coin").I32(2);
  b.U8(8).U8(8).I32(41);           // MemberPrimitiveTyped Int32 41
  b.U8(6).I32(5).Str("today");     // an inline string
  b.U8(8).U8(11).I32(0x3f800000);  // Single 1.0
  b.End();
  auto p = DecodePlayerData(b.b);
  ASSERT_TRUE(p.ok()) << p.error().Message();
  EXPECT_EQ(p->level, 41);
  EXPECT_EQ(p->lastSignDate, "today");
  EXPECT_EQ(p->coin, 1.0f);
}

// A task list of capacity `capacity` holding one task, its null slots written as `nulls`.
Bytes TaskListWithNulls(int32_t capacity, const Bytes& nulls, int32_t size = 1) {
  Builder b;
  b.Header(1).Library(2, "Anything");
  b.U8(4).I32(1).Str("System.Collections.Generic.List`1[[TaskInfo, Anything]]").I32(3);
  b.Str("_items").Str("_size").Str("_version").U8(4).U8(0).U8(0).Str("TaskInfo[]").I32(2).U8(8).U8(8);
  b.U8(9).I32(3).I32(size).I32(1);
  b.U8(7).I32(3).U8(0).I32(1).I32(capacity).U8(4).Str("TaskInfo").I32(2);
  b.U8(9).I32(4);
  b.b.insert(b.b.end(), nulls.begin(), nulls.end());
  b.U8(5).I32(4).Str("TaskInfo").I32(1).Str("id").U8(0).U8(8).I32(2).I32(42);
  b.End();
  return b.b;
}

TEST(Reader, EveryNullRunFormTheFormatAllows) {
  const struct {
    int32_t capacity;
    Bytes nulls;
  } cases[] = {
      {2, {0x0a}},
      {2, {0x0d, 0x01}},
      {2, {0x0e, 0x01, 0, 0, 0}},
      {4, {0x0a, 0x0d, 0x02}},
      {5, {0x0a, 0x0a, 0x0a, 0x0a}},
      {1000, {0x0e, 0xe7, 0x03, 0, 0}},
      {INT32_MAX, {0x0e, 0xfe, 0xff, 0xff, 0x7f}},  // costs nothing to hold
  };
  for (const auto& c : cases) {
    auto list = DecodeList<TaskInfo>(TaskListWithNulls(c.capacity, c.nulls));
    ASSERT_TRUE(list.ok()) << Hex(c.nulls) << list.error().Message();
    EXPECT_EQ(list->capacity, c.capacity);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0].id, 42);
    EXPECT_EQ(list->version, 1);
  }
}

TEST(Reader, NullRunPastTheArrayEndOrEmptyIsAnError) {
  for (const Bytes& nulls : {Bytes{0x0d, 0x02}, Bytes{0x0e, 0x05, 0, 0, 0}, Bytes{0x0d, 0x00}, Bytes{0x0e, 0, 0, 0, 0},
                             Bytes{0x0e, 0xff, 0xff, 0xff, 0xff}}) {
    auto list = DecodeList<TaskInfo>(TaskListWithNulls(2, nulls));
    EXPECT_FALSE(list.ok()) << Hex(nulls);
  }
}

TEST(Reader, ListSizeBeyondItsElementsIsAnErrorWithoutAllocatingIt) {
  // An array of two billion slots costs five bytes; a size of as many must not reserve them.
  auto list = DecodeList<TaskInfo>(TaskListWithNulls(INT32_MAX, {0x0e, 0xfe, 0xff, 0xff, 0x7f}, INT32_MAX));
  ASSERT_FALSE(list.ok());
  EXPECT_NE(list.error().Message().find("TaskInfo 1 is null"), std::string::npos) << list.error().Message();
}

TEST(Reader, NestingIsBounded) {
  // An object whose member holds an inline object, 100 deep.
  Builder b;
  b.Header(1).Library(2);
  b.U8(5).I32(1).Str("Node").I32(1).Str("next").U8(2).I32(2);
  for (int i = 0; i < 100; ++i) b.U8(1).I32(10 + i).I32(1);
  b.U8(10).End();
  auto g = nrbf::Read(b.b);
  ASSERT_FALSE(g.ok());
  EXPECT_NE(g.error().what.find("nested deeper"), std::string::npos) << g.error().Message();
  // 20 deep is fine.
  Builder ok;
  ok.Header(1).Library(2);
  ok.U8(5).I32(1).Str("Node").I32(1).Str("next").U8(2).I32(2);
  for (int i = 0; i < 20; ++i) ok.U8(1).I32(10 + i).I32(1);
  ok.U8(10).End();
  EXPECT_TRUE(nrbf::Read(ok.b).ok());
}

TEST(Reader, GraphOfAMonoFileWritesBackIdentically) {
  // The generic graph round trip, without the codecs: what the reader builds, the writer
  // writes as Mono did (ids, gaps, metadata reuse, null runs).
  for (const char* name : {"mono-player-shared.bin", "mono-withdrawals-populated.bin", "mono-tasks-sparse.bin",
                           "mono-skins-256.bin", "mono-online-255.bin", "mono-player-edge.bin"}) {
    const Bytes file = ReadData(name);
    auto g = nrbf::Read(file);
    ASSERT_TRUE(g.ok()) << name << ": " << g.error().Message();
    EXPECT_EQ(Hex(nrbf::Write(*g)), Hex(file)) << name;
  }
}

}  // namespace
