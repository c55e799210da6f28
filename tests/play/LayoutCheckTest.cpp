// The layout checker names every fault a hand-made layout can have, and passes a sound one.
#include <gtest/gtest.h>

#include <string>

#include "play/LayoutCheck.h"

// Each broken text has to bring up its own fault, and one sound text must bring up none. The
// second argument of CheckLayoutText is the number the layout should have, which is why a text
// with id 2 is told that the file is layout 1. The result is a list, so one text can have several
// faults.
TEST(LayoutCheck, NamesEachFault) {
  struct Case {
    const char* text;
    const char* fault;
  } cases[] = {
      {R"({"id":1,"typeCount":1,"lstCD":[]})", "no slots"},
      {R"({"id":1,"typeCount":1})", "key \"lstCD\" missing"},
      {R"({"id":1,"typeCount":1,"lstCD":[],"x":1})", "unknown key"},
      {R"({"id":1,"typeCount":"1","lstCD":[]})", "not a 32-bit integer"},
      {R"({"id":2,"typeCount":1,"lstCD":[
          {"id":1,"vc":{"x":0,"y":0,"z":0},"layer":1,"ids":[]},
          {"id":2,"vc":{"x":120,"y":0,"z":0},"layer":1,"ids":[]},
          {"id":3,"vc":{"x":240,"y":0,"z":0},"layer":1,"ids":[]}]})",
       "the file is layout 1"},
      {R"({"id":1,"typeCount":2,"lstCD":[
          {"id":1,"vc":{"x":0,"y":0,"z":0},"layer":1,"ids":[]},
          {"id":2,"vc":{"x":120,"y":0,"z":0},"layer":1,"ids":[]},
          {"id":3,"vc":{"x":240,"y":0,"z":0},"layer":1,"ids":[]}]})",
       "more than a third"},
      {R"({"id":1,"typeCount":1,"lstCD":[
          {"id":2,"vc":{"x":0,"y":0,"z":0},"layer":1,"ids":[]},
          {"id":1,"vc":{"x":120,"y":0,"z":0},"layer":1,"ids":[]},
          {"id":3,"vc":{"x":240,"y":0,"z":0},"layer":1,"ids":[]}]})",
       "ids not ascending"},
      {R"({"id":1,"typeCount":1,"lstCD":[
          {"id":1,"vc":{"x":0,"y":0,"z":0},"layer":1,"ids":[]},
          {"id":2,"vc":{"x":60,"y":66,"z":0},"layer":2,"ids":[]},
          {"id":3,"vc":{"x":240,"y":0,"z":0},"layer":2,"ids":[]}]})",
       "which \"ids\" does not list"},
      {R"({"id":1,"typeCount":1,"lstCD":[
          {"id":1,"vc":{"x":0,"y":0,"z":0},"layer":1,"ids":[3]},
          {"id":2,"vc":{"x":120,"y":0,"z":0},"layer":1,"ids":[]},
          {"id":3,"vc":{"x":240,"y":0,"z":0},"layer":2,"ids":[]}]})",
       "does not overlap it"},
      {R"({"id":1,"typeCount":1,"lstCD":[
          {"id":1,"vc":{"x":0,"y":0,"z":0},"layer":1,"ids":[9]},
          {"id":2,"vc":{"x":120,"y":0,"z":0},"layer":1,"ids":[]},
          {"id":3,"vc":{"x":240,"y":0,"z":0},"layer":1,"ids":[]}]})",
       "names no slot"},
      {R"({"id":1,"typeCount":1,"lstCD":[
          {"id":1,"vc":{"x":0,"y":0,"z":0},"layer":1,"ids":[]},
          {"id":2,"vc":{"x":60,"y":0,"z":0},"layer":1,"ids":[]},
          {"id":3,"vc":{"x":240,"y":0,"z":0},"layer":1,"ids":[]}]})",
       "overlap on one layer"},
      {R"({"id":1,"typeCount":1,"lstCD":[
          {"id":1,"vc":{"x":0,"y":0,"z":0},"layer":2,"ids":[]},
          {"id":2,"vc":{"x":120,"y":0,"z":0},"layer":1,"ids":[1]},
          {"id":3,"vc":{"x":900,"y":0,"z":0},"layer":1,"ids":[]}]})",
       "lower layers must come first"},
      {R"({"id":1,"typeCount":1,"lstCD":[
          {"id":1,"vc":{"x":0,"y":0,"z":0},"layer":1,"ids":[]},
          {"id":2,"vc":{"x":120,"y":0,"z":0},"layer":1,"ids":[]},
          {"id":3,"vc":{"x":900,"y":0,"z":0},"layer":1,"ids":[]}]})",
       "outside the card area"},
  };
  // The numbers in the table are picked to break one rule closely: two types for three slots is
  // more than 3 / 3 = 1, and a tile at (60, 66) on layer 2 overlaps the one at (0, 0), whose "ids"
  // must then list it.
  for (const auto& c : cases) {
    auto faults = CheckLayoutText(c.text, 1);
    bool named = false;
    // Looks through the whole list, since a text may break further rules besides the one named:
    // the layout with its layers out of order also has a slot at x = 900, which another case
    // expects to be reported as outside the card area.
    for (const auto& f : faults) named |= f.find(c.fault) != std::string::npos;
    EXPECT_TRUE(named) << "expected \"" << c.fault << "\" for " << c.text;
  }
  // Slot 3 on layer 2 lies half over both lower tiles, and both list it. The lower two are 120
  // apart, which is not an overlap, the ids ascend, the lower layer comes first, and three slots
  // are enough for one type.
  EXPECT_TRUE(CheckLayoutText(R"({"id":1,"typeCount":1,"lstCD":[
          {"id":1,"vc":{"x":0,"y":0,"z":0},"layer":1,"ids":[3]},
          {"id":2,"vc":{"x":120,"y":0,"z":0},"layer":1,"ids":[3]},
          {"id":3,"vc":{"x":60,"y":66,"z":0},"layer":2,"ids":[]}]})",
                              1)
                  .empty());
}
