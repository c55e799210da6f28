// The lucky wheel and its prize panels: a free spin uses the free spin and starts the
// countdown, an ad spin is paid only by the ad and a video that ends unpaid frees the
// wheel again, each prize is credited once, and an offer announcement credits nothing.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/DataManager.h"
#include "frame/EventName.h"
#include "frame/PanelTestScene.h"
#include "rewards/TurntableData.h"
#include "rewards/UITurntable.h"
#include "rewards/UITurntableGift.h"
#include "sdk/OnRewardListener.h"
#include "tests/sdk/FakeBridge.h"

namespace {

// The tests press the wheel's start button, step the scene through the turn of about three seconds
// and then follow the prize to the player's record. A landed prize waits in the static fields of
// TurntableData, with prizeOwed saying that it is still to be credited, until its panel is closed
// or something else takes its place. Ad spins go through the fake bridge, whose recorded call
// holds the reward listener: a test invokes it to pay, or clears the calls to let it go unpaid.
// Events are counted by name in heard.
class Turntable : public testing::Test {
 protected:
  // The player and the TurntableData fields outlive a test, so they are reset before the wheel is
  // opened and first reads them.
  void SetUp() override {
    DataManager::Instance().playerData = PlayerData{};
    TurntableData::GetPropType = "Coin";
    TurntableData::GetPropCount = 0;
    TurntableData::prizeOwed = false;
    for (std::string_view name : {EventName::GetTruntableNowCD, EventName::OnTaskTipsChange,
                                  EventName::OnPlayerDataChange})
      EventManager::AddEvent(name, this, [this, name] { ++heard[std::string(name)]; });
    // This event carries a flag, so its two values are counted under separate keys.
    EventManager::AddEvent(EventName::OnTurntableTipsChange, this, [this](bool on) { ++heard[on ? "badge on" : "badge off"]; });
    t.manager->OpenUI(UIName::UITurntable);
    t.Frame();
    wheel = dynamic_cast<UITurntable*>(t.manager->FindUI(UIName::UITurntable));
  }

  PlayerData& Player() { return DataManager::Instance().playerData; }
  tt::Element* At(std::string_view path) { return t.root->Find(path); }
  void Tap(std::string_view path) { At(path)->Get<tt::Button>()->Click(); }
  bool Shown(std::string_view path) { return At(path) && At(path)->activeInHierarchy(); }
  // Counts analytics events by the name in the second argument of the recorded call; the first
  // argument is not looked at.
  int Sent(std::string_view analyticsName) {
    int n = 0;
    for (const auto& call : bridge->calls)
      if (call.method == "Event" && std::get<std::string>(call.args[1]) == analyticsName) ++n;
    return n;
  }
  // What the player has gained since a new PlayerData, which starts with 0 coins and 3 of each
  // other prop: a returnNum of 5 means 2 won. It is right only if the record was reset before the
  // spin, and it goes by the type of the latest prize.
  int32_t Won(const PlayerData& p) {
    const std::string& type = TurntableData::GetPropType;
    if (type == "Coin") return static_cast<int32_t>(p.coin);
    if (type == "Return") return p.returnNum - 3;
    if (type == "Prompt") return p.promptNum - 3;
    return p.refreshNum - 3;
  }
  // Depends on the prize last drawn, so it has to be asked after the spin has landed.
  std::string PrizePanel() const {
    return TurntableData::GetPropType == "Coin" ? UIName::UITurntableGift : UIName::UITurntableProp;
  }

  // Declared before the scene, so it is there when the scene is built and is destroyed after it.
  sdktest::ScopedFakeBridge bridge;
  PanelTestScene t;
  std::map<std::string, int> heard;
  UITurntable* wheel = nullptr;
};

}  // namespace

TEST_F(Turntable, AFreeSpinUsesTheFreeSpinAndItsPrizeIsCreditedOnce) {
  // A damaged record holding seven free spins still gives one.
  for (int32_t freeSpins : {1, 7}) {
    SCOPED_TRACE(freeSpins);
    heard.clear();
    // A new record in each round gives Won its starting amounts, so the first round's prize is not
    // counted again.
    Player() = PlayerData{};
    Player().truntableTimes = freeSpins;
    Tap("UITurntable/BtnStart");
    EXPECT_TRUE(wheel->isSpinning);
    EXPECT_EQ(Player().truntableTimes, 0);
    EXPECT_TRUE(Shown("UITurntable/BtnStart/ImgPlay"));
    EXPECT_EQ(heard["badge off"], 1);
    EXPECT_EQ(heard["GetTruntableNowCD"], 1);
    EXPECT_EQ(heard["OnTaskTipsChange"], 1);
    EXPECT_GE(wheel->spinAngle, 0);
    EXPECT_LT(wheel->spinAngle, 360);
    // A press during the turn must change nothing; the event count checked after the wait is still
    // 1.
    Tap("UITurntable/BtnStart");  // during the turn
    t.Run(2.9f);
    EXPECT_TRUE(wheel->isSpinning);
    EXPECT_EQ(heard["GetTruntableNowCD"], 1);
    t.Run(0.2f);
    EXPECT_FALSE(wheel->isSpinning);
    // The wheel makes two full turns backwards and then the drawn angle: a spinAngle of 90 ends at
    // -810.
    EXPECT_FLOAT_EQ(At("UITurntable/ImgInTheTurntable")->localRotation, -720 - wheel->spinAngle);
    const std::string panel = PrizePanel();
    ASSERT_TRUE(t.manager->GetUIActive(panel));
    t.Run(0.4f);
    // Closing the prize panel collects the prize too.
    Tap(panel + "/BG/BtnClose");
    // Pressed before another frame runs, while the panel is still closing. Both buttons collect,
    // so this checks that the prize is paid once.
    Tap(panel + "/BG/BtnGet");
    t.Run(0.5f);
    EXPECT_FALSE(t.manager->GetUIActive(panel));
    const int32_t won = Won(Player());
    EXPECT_EQ(won, TurntableData::GetPropCount);
    EXPECT_GT(won, 0);
    // The panel opened again by name shows the last prize and pays nothing more.
    t.manager->OpenUI(panel);
    t.Run(0.4f);
    Tap(panel + "/BG/BtnGet");
    t.Run(0.5f);
    EXPECT_EQ(Won(Player()), won);
  }
}

TEST_F(Turntable, AnAdSpinRunsOnlyWhenTheAdPaysAndAnUnpaidAdFreesTheWheel) {
  // A damaged record below zero reads as no free spin.
  Player().truntableTimes = -3;
  bridge->rewardReady = true;
  Tap("UITurntable/BtnStart");
  EXPECT_EQ(Player().truntableTimes, 0);
  t.Run(0.5f);
  EXPECT_TRUE(wheel->isSpinning) << "while the video plays";
  // The player leaves the video early: the SDK lets go of the reward callback unpaid.
  bridge->calls.clear();
  // With the calls cleared nothing in the test holds the listener any more, and the wheel notices
  // its release within this frame.
  t.Frame();
  EXPECT_FALSE(wheel->isSpinning);
  EXPECT_EQ(Player().turntableAdViews, 0);

  Tap("UITurntable/BtnStart");
  EXPECT_TRUE(wheel->isSpinning);
  auto listener = bridge->LastListener<QuorvaSDK::OnRewardListener>("ShowRewardVideoAd");
  ASSERT_TRUE(listener);
  listener->Invoke("onReward", {});
  t.Frame();
  // The test's own pointer keeps the listener alive too, so both it and the recorded call must go.
  // Letting go after a payment must not stop the spin that was paid for.
  listener.reset();
  bridge->calls.clear();
  t.Run(0.1f);
  EXPECT_TRUE(wheel->isSpinning) << "the paid spin turns";
  EXPECT_EQ(Player().turntableAdViews, 1);
  // The counts cover the whole test: the unpaid video and the paid spin together raise each event
  // once.
  EXPECT_EQ(heard["badge off"], 1);
  EXPECT_EQ(heard["GetTruntableNowCD"], 1);
  t.Run(3.1f);
  EXPECT_FALSE(wheel->isSpinning);
  EXPECT_TRUE(t.manager->GetUIActive(PrizePanel()));
}

TEST_F(Turntable, WithNoAdReadyTheWheelIsFreeAtOnceAndALatePaymentStillSpins) {
  Player().truntableTimes = 0;
  bridge->rewardReady = false;
  Tap("UITurntable/BtnStart");
  // With no ad ready the wheel does not wait, but the request has still gone out and its listener
  // can pay later.
  EXPECT_FALSE(wheel->isSpinning);
  EXPECT_EQ(bridge->Methods().back(), "ShowRewardVideoAd");
  auto listener = bridge->LastListener<QuorvaSDK::OnRewardListener>("ShowRewardVideoAd");
  ASSERT_TRUE(listener);
  listener->Invoke("onReward", {});
  t.Run(0.1f);
  EXPECT_TRUE(wheel->isSpinning);
  EXPECT_EQ(Sent("ClickTurntable"), 1);
}

TEST_F(Turntable, AnOfferAnnouncementShowsTheAmountAndCreditsNothing) {
  struct Case {
    const char* button;
    bool prizeWaiting;  // a wheel prize not yet collected: credited when the offer takes the panel over
  };
  // The third round starts with 80 coins owed: 500 + 80 = 580. The announced 1200 is only
  // displayed and never reaches the balance.
  for (const Case c : {Case{"BG/BtnGet", false}, Case{"BG/BtnClose", false}, Case{"BG/BtnGet", true}}) {
    SCOPED_TRACE(testing::Message() << c.button << (c.prizeWaiting ? " with a prize waiting" : ""));
    const char* button = c.button;
    Player().coin = 500;
    TurntableData::GetPropType = "Coin";
    TurntableData::GetPropCount = 80;
    TurntableData::prizeOwed = c.prizeWaiting;
    auto* gift = t.manager->GetUIComponent<UITurntableGift>(UIName::UITurntableGift);
    gift->OnReceiveOffersReward(1200);
    t.Run(0.4f);
    EXPECT_EQ(At("UITurntableGift/BG/BgCoin/txtCoin")->Get<tt::Text>()->text(), "1200");
    // Compared character for character, double space included.
    EXPECT_EQ(At("UITurntableGift/BG/txtTip")->Get<tt::Text>()->text(), "Please claim  you reward offers");
    EXPECT_TRUE(Shown("UITurntableGift/BG/txtTip"));
    Tap(std::string("UITurntableGift/") + button);
    t.Run(0.5f);
    EXPECT_FALSE(t.manager->GetUIActive(UIName::UITurntableGift));
    EXPECT_EQ(Player().coin, c.prizeWaiting ? 580 : 500);
  }
}

// The landing spin overwrites the type and count in TurntableData, so the waiting prize must be
// credited before that. Starting from 3, the 2 refreshes owed give exactly 5, which also shows
// that the new prize is not credited yet, even if it is a refresh as well.
TEST_F(Turntable, APrizeStillWaitingWhenTheNextSpinLandsIsCreditedFirst) {
  TurntableData::GetPropType = "Refresh";
  TurntableData::GetPropCount = 2;
  TurntableData::prizeOwed = true;
  Tap("UITurntable/BtnStart");
  t.Run(3.1f);
  EXPECT_EQ(Player().refreshNum, 5);
  EXPECT_TRUE(TurntableData::prizeOwed) << "the new prize waits on its panel";
}
