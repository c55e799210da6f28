// The writer's id rules, checked on graphs whose ids Mono's files show.
#include <gtest/gtest.h>

#include "nrbf/TestBytes.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"

using namespace nrbftest;
namespace nrbf = tt::nrbf;

namespace {

TEST(Writer, RepeatedLookupsUseUpIdsExceptForTheSameObjectTwiceInARow) {
  // Root with four string members: a, a, b, a. The second a repeats the look-up just
  // before (no id used); the last a finds an existing object and still uses up an id.
  nrbf::Graph g;
  g.libraries.push_back("L");
  nrbf::ClassInfo c;
  c.name = "C";
  c.library = 0;
  for (const char* m : {"m1", "m2", "m3", "m4", "m5"}) {
    c.memberNames.push_back(m);
    c.memberTypes.push_back(nrbf::MemberType::String());
  }
  g.root = g.AddClass(g.OwnClass(c), {});
  const int32_t a = g.AddString("a"), b = g.AddString("b"), d = g.AddString("d");
  g.objects[g.root].values = {nrbf::Value::Ref(a), nrbf::Value::Ref(a), nrbf::Value::Ref(b), nrbf::Value::Ref(a),
                              nrbf::Value::Ref(d)};
  const Bytes out = nrbf::Write(g);
  const Bytes tail = {0x06, 3, 0,   0,    0, 1, 'a', 0x09, 3,    0, 0, 0, 0x06, 4, 0,   0,
                      0,    1, 'b', 0x09, 3, 0, 0,   0,    0x06, 6, 0, 0, 0,    1, 'd', 0x0b};
  ASSERT_GE(out.size(), tail.size());
  EXPECT_EQ(Hex(Bytes(out.end() - tail.size(), out.end())), Hex(tail));
}

}  // namespace
