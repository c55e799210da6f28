// The records that cross into the SDK as JSON text, both ways.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CashOutData.h"
#include "sdk/GetGoldCashOutListener.h"
#include "sdk/QuorvaConfig.h"
#include "support/LogCapture.h"

using QuorvaSDK::CashOutData;
using QuorvaSDK::QuorvaConfig;

namespace {

// Pins the JSON text that the configuration and the cash-out options take on their way into the
// SDK, and how answers coming back are read. The configuration is only written. A cash-out option
// is also read back, alone through FromJson or as a list through ParseCashOutList, and the
// listener hands its callback what that list reading yields. Reading fails at two levels: an
// answer that is not an acceptable array is refused whole, while a faulty entry inside an array
// costs only itself.
QuorvaConfig NineValues() { return QuorvaConfig("a1", "a2", "a3", "b1", "b2", "b3", "b4", "c1", "d1"); }

// The whole text is compared, so renaming, reordering or adding a member fails here. NineValues
// gives every constructor argument its own value, which makes two swapped arguments show up as two
// swapped values.
TEST(SdkJsonForms, ConfigHasTheTenMembersInOrderWithTapjoyOfferwallEmpty) {
  EXPECT_EQ(NineValues().ToJson(),
            R"({"adjust_token":"a1","event_adv_token":"a2","event_active_token":"a3","topon_appid":"b1",)"
            R"("topon_appkey":"b2","topon_rewordvideo":"b3","topon_interstitial":"b4","tapjoy_sdkkey":"c1",)"
            R"("tapjoy_offerwall":"","ironsource_appkey":"d1"})");
}

// ToJson must write the empty text itself and not the field, because the field is public and can
// be assigned after construction.
TEST(SdkJsonForms, ConfigSendsTapjoyOfferwallEmptyEvenWhenAssigned) {
  QuorvaConfig config = NineValues();
  config.tapjoy_offerwall = "set by mistake";
  EXPECT_NE(config.ToJson().find(R"("tapjoy_offerwall":"")"), std::string::npos);
}

// The constructor takes nine values for ten members. The eighth goes to tapjoy_sdkkey and the
// ninth to ironsource_appkey, stepping over the member between them, so "d1" must not land in
// tapjoy_offerwall.
TEST(SdkJsonForms, ConfigNineValueConstructorSkipsTapjoyOfferwall) {
  const QuorvaConfig c = NineValues();
  EXPECT_EQ(c.tapjoy_sdkkey, "c1");
  EXPECT_EQ(c.tapjoy_offerwall, "");
  EXPECT_EQ(c.ironsource_appkey, "d1");
}

TEST(SdkJsonForms, CashOutDataWritesSixMembersInOrder) {
  const CashOutData data{"United States", "US", 29.99, 120000, 15, 1400};
  EXPECT_EQ(data.ToJson(),
            R"({"country":"United States","abbr":"US","amount":29.99,"gold":120000,"days":15,"watch":1400})");
  // A default option still writes all six members, and its zero amount is written as 0.0 rather
  // than 0, so amount keeps the look of a fraction.
  EXPECT_EQ(CashOutData{}.ToJson(), R"({"country":"","abbr":"","amount":0.0,"gold":0,"days":0,"watch":0})");
}

TEST(SdkJsonForms, CashOutDataRoundTrips) {
  // The third value gathers the hard cases: a non-ASCII letter and quotes that need escaping, a
  // very small amount, a negative count and both ends of the int range. The lowest int is spelled
  // as a subtraction because 2147483648 does not fit an int.
  for (const CashOutData& data : {CashOutData{"Brazil", "BR", 0.1, 1, 2, 3}, CashOutData{},
                                  CashOutData{"Côte d'Ivoire \"x\"", "CI", 1e-7, -5, 2147483647, -2147483647 - 1}}) {
    const auto back = CashOutData::FromJson(data.ToJson());
    ASSERT_TRUE(back.has_value()) << data.ToJson();
    EXPECT_EQ(*back, data);
  }
}

TEST(SdkJsonForms, CashOutDataMissingMembersAreEmptyAndUnknownOnesIgnored) {
  // Null counts as a missing member here, not as a wrong type, so country comes out empty. The
  // unknown members hold an array and an object, which shows that nested values are skipped too.
  // amount, days and watch are absent and become 0.
  const auto data = CashOutData::FromJson(R"({"abbr":"GB","gold":500,"bonus":[1,2],"note":{"x":1},"country":null})");
  ASSERT_TRUE(data.has_value());
  EXPECT_EQ(*data, (CashOutData{"", "GB", 0, 500, 0, 0}));
}

// One rejected input. `why` also becomes the test's name, so it has to stay unique within its
// suite. The list suite further down uses the same type.
struct BadOption {
  const char* why;
  std::string text;
};

class SdkJsonFormsBadOption : public testing::TestWithParam<BadOption> {};

TEST_P(SdkJsonFormsBadOption, IsRejected) { EXPECT_FALSE(CashOutData::FromJson(GetParam().text).has_value()); }

// The number cases sit just past a limit: 2147483648 is one above the largest 32-bit int and
// -2147483649 one below the smallest. 1e300 is a valid double but no int, while 1e400 is too large
// even for a double. A country of 257 characters is refused, so the bound is at most 256.
INSTANTIATE_TEST_SUITE_P(
    Cases, SdkJsonFormsBadOption,
    testing::Values(BadOption{"not json", "{country"}, BadOption{"array", "[]"}, BadOption{"text", R"("US")"},
                    BadOption{"country number", R"({"country":5})"}, BadOption{"abbr bool", R"({"abbr":true})"},
                    BadOption{"amount text", R"({"amount":"29.99"})"}, BadOption{"gold text", R"({"gold":"5"})"},
                    BadOption{"gold fraction", R"({"gold":1.5})"}, BadOption{"gold too big", R"({"gold":2147483648})"},
                    BadOption{"days too small", R"({"days":-2147483649})"},
                    BadOption{"watch huge", R"({"watch":1e300})"}, BadOption{"amount overflow", R"({"amount":1e400})"},
                    BadOption{"country too long", R"({"country":")" + std::string(257, 'x') + R"("})"},
                    BadOption{"gold object", R"({"gold":{}})"}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in a parameter name, so "gold too
      // big" becomes gold_too_big. The cast to unsigned char is needed because isalnum is
      // undefined for negative char values.
      std::string name = info.param.why;
      for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

TEST(SdkJsonForms, ResponseWrapsTheBareArray) { EXPECT_EQ(QuorvaSDK::WrapAsResponse("[]"), "{ \"list\": []}"); }

// An empty array is a valid answer with nothing on offer. It has to stay distinct from the nullopt
// that a refused answer gives.
TEST(SdkJsonForms, EmptyArrayGivesEmptyList) {
  const auto response = QuorvaSDK::ParseCashOutList("[]");
  ASSERT_TRUE(response.has_value());
  EXPECT_TRUE(response->list.empty());
}

// Both entries share country and abbr, so only gold and amount tell them apart. The second has no
// gold, which does not make it faulty.
TEST(SdkJsonForms, ListKeepsOrder) {
  const auto response = QuorvaSDK::ParseCashOutList(
      R"([{"country":"India","abbr":"IN","amount":1,"gold":80000},{"country":"India","abbr":"IN","amount":5.5}])");
  ASSERT_TRUE(response.has_value());
  ASSERT_EQ(response->list.size(), 2u);
  EXPECT_EQ(response->list[0].gold, 80000);
  EXPECT_DOUBLE_EQ(response->list[1].amount, 5.5);
}

class SdkJsonFormsBadList : public testing::TestWithParam<BadOption> {};

TEST_P(SdkJsonFormsBadList, IsDroppedWhole) { EXPECT_FALSE(QuorvaSDK::ParseCashOutList(GetParam().text).has_value()); }

// Builds an array of n empty objects, for example "[{},{},{}]" for 3. An empty object is an
// acceptable option, as every member may be missing, so the number of entries is the only thing
// wrong with a long one.
std::string ManyOptions(std::size_t n) {
  std::string text = "[";
  for (std::size_t i = 0; i < n; ++i) text += (i ? ",{}" : "{}");
  return text + "]";
}

// The object case is already in the wrapped form, yet only a bare array is accepted. The last case
// is valid JSON for an empty array, padded with spaces to two bytes over maxAnswerBytes, so
// nothing but its length can get it refused.
INSTANTIATE_TEST_SUITE_P(Cases, SdkJsonFormsBadList,
                         testing::Values(BadOption{"empty", ""}, BadOption{"not json", "[{"},
                                         BadOption{"object", R"({"list":[]})"}, BadOption{"null", "null"},
                                         // Closes the wrapper's member early: only the wrapped text would parse.
                                         BadOption{"wrapper break", R"([], "list": [{"country":"X"}])"},
                                         BadOption{"too many options", ManyOptions(CashOutData::maxListEntries + 1)},
                                         BadOption{"too long",
                                                   "[" + std::string(CashOutData::maxAnswerBytes, ' ') + "]"}),
                         [](const auto& info) {
                           std::string name = info.param.why;
                           for (char& c : name)
                             if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

// An option the server got wrong is left out with a warning naming it; the others stay,
// in their order.
TEST(SdkJsonForms, AFaultyOptionIsDroppedAloneAndTheOthersAreKept) {
  // Two good options that surround the faulty one. Their codes differ, so the checks below can
  // tell that both survived and did not change places.
  const std::string us = R"({"country":"United States","abbr":"US","amount":1,"gold":300})";
  const std::string in = R"({"country":"India","abbr":"IN","amount":5.5,"gold":80000})";
  struct Case {
    const char* why;
    std::string bad;
    const char* named;  // what the warning says is wrong
  };
  // In the forged line the \n stands inside a raw string, so it reaches the parser as a JSON
  // escape and decodes to a real line break. The 256 spaces after it push the code past the bound.
  const Case cases[] = {
      {"a country code past the bound", R"({"country":"Brazil","abbr":")" + std::string(257, 'B') + R"(","gold":1})",
       "abbr is longer than the bound"},
      {"a country name past the bound", R"({"country":")" + std::string(300, 'x') + R"("})", "country is longer"},
      {"a forged log line in a code past the bound",
       R"({"abbr":"US\n20:00:00.000 E forged log line)" + std::string(256, ' ') + R"("})", "abbr is longer"},
      {"a member of the wrong type", R"({"country":"US","gold":"many"})", "gold is not a number"},
      {"a count that does not fit", R"({"watch":2147483648})", "watch does not fit"},
      {"an amount as text", R"({"amount":"29.99"})", "amount is not a number"},
      {"a number, not an option", "7", "not a JSON object"},
      {"null, not an option", "null", "not a JSON object"},
      {"an array, not an option", R"([{"abbr":"US"}])", "not a JSON object"},
  };
  for (const auto& c : cases) {
    for (int at = 0; at < 3; ++at) {  // first, between the two, last
      std::vector<std::string> items{us, in};
      // With `at` 1 the answer is us, bad, in. The warning must then read "option 1 of 3 dropped":
      // positions count from 0 and the total includes the dropped option.
      items.insert(items.begin() + at, c.bad);
      std::string answer = "[";
      for (size_t i = 0; i < items.size(); ++i) answer += (i ? "," : "") + items[i];
      answer += "]";
      // A new capture for each answer, opened before the parse, so that the check for exactly one
      // warning concerns this answer alone.
      LogCapture log;
      const auto response = QuorvaSDK::ParseCashOutList(answer);
      ASSERT_TRUE(response.has_value()) << c.why;
      ASSERT_EQ(response->list.size(), 2u) << c.why << " at " << at;
      EXPECT_EQ(response->list[0].abbr, "US") << c.why;
      EXPECT_EQ(response->list[1].abbr, "IN") << c.why;
      EXPECT_EQ(response->list[1].gold, 80000) << c.why;
      const auto warnings = log.Warnings();
      ASSERT_EQ(warnings.size(), 1u) << c.why;
      EXPECT_NE(warnings[0].find("option " + std::to_string(at) + " of 3 dropped"), std::string::npos) << warnings[0];
      EXPECT_NE(warnings[0].find(c.named), std::string::npos) << warnings[0];
    }
  }
  // Every option faulty: the answer offers none. So does one hostile depth, read without
  // running out of stack.
  for (const std::string& answer :
       {std::string(R"([7,{"gold":"x"}])"), std::string(100000, '[') + std::string(100000, ']')}) {
    // The deep answer is an array whose single entry is itself an array, so that entry is dropped
    // like any other value that is not an object. The result is an empty list, not a refusal.
    const auto none = QuorvaSDK::ParseCashOutList(answer);
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->list.empty());
  }
}

TEST(SdkJsonForms, ListenerRunsItsCallbackOnlyWithAParsedList) {
  int runs = 0;
  // Starts with one entry so that a callback run with an empty list can be told from a callback
  // that did not run.
  std::vector<CashOutData> received{CashOutData{"kept", "KP", 1, 1, 1, 1}};
  QuorvaSDK::GetGoldCashOutListener listener([&](std::vector<CashOutData> list) {
    ++runs;
    received = std::move(list);
  });
  // Neither text is a list: the first is not JSON and the second is a lone option without its
  // array. The callback must not run at all, since running it with an empty list would wipe what
  // the receiver holds.
  listener.onResult("not json");
  listener.onResult(R"({"country":"US"})");
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(received.size(), 1u);
  listener.onResult("[]");
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(received.empty());
  // A list with one faulty option still reaches the callback, without that option.
  listener.onResult(R"([{"abbr":")" + std::string(300, 'U') + R"("},{"country":"India","abbr":"IN","gold":80000}])");
  EXPECT_EQ(runs, 2);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].abbr, "IN");
}

}  // namespace
