// The bonus panels a reward tile opens pay only through the ad, and exactly what they
// showed on the latest opening; their collect button waits out the rest of its delay.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/DataManager.h"
#include "frame/EventName.h"
#include "frame/MoneyText.h"
#include "frame/PanelTestScene.h"
#include "rewards/UICashBonus.h"
#include "rewards/UICoinBonus.h"
#include "sdk/OnRewardListener.h"
#include "tests/sdk/FakeBridge.h"

namespace {

class BonusPanels : public testing::Test {
 protected:
  void SetUp() override {
    PanelTestScene::FreshPlayer();
    DataManager::Instance().GetAllChest();
    EventManager::AddEvent(EventName::OnPlayerDataChange, this, [this] { ++redraws; });
  }

  PlayerData& Player() { return DataManager::Instance().playerData; }

  sdktest::ScopedFakeBridge bridge;
  PanelTestScene t;
  int redraws = 0;
};

TEST_F(BonusPanels, EachPaysItsRewardOnceThroughTheAdAndHidesWhenTheAdIsReady) {
  struct Case {
    const char* panel;
    const char* openEvent;
    const char* clickEvent;
  };
  for (const Case c : {Case{"UICoinBonus", "OpenCoinBonus", "ClickCoinBonus"},
                       Case{"UICashBonus", "OpenCashBonus", "ClickCashBonus"}}) {
    SCOPED_TRACE(c.panel);
    PanelTestScene::FreshPlayer();
    Player().isOrganic = false;
    Player().paypal = 2;
    bridge->calls.clear();
    redraws = 0;
    t.manager->OpenUI(c.panel);
    t.Run(0.4f);
    const std::string panel = c.panel;
    EXPECT_EQ(bridge->Count("Event", c.openEvent), 1);
    EXPECT_FALSE(t.Shown(panel + "/BG/BtnCollect"));
    const bool coin = panel == "UICoinBonus";
    float cash = 0;
    if (coin) {
      EXPECT_EQ(t.TextOf("UICoinBonus/BG/txtCoin"), "300");
      EXPECT_TRUE(t.Shown("UICoinBonus/BG/txtTip"));
    } else {
      cash = t.manager->GetUIComponent<UICashBonus>(c.panel)->cash->cashReward;
      EXPECT_GT(cash, 0);
      EXPECT_EQ(t.TextOf("UICashBonus/BG/txtCash"), "$" + money::N2(cash) + " USD");
    }

    bridge->rewardReady = true;
    t.Tap(panel + "/BG/BtnGet");
    EXPECT_FALSE(t.manager->GetUIActive(c.panel)) << "hidden at once while the ad plays";
    EXPECT_EQ(Player().coin + Player().paypal, 2) << "nothing before the SDK reports the reward";
    t.PayLastAd(bridge);
    t.Frame();
    EXPECT_EQ(Player().coin, coin ? 300 : 0);
    EXPECT_EQ(Player().paypal, coin ? 2 : 2 + cash);
    EXPECT_EQ(Player().coinCardAdViews, coin ? 1 : 0);
    EXPECT_EQ(Player().AdViewsCoin, coin ? 1 : 0);
    EXPECT_EQ(Player().paypalCardAdViews, coin ? 0 : 1);
    EXPECT_EQ(Player().AdViewsPaypal, coin ? 0 : 1);
    EXPECT_EQ(bridge->Count("Event", c.clickEvent), 1);
    EXPECT_EQ(redraws, 1);
  }
}

TEST_F(BonusPanels, WithoutAnAdThePanelStaysAndALatePaymentStillCredits) {
  for (const char* name : {"UICoinBonus", "UICashBonus"}) {
    SCOPED_TRACE(name);
    const std::string panel = name;
    const bool coin = panel == "UICoinBonus";
    PanelTestScene::FreshPlayer();
    Player().isOrganic = false;
    Player().paypal = 3;
    bridge->calls.clear();
    bridge->rewardReady = false;
    t.manager->OpenUI(panel);
    t.Run(0.4f);
    const float cash = coin ? 0 : t.manager->GetUIComponent<UICashBonus>(panel)->cash->cashReward;
    t.Tap(panel + "/BG/BtnGet");
    t.Frame();
    EXPECT_TRUE(t.manager->GetUIActive(panel)) << "\"No Ads\": the panel stays open";
    EXPECT_EQ(bridge->Count("ShowRewardVideoAd"), 1) << "the video is asked for anyway";
    // The player leaves the panel by its collect button, and it is even destroyed,
    // before the video pays.
    t.Run(2.0f);
    t.Tap(panel + "/BG/BtnCollect");
    t.Run(0.5f);
    t.manager->CloseUI(panel, true);
    t.Frame();
    EXPECT_EQ(Player().coin + Player().paypal, 3) << "the collect button pays nothing";
    t.PayLastAd(bridge);
    t.Frame();
    EXPECT_EQ(Player().coin, coin ? 300 : 0);
    EXPECT_EQ(Player().paypal, 3 + cash) << "the amount the panel showed";
    EXPECT_EQ(Player().coinCardAdViews, coin ? 1 : 0);
    EXPECT_EQ(Player().paypalCardAdViews, coin ? 0 : 1);
    EXPECT_EQ(bridge->Count("Event", coin ? "ClickCoinBonus" : "ClickCashBonus"), 1);
  }
}

TEST_F(BonusPanels, OpenedAgainWhileShownItOnlyComesToTheFront) {
  Player().isOrganic = false;
  for (const char* name : {"UICoinBonus", "UICashBonus"}) {
    SCOPED_TRACE(name);
    const std::string panel = name;
    const std::string amountPath = panel + (panel == "UICoinBonus" ? "/BG/txtCoin" : "/BG/txtCash");
    bridge->calls.clear();
    t.manager->OpenUI(panel);
    t.Run(0.4f);
    const std::string amount = t.TextOf(amountPath);
    t.manager->OpenUI(UIName::UISetting);  // another panel in front
    t.Frame();
    for (int again = 0; again < 3; ++again) {
      t.manager->OpenUI(panel);
      t.Frame();
    }
    EXPECT_EQ(bridge->Count("Event", panel == "UICoinBonus" ? "OpenCoinBonus" : "OpenCashBonus"), 1);
    EXPECT_EQ(t.TextOf(amountPath), amount);
    tt::Element* shown = t.At(panel);
    EXPECT_EQ(shown, shown->parent()->child(shown->parent()->childCount() - 1)) << "in front";
    t.manager->CloseUI(UIName::UISetting, false);
    t.manager->CloseUI(panel, false);
    t.Frame();
  }
}

TEST_F(BonusPanels, AnAdPaysTheCashAmountOfTheLatestOpening) {
  Player().isOrganic = false;
  bridge->rewardReady = true;
  t.manager->OpenUI(UIName::UICashBonus);
  t.Run(0.4f);
  auto* panel = t.manager->GetUIComponent<UICashBonus>(UIName::UICashBonus);
  t.Tap("UICashBonus/BG/BtnGet");
  // A second cash tile reopens the panel before the first ad reports its reward.
  Player().paypal = 120;
  t.manager->OpenUI(UIName::UICashBonus);
  t.Run(0.4f);
  const float shown = panel->cash->cashReward;
  EXPECT_EQ(t.TextOf("UICashBonus/BG/txtCash"), "$" + money::N2(shown) + " USD");
  t.PayLastAd(bridge);
  EXPECT_EQ(Player().paypal, 120 + shown);
  // Opening a panel still shown only brings it to the front.
  bridge->calls.clear();
  t.manager->OpenUI(UIName::UICashBonus);
  t.Frame();
  EXPECT_EQ(bridge->Count("Event", "OpenCashBonus"), 0);
  EXPECT_EQ(panel->cash->cashReward, shown);
}

TEST_F(BonusPanels, CollectShowsAfterTheRestOfItsDelayAndPaysNothing) {
  bridge->rewardReady = true;
  t.manager->OpenUI(UIName::UICoinBonus);
  t.Run(1.5f);
  t.Tap("UICoinBonus/BG/BtnGet");  // hidden after 1.5 of its 2 seconds
  t.manager->OpenUI(UIName::UICoinBonus);
  t.Run(0.4f);
  EXPECT_FALSE(t.Shown("UICoinBonus/BG/BtnCollect"));
  t.Run(0.2f);
  ASSERT_TRUE(t.Shown("UICoinBonus/BG/BtnCollect"));
  t.Tap("UICoinBonus/BG/BtnCollect");
  t.Run(0.5f);
  EXPECT_FALSE(t.manager->GetUIActive(UIName::UICoinBonus));
  EXPECT_EQ(Player().coin, 0);
  // The next opening waits the full two seconds again.
  t.manager->OpenUI(UIName::UICoinBonus);
  t.Run(1.9f);
  EXPECT_FALSE(t.Shown("UICoinBonus/BG/BtnCollect"));
  t.Run(0.15f);
  EXPECT_TRUE(t.Shown("UICoinBonus/BG/BtnCollect"));
}

TEST_F(BonusPanels, OnlyANonOrganicPlayerAboveLevelFiveSeesAnInterstitialOnLeaving) {
  struct Case {
    int32_t level;
    bool organic;
    const char* button;
    int interstitials;
  };
  bridge->interstitialReady = true;
  for (const Case c : {Case{5, false, "UICoinBonus/BG/BtnCollect", 0}, Case{6, true, "UICoinBonus/BG/BtnCollect", 0},
                       Case{6, false, "UICoinBonus/BG/BtnCollect", 1}, Case{6, false, "UICoinBonus/BG/btnClose", 1},
                       Case{5, false, "UICoinBonus/BG/btnClose", 0}, Case{6, false, "UICashBonus/BG/BtnCollect", 1},
                       Case{6, true, "UICashBonus/BG/BtnCollect", 0}}) {
    SCOPED_TRACE(testing::Message() << c.button << " level " << c.level << (c.organic ? " organic" : ""));
    bridge->calls.clear();
    Player().level = c.level;
    Player().isOrganic = c.organic;
    const std::string button = c.button;
    const std::string panel = button.substr(0, button.find('/'));
    t.manager->OpenUI(panel);
    t.Run(2.1f);
    t.Tap(button);
    t.Tap(button);  // a second press while the body leaves
    t.Run(0.5f);
    EXPECT_EQ(bridge->Count("ShowInterstitialAd"), c.interstitials);
    EXPECT_FALSE(t.manager->GetUIActive(panel));
    EXPECT_EQ(Player().coin + Player().paypal, 0);
  }
}

TEST_F(BonusPanels, TheCoinPanelComesBackInPlaceAfterFlyingToItsStart) {
  Player().isOrganic = true;
  t.manager->OpenUI(UIName::UICoinBonus);
  t.Run(0.4f);
  EXPECT_FALSE(t.Shown("UICoinBonus/BG/txtTip")) << "the hint is for non-organic players";
  const tt::Vec2 rest = t.At("UICoinBonus/BG")->LocalPosition();
  t.Tap("UICoinBonus/BG/btnClose");
  t.Run(0.5f);
  EXPECT_FALSE(t.manager->GetUIActive(UIName::UICoinBonus));
  EXPECT_EQ(t.At("UICoinBonus/BG")->LocalPosition(), t.At("UICoinBonus/trsStartPos")->LocalPosition());
  t.manager->OpenUI(UIName::UICoinBonus);
  t.Run(0.4f);
  EXPECT_EQ(t.At("UICoinBonus/BG")->LocalPosition(), rest);
}

}  // namespace
