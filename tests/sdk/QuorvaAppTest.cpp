// Each QuorvaApp operation is exactly one call of the named static method, with the
// arguments in order and of the Java kinds the SDK expects.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sdk/QuorvaApp.h"
#include "support/LogCapture.h"
#include "tests/sdk/Describe.h"
#include "tests/sdk/FakeBridge.h"

using namespace QuorvaSDK;

namespace {

// Runs each QuorvaApp operation against a fake bridge that records calls instead of reaching Java.
// Every row holds the operation, the Java method it must name and its arguments as one line of
// text, which is compared with what Describe makes of the recorded arguments. That text shows the
// kind of each value as well as the value, so passing the right number as the wrong Java type
// fails too. The single tests after the table cover what a row cannot: an operation without a
// call, returned values, logging and a missing bridge.
struct CallCase {
  const char* name;
  std::function<void()> call;
  const char* method;
  std::string args;
};

class SdkQuorvaAppCalls : public testing::TestWithParam<CallCase> {};

// The number of calls is asserted first, because reading calls[0] would be invalid if the
// operation had made none. It also catches an operation that calls twice.
TEST_P(SdkQuorvaAppCalls, MakeOneCallOfTheNamedMethod) {
  sdktest::ScopedFakeBridge bridge;
  GetParam().call();
  ASSERT_EQ(bridge->calls.size(), 1u);
  EXPECT_EQ(bridge->calls[0].javaClass, "com.quorva.sdk.QuorvaVexa");
  EXPECT_EQ(bridge->calls[0].method, GetParam().method);
  EXPECT_EQ(sdktest::Describe(bridge->calls[0].args), GetParam().args);
}

// Defined above the table because the rows use it while they are built. Globals in one source file
// are initialised in the order they are written.
const std::string pre = "proxy com.quorva.sdk.QuorvaVexa$";

// In the described text, strings stand in single quotes, numbers follow their Java type, a
// listener appears as "proxy" with its interface name, and "; " separates arguments. An operation
// without arguments gives an empty text. LevelEvent and CustomEvent both go to the method Event
// and differ in the first argument, 'LEVEL' or 'CUSTOM'.
INSTANTIATE_TEST_SUITE_P(
    Operations, SdkQuorvaAppCalls,
    testing::Values(
        CallCase{
            "Init",
            [] {
              // The configuration crosses as a single JSON string. Only the first and the last
              // values are set, which shows that both ends of the constructor's list reach the
              // right members.
              QuorvaApp::Init(QuorvaConfig("k", "", "", "", "", "", "", "", "z"),
                              std::make_shared<SDKCallbackListener>(nullptr));
            },
            "init",
            R"('{"adjust_token":"k","event_adv_token":"","event_active_token":"","topon_appid":"","topon_appkey":"",)"
            R"("topon_rewordvideo":"","topon_interstitial":"","tapjoy_sdkkey":"","tapjoy_offerwall":"",)"
            R"("ironsource_appkey":"z"}'; )" +
                pre + "QuorvaVexaListener"},
        CallCase{"LevelEventPass", [] { QuorvaApp::LevelEvent("1-1", EventValue::PASS); }, "Event",
                 "'LEVEL'; '1-1'; 'PASS'"},
        CallCase{"LevelEventEnter", [] { QuorvaApp::LevelEvent("2", EventValue::ENTER); }, "Event",
                 "'LEVEL'; '2'; 'ENTER'"},
        CallCase{"LevelEventFail", [] { QuorvaApp::LevelEvent("3", EventValue::FAIL); }, "Event",
                 "'LEVEL'; '3'; 'FAIL'"},
        CallCase{"CustomEvent", [] { QuorvaApp::CustomEvent("OpenMain", "1"); }, "Event", "'CUSTOM'; 'OpenMain'; '1'"},
        CallCase{"Cashout",
                 [] {
                   // The option's own gold, days and watch are 5, 6 and 7, while the separate
                   // arguments are 120000, 15 and 1400. The different numbers show that the
                   // separate values are passed on as given and not taken from the option.
                   QuorvaApp::Cashout(CashOutData{"US", "US", 29.99, 5, 6, 7}, 120000, 15, 1400, 29.99,
                                      std::make_shared<CashoutCallbackListener>(nullptr));
                 },
                 "CashOut",
                 R"('{"country":"US","abbr":"US","amount":29.99,"gold":5,"days":6,"watch":7}'; int 120000; int 15; )"
                 "int 1400; double 29.99; " +
                     pre + "QuorvaCashoutListener"},
        CallCase{"GetGoldCashOut", [] { QuorvaApp::GetGoldCashOut(std::make_shared<GetGoldCashOutListener>(nullptr)); },
                 "GetGoldCashOut", pre + "OnGetGoldCashOutListener"},
        CallCase{"ShowRewardVideoAd", [] { QuorvaApp::ShowRewardVideoAd(std::make_shared<OnRewardListener>(nullptr)); },
                 "ShowRewardVideoAd", pre + "OnRewardListener"},
        CallCase{"ShowInterstitialAd",
                 [] { QuorvaApp::ShowInterstitialAd(std::make_shared<OnIntersListener>(nullptr)); },
                 "ShowInterstitialAd", pre + "OnInterstitialListener"},
        CallCase{"InterstitialIsReady", [] { QuorvaApp::InterstitialIsReady(); }, "InterstitialIsReady", ""},
        CallCase{"RewardAdIsReady", [] { QuorvaApp::RewardAdIsReady(); }, "RewardAdIsReady", ""},
        CallCase{
            "ShowOfferwallTapjoy",
            [] { QuorvaApp::ShowOfferwall(OfferWallType::Tapjoy, std::make_shared<OnOfferwallListener>(nullptr)); },
            "ShowOfferwall", "int 1; " + pre + "OnOfferwallListener"},
        CallCase{"GetOfferwallIronsource",
                 [] {
                   // The wall type crosses as an int, 0 for Ironsource here and 1 for Tapjoy in
                   // the row above. The Java side receives these numbers, so reordering the enum
                   // would select the other wall.
                   QuorvaApp::GetOfferwall(OfferWallType::Ironsource,
                                           std::make_shared<OnGetOfferwallListener>(nullptr));
                 },
                 "GetOfferwall", "int 0; " + pre + "OnGetOfferwallListener"},
        CallCase{"Vibrator",
                 [] {
                   // The pattern has to arrive as a Java long array, even though its values would
                   // fit an int.
                   QuorvaApp::Vibrator({100, 20});
                 },
                 "Vibrator", "long[100,20]"}),
    [](const auto& info) { return std::string(info.param.name); });

// Pins that the operation does not touch the bridge. It has no row in the table because every row
// there expects exactly one call.
TEST(SdkQuorvaApp, AppReviewMakesNoCall) {
  sdktest::ScopedFakeBridge bridge;
  QuorvaApp::AppReview();
  EXPECT_TRUE(bridge->calls.empty());
}

// The two flags are raised one at a time. The interstitial is checked again after the reward flag
// is set, so an operation that asked for the wrong kind of ad would be caught.
TEST(SdkQuorvaApp, ReadinessIsTheJavaBoolean) {
  sdktest::ScopedFakeBridge bridge;
  EXPECT_FALSE(QuorvaApp::RewardAdIsReady());
  bridge->rewardReady = true;
  EXPECT_TRUE(QuorvaApp::RewardAdIsReady());
  EXPECT_FALSE(QuorvaApp::InterstitialIsReady());
  bridge->interstitialReady = true;
  EXPECT_TRUE(QuorvaApp::InterstitialIsReady());
}

// The values are made-up words unlikely to occur in other log text, so finding one in a line
// points to the configuration.
TEST(SdkQuorvaApp, InitLogsNoConfigurationValue) {
  sdktest::ScopedFakeBridge bridge;
  LogCapture log;
  QuorvaApp::Init(QuorvaConfig("adjustsecret", "advtok", "acttok", "appid000000000", "appkeysecret", "rewardplace",
                               "interplace", "tapjoysecret", "ironkey1"),
                  std::make_shared<SDKCallbackListener>(nullptr));
  const auto lines = log.Lines();
  ASSERT_FALSE(lines.empty());
  // Compared as a whole, so nothing may follow the colon and space. The assertion before it keeps
  // front() from being called on an empty list.
  EXPECT_EQ(lines.front(), "QuorvaApp_Init: ");
  // Every captured line is searched, not just the first, so a value logged further down during
  // Init fails as well.
  for (const auto& line : lines)
    for (const char* secret : {"adjustsecret", "advtok", "acttok", "appkeysecret", "tapjoysecret", "ironkey1"})
      EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

// With no bridge installed, the questions must answer false, and a call without a result must
// simply return. The earlier bridge is put back at the end, as it is shared by all tests in the
// process.
TEST(SdkQuorvaApp, WithoutABridgeCallsAnswerFalse) {
  auto previous = JavaBridge::Install(nullptr);
  EXPECT_FALSE(QuorvaApp::RewardAdIsReady());
  EXPECT_FALSE(QuorvaApp::InterstitialIsReady());
  QuorvaApp::CustomEvent("OpenMain", "1");
  JavaBridge::Install(std::move(previous));
}

}  // namespace
