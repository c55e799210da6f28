// The panel manager's SDK wiring: the attribution answer, the option list and the
// offer-wall credit handlers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "data/PlayerData.h"
#include "frame/EventManager.h"
#include "frame/EventName.h"
#include "sdk/OfferCredit.h"
#include "sdk/QuorvaApp.h"
#include "sdk/SdkStartup.h"
#include "sdk/standin/StandInSdk.h"
#include "tests/sdk/Describe.h"
#include "tests/sdk/FakeBridge.h"

using namespace QuorvaSDK;

namespace {

std::vector<std::string> TakeQueuedEvents() {
  std::vector<std::string> names;
  while (auto name = EventManager::calllist().Dequeue()) names.push_back(*name);
  return names;
}

class SdkStartup : public testing::Test {
 protected:
  void SetUp() override { EventManager::calllist().Clear(); }
  void TearDown() override { EventManager::calllist().Clear(); }

  SdkStartupState State() { return SdkStartupState{player, offerCoinTotal, options}; }
  // The returned function captures this, so a listener that holds it may be called only while the
  // fixture lives. It builds the state afresh at each call.
  SdkStateSource Source() {
    return [this] { return State(); };
  }
  std::function<void(int32_t)> Credit() {
    return [this](int32_t amount) { UIManagerSdk::OnOfferWallCredited(State(), amount); };
  }

  PlayerData player;
  int32_t offerCoinTotal = 0;
  // One entry is there from the start, so a list left alone can be told from one that was replaced
  // or cleared.
  std::vector<CashOutData> options{CashOutData{"previous", "PV", 1, 1, 1, 1}};
};

TEST_F(SdkStartup, InitPassesTheConfigAndAResultListener) {
  sdktest::ScopedFakeBridge bridge;
  UIManagerSdk::Init(QuorvaConfig("a", "b", "c", "d", "e", "f", "g", "h", "i"));
  ASSERT_EQ(bridge->Methods(), (std::vector<std::string>{"init"}));
  EXPECT_EQ(std::get<std::string>(bridge->calls[0].args[0]),
            QuorvaConfig("a", "b", "c", "d", "e", "f", "g", "h", "i").ToJson());
  EXPECT_TRUE(bridge->LastListener<SDKCallbackListener>("init"));
}

TEST_F(SdkStartup, ResultSetsTheFlagQueuesIsOrganicAndAsksForOptionsAndCredits) {
  sdktest::ScopedFakeBridge bridge;
  UIManagerSdk::ResultOn(Source(), false, Credit(), Credit());
  EXPECT_FALSE(player.isOrganic);
  EXPECT_EQ(TakeQueuedEvents(), (std::vector<std::string>{"IsOrganic"}));
  // The order matters to other tests: call 1 asks wall 0 and call 2 asks wall 1, and
  // TwoCreditsAddUpInTheClaimTotal picks its listeners by those positions.
  ASSERT_EQ(bridge->Methods(), (std::vector<std::string>{"GetGoldCashOut", "GetOfferwall", "GetOfferwall"}));
  EXPECT_EQ(sdktest::Describe(bridge->calls[1].args[0]), "int 0");
  EXPECT_EQ(sdktest::Describe(bridge->calls[2].args[0]), "int 1");
  // The second result comes after the calls were checked, since it may add more of them to the
  // same bridge.
  UIManagerSdk::ResultOn(Source(), true, Credit(), Credit());
  EXPECT_TRUE(player.isOrganic);
}

TEST_F(SdkStartup, TheOptionAnswerReplacesTheListUnlessItDoesNotParse) {
  sdktest::ScopedFakeBridge bridge;
  UIManagerSdk::ResultOn(Source(), false, Credit(), Credit());
  auto listener = bridge->LastListener<GetGoldCashOutListener>("GetGoldCashOut");
  ASSERT_TRUE(listener);
  listener->onResult("{broken");
  EXPECT_EQ(options.size(), 1u);
  listener->onResult(R"([{"country":"Canada","abbr":"CA","amount":1,"gold":100000}])");
  ASSERT_EQ(options.size(), 1u);
  EXPECT_EQ(options[0].abbr, "CA");
  // An empty array is a valid answer and clears the list, whereas text that does not parse leaves
  // it as it was.
  listener->onResult("[]");
  EXPECT_TRUE(options.empty());
}

// The player's state and the amount credited, then the balances expected afterwards. Each case
// starts with 1000 coins.
struct CreditCase {
  const char* name;
  bool organic;
  float paypal;
  int32_t amount;
  float coinAfter;
  float paypalAfter;
};

class SdkStartupCredit : public SdkStartup, public testing::WithParamInterface<CreditCase> {};

// A player who is not organic and holds less than 150 gets 10 on top of the coins, whatever their
// number. The balance is compared before the 10 is added, so 149.50 goes to 159.50 while 150 stays
// put. A credit of zero coins still pays the 10.
TEST_P(SdkStartupCredit, FollowsTheFlatTenDollarRule) {
  const CreditCase& c = GetParam();
  player.isOrganic = c.organic;
  player.paypal = c.paypal;
  player.coin = 1000;
  UIManagerSdk::OnOfferWallCredited(State(), c.amount);
  EXPECT_FLOAT_EQ(player.coin, c.coinAfter);
  EXPECT_FLOAT_EQ(player.paypal, c.paypalAfter);
  EXPECT_TRUE(player.isFinishOffers);
  EXPECT_EQ(offerCoinTotal, c.amount);
  EXPECT_EQ(TakeQueuedEvents(), (std::vector<std::string>{"OpenOffersReward", "OnPlayerDataChange"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, SdkStartupCredit,
                         testing::Values(CreditCase{"below150", false, 149.50f, 300, 1300, 159.50f},
                                         CreditCase{"at150", false, 150, 300, 1300, 150},
                                         CreditCase{"organicCoinsOnly", true, 20, 300, 1300, 20},
                                         CreditCase{"zeroCoinsStillPaysCash", false, 100, 0, 1000, 110}),
                         [](const auto& info) { return std::string(info.param.name); });

// A negative amount is turned away as a whole: no coins, no 10 dollars, no finished flag and no
// events. Zero, by contrast, counts as a credit in the cases above.
TEST_F(SdkStartup, ACreditOfFewerThanNoCoinsPaysNothing) {
  player.isOrganic = false;
  player.paypal = 100;
  player.coin = 1000;
  UIManagerSdk::OnOfferWallCredited(State(), -500);
  EXPECT_FLOAT_EQ(player.coin, 1000);
  EXPECT_FLOAT_EQ(player.paypal, 100);
  EXPECT_FALSE(player.isFinishOffers);
  EXPECT_EQ(offerCoinTotal, 0);
  EXPECT_TRUE(TakeQueuedEvents().empty());
}

// The claim total counts every credit of the run, and the player may spend the coins
// between credits: credits each within the bound can sum past the largest int, where the
// total stops instead of wrapping round to a negative count.
TEST_F(SdkStartup, TheClaimTotalStopsAtTheLargestInt) {
  const int32_t most = ShippedOfferCreditLimits().maxCredit;
  // The smallest number of full credits whose sum passes the largest int. With a bound of 1000000
  // the division gives 2147, so 2148 credits would be made and only the last would go over.
  const int32_t credits = std::numeric_limits<int32_t>::max() / most + 1;
  for (int32_t i = 0; i < credits; ++i) {
    player.coin = 0;  // spent
    UIManagerSdk::OnOfferWallCredited(State(), most);
    ASSERT_FLOAT_EQ(player.coin, static_cast<float>(most)) << "credit " << i << " was not paid";
    // The last round is left out because (i + 1) * most would itself overflow int32_t there.
    if (i + 1 < credits) {
      ASSERT_EQ(offerCoinTotal, (i + 1) * most);
    }
  }
  EXPECT_EQ(offerCoinTotal, std::numeric_limits<int32_t>::max());
  UIManagerSdk::OnOfferWallCredited(State(), 1);
  EXPECT_EQ(offerCoinTotal, std::numeric_limits<int32_t>::max());
}

TEST_F(SdkStartup, TwoCreditsAddUpInTheClaimTotal) {
  sdktest::ScopedFakeBridge bridge;
  UIManagerSdk::ResultOn(Source(), false, Credit(), Credit());
  // Both queries use the same method name, so each listener is taken from its own recorded call
  // and cast back from the JavaProxy base.
  auto iron =
      std::dynamic_pointer_cast<OnGetOfferwallListener>(std::get<std::shared_ptr<JavaProxy>>(bridge->calls[1].args[1]));
  auto tap =
      std::dynamic_pointer_cast<OnGetOfferwallListener>(std::get<std::shared_ptr<JavaProxy>>(bridge->calls[2].args[1]));
  iron->onCredited(300);
  tap->onCredited(200);
  EXPECT_EQ(offerCoinTotal, 500);
  EXPECT_FLOAT_EQ(player.coin, 500);
  EXPECT_FLOAT_EQ(player.paypal, 20);  // two reports, $10 each
}

// ApplyOfferWallCredit does just the player's part: coins, dollars and the finished flag. The
// total and the two events belong to OnOfferWallCredited.
TEST_F(SdkStartup, TheOffersPanelsCreditStepLeavesTheTotalAlone) {
  player.isOrganic = false;
  ApplyOfferWallCredit(player, 50);
  EXPECT_FLOAT_EQ(player.coin, 50);
  EXPECT_FLOAT_EQ(player.paypal, 10);
  EXPECT_TRUE(player.isFinishOffers);
  EXPECT_EQ(offerCoinTotal, 0);
  EXPECT_TRUE(TakeQueuedEvents().empty());
}

// The whole start-up against the stand-in, on the running game's state: a non-organic
// attribution, the shipped option list and credits left before the start.
TEST_F(SdkStartup, WithTheStandInTheGameLearnsItIsNotOrganic) {
  DataManager::ResetForTests();
  SdkMainThreadQueue queue;
  StandInSettings settings;
  settings.organic = false;
  settings.headless = true;
  auto owned = std::make_unique<StandInSdk>(settings, std::filesystem::path(), 11, queue);
  // Ownership moves to the bridge on the next line. This pointer stays good until the earlier
  // bridge is put back after the loop, and it is not used beyond that.
  StandInSdk* sdk = owned.get();
  auto previous = JavaBridge::Install(std::move(owned));
  std::string error;
  // Both credits are made before Init, so they wait on their walls until the attribution result
  // sends the two queries.
  ASSERT_TRUE(sdk->HandleScriptLine("sdk credit ironsource 300", error));
  ASSERT_TRUE(sdk->HandleScriptLine("sdk credit tapjoy 200", error));

  UIManagerSdk::Init(QuorvaConfig());
  std::vector<std::string> events;
  // 180 frames of 1/60 s are three seconds, enough for the attribution and then for the answers to
  // the calls it sets off.
  for (int i = 0; i < 180; ++i) {
    sdk->Update(1.0 / 60);
    // Answers reach the listeners in Drain, so events are collected after it in each frame.
    queue.Drain();
    for (auto& name : TakeQueuedEvents()) events.push_back(name);
  }
  JavaBridge::Install(std::move(previous));

  const PlayerData& p = DataManager::Instance().playerData;
  EXPECT_FALSE(p.isOrganic);
  EXPECT_EQ(DataManager::Instance().listCashOutData.size(), 30u);
  EXPECT_FLOAT_EQ(p.coin, 500);
  EXPECT_FLOAT_EQ(p.paypal, 20);
  EXPECT_TRUE(p.isFinishOffers);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front(), "IsOrganic");
  EXPECT_EQ(std::count(events.begin(), events.end(), "OpenOffersReward"), 2);
  DataManager::ResetForTests();
}

}  // namespace
