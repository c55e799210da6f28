// Damaged streams: every fault ends in an error with its offset and cause, never a crash,
// a hang or an allocation beyond what the bytes can hold (run under ASan in CI).
#include <gtest/gtest.h>

#include "data/SaveCodec.h"
#include "nrbf/TestBytes.h"
#include "platform/nrbf/Reader.h"

using namespace nrbftest;
namespace nrbf = tt::nrbf;

namespace {

// The names matter as well as the contents: DecodeAny picks the codec by the word it finds in
// them.
const char* kFiles[] = {"mono-player-populated.bin", "mono-withdrawals-populated.bin", "mono-tasks-sparse.bin",
                        "mono-skins-grown.bin"};

// The cuts run from 0 bytes to one short of the whole file; the full length is left out because it
// is valid. The offset may equal n, the point where the bytes run out, but must not pass it.
TEST(Damage, TruncatedAtEveryOffsetIsAnError) {
  for (const char* name : kFiles) {
    const Bytes file = ReadData(name);
    for (std::size_t n = 0; n < file.size(); ++n) {
      auto g = nrbf::Read(std::span(file.data(), n));
      ASSERT_FALSE(g.ok()) << name << " cut at " << n;
      EXPECT_LE(g.error().offset, n) << name << " cut at " << n;
      EXPECT_FALSE(g.error().what.empty());
    }
  }
}

// Decodes with the codec of the file's kind; either way the outcome must be clean.
bool DecodeAny(const char* name, const Bytes& b) {
  const std::string n = name;
  if (n.find("player") != std::string::npos) return DecodePlayerData(b).ok();
  if (n.find("withdrawals") != std::string::npos) return DecodeList<WithdrawalRecordInfo>(b).ok();
  if (n.find("tasks") != std::string::npos) return DecodeList<TaskInfo>(b).ok();
  // What is left is the skins file. A new kind of file in kFiles needs a branch above, or it would
  // be decoded as a list of skins.
  return DecodeList<SkinInfo>(b).ok();
}

TEST(Damage, AnyFlippedByteGivesAnErrorOrAValidRecord) {
  for (const char* name : kFiles) {
    const Bytes file = ReadData(name);
    int errors = 0;
    for (std::size_t i = 0; i < file.size(); ++i) {
      // The masks flip the lowest bit, the highest bit and all eight. Each byte costs three full
      // decodes, so the 483 bytes of the skins file alone take 1449.
      for (uint8_t mask : {0x01, 0x80, 0xff}) {
        // A fresh copy for each flip keeps the damage to one byte; otherwise the faults would pile
        // up.
        Bytes b = file;
        b[i] ^= mask;
        // Success is allowed, since a flip inside a number or a text can give another valid
        // record. The calls themselves are the test: they must return.
        if (!DecodeAny(name, b)) ++errors;
      }
    }
    // Guards against a decoder that accepts everything, which the loop alone would not notice.
    EXPECT_GT(errors, 0) << name;
  }
}

TEST(Damage, FaultsNameTheirCause) {
  const Bytes good = ReadData("mono-player-defaults.bin");
  auto withTail = good;
  withTail.push_back(0);
  struct Case {
    const char* label;
    Bytes bytes;
    const char* expected;
  };
  // Each expected text is a part of the message, not the whole. String lengths are stored seven
  // bits to a byte, lowest first: ff ff ff ff 07 gives 28 one bits plus 7 << 28, which is
  // 2147483647, a legal length that the stream cannot hold. With a fifth ff and then 01 the length
  // itself is too large.
  std::vector<Case> cases = {
      {"empty", {}, "empty stream"},
      {"not a header", {0x05, 1, 2, 3}, "does not start"},
      {"trailing bytes", withTail, "1 bytes after the MessageEnd"},
      {"no end", Builder().Header().Library(2).b, "without a MessageEnd"},
      {"version", Builder().Header().b, ""},
      {"unknown record", Builder().Header().U8(0x2a).b, "unknown record type 42"},
      {"reference at top level", Builder().Header().U8(9).I32(1).End().b, "not allowed here"},
      {"huge string", Builder().Header().U8(6).I32(1).U8(0xff).U8(0xff).U8(0xff).U8(0xff).U8(0x07).b, "exceeds the"},
      {"string length prefix too long",
       Builder().Header().U8(6).I32(1).U8(0xff).U8(0xff).U8(0xff).U8(0xff).U8(0xff).U8(0x01).b, "exceeds 2^31-1"},
      {"huge member count", Builder().Header().Library(2).U8(5).I32(1).Str("PlayerData").I32(0x7fffffff).b,
       "member count 2147483647 exceeds"},
      {"negative member count", Builder().Header().Library(2).U8(5).I32(1).Str("PlayerData").I32(-1).b, "is negative"},
      {"huge primitive array", Builder().Header().U8(15).I32(1).I32(0x7fffffff).U8(8).End().b, "exceeds the"},
      {"huge typed array", Builder().Header().U8(7).I32(1).U8(0).I32(1).I32(0x7fffffff).U8(0).U8(8).End().b,
       "exceeds the"},
      {"array of rank 2", Builder().Header().U8(7).I32(1).U8(2).I32(2).I32(1).I32(1).U8(2).End().b, "not supported"},
      {"id never defined",
       Builder()
           .Header()
           .Library(2)
           .U8(5)
           .I32(1)
           .Str("PlayerData")
           .I32(1)
           .Str("lastSignDate")
           .U8(1)
           .I32(2)
           .U8(9)
           .I32(99)
           .End()
           .b,
       "reference to id 99 that is never defined"},
      {"root never defined", Builder().Header(5).U8(6).I32(1).Str("x").End().b, "root id 5"},
      {"id defined twice", Builder().Header().U8(6).I32(1).Str("x").U8(6).I32(1).Str("y").End().b, "defined twice"},
      {"library undefined", Builder().Header().U8(5).I32(1).Str("PlayerData").I32(0).I32(3).End().b, "library id 3"},
      {"metadata unknown", Builder().Header().U8(1).I32(1).I32(7).End().b, "metadata id 7"},
      {"bad member type", Builder().Header().Library(2).U8(5).I32(1).Str("P").I32(1).Str("a").U8(9).b,
       "bad member type 9"},
      {"bad primitive type", Builder().Header().Library(2).U8(5).I32(1).Str("P").I32(1).Str("a").U8(0).U8(4).b,
       "bad primitive type 4"},
      {"null run outside an array",
       Builder().Header().Library(2).U8(5).I32(1).Str("P").I32(1).Str("a").U8(2).I32(2).U8(13).U8(2).End().b,
       "outside an array"},
      {"reference to a library",
       Builder().Header().Library(2).U8(5).I32(1).Str("P").I32(1).Str("a").U8(2).I32(2).U8(9).I32(2).End().b,
       "names a library"},
  };
  // A header with version 2.0.
  cases[4].bytes = Builder().U8(0).I32(1).I32(-1).I32(2).I32(0).End().b;
  // Index 4 is the "version" entry, whose empty text would match any message. The index follows
  // the order of the table, so a case added above that entry must move it too.
  cases[4].expected = "not 1.0";
  for (const Case& c : cases) {
    // Only the reader runs here, without a codec, so each fault has to be found in the records
    // themselves.
    auto g = nrbf::Read(c.bytes);
    ASSERT_FALSE(g.ok()) << c.label;
    EXPECT_NE(g.error().Message().find(c.expected), std::string::npos) << c.label << ": " << g.error().Message();
    // rfind from position 0 can match only at the very start, so this checks that the message
    // begins with its offset.
    EXPECT_EQ(g.error().Message().rfind("offset ", 0), 0u) << c.label;
  }
}

TEST(Damage, ListFaults) {
  // A list whose _size passes its array, and a null element inside the size.
  SavedList<SkinInfo> list;
  // One Add makes an array of 4 slots, the first filled and three null, with _size 1. Both faults
  // below depend on these numbers.
  list.Add(SkinInfo(1, 2, 3, 4));
  Bytes b = EncodeList(list, kPeerLibrary);
  // _size is the first Int32 after the "09 03 00 00 00" reference to the array.
  const Bytes ref = {0x09, 0x03, 0, 0, 0};
  // The 5 steps over the reference itself, so at is the lowest byte of the little-endian _size,
  // and changing that byte alone changes the count.
  auto at = std::search(b.begin(), b.end(), ref.begin(), ref.end()) - b.begin() + 5;
  Bytes big = b;
  // 9 is more than the 4 slots. The records stay well formed, so decoding the list has to compare
  // the two numbers.
  big[at] = 9;
  auto r = DecodeList<SkinInfo>(big);
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.error().Message().find("list size 9 outside its array of 4"), std::string::npos) << r.error().Message();
  Bytes two = b;
  // 2 fits the array, but slot 1, counted from zero, is null, so the size check passes and the
  // element check must refuse it.
  two[at] = 2;
  r = DecodeList<SkinInfo>(two);
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.error().Message().find("SkinInfo 1 is null"), std::string::npos) << r.error().Message();
}

}  // namespace
