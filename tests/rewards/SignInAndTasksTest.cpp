// The sign-in and daily task claims are paid once whichever way they are paid: by the
// collect button, by an ad that pays after the panel has gone, or by a second ad.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "data/DataManager.h"
#include "data/SaveData.h"
#include "frame/PanelTestScene.h"
#include "frame/UIName.h"
#include "platform/core/Calendar.h"
#include "platform/ui/Widgets.h"
#include "rewards/UISignIn.h"
#include "sdk/OnRewardListener.h"
#include "tests/sdk/FakeBridge.h"

namespace {

class SignInAndTasks : public testing::Test {
 protected:
  void SetUp() override {
    PanelTestScene::FreshPlayer();
    DataManager::Instance().playerData.isOrganic = true;
    DataManager::Instance().GetAllOnlineReward();
    DataManager::Instance().GetAllTask();
    tt::Calendar::Set(*tt::Calendar::Parse("2026-12-30-12:00:00"));
    bridge->rewardReady = true;
  }
  void TearDown() override { tt::Calendar::UseSystem(); }

  PlayerData& Player() { return DataManager::Instance().playerData; }
  void Tap(std::string_view path) {
    t.At(path)->Get<tt::Button>()->Click();
    t.Frame();
  }
  // The SDK reports the reward of the nth video asked for, counting back from the last;
  // its answer reaches the game at the start of a frame.
  void PayAd(size_t nthFromLast = 0) {
    std::vector<std::shared_ptr<QuorvaSDK::OnRewardListener>> asked;
    for (const auto& call : bridge->calls) {
      if (call.method != "ShowRewardVideoAd") continue;
      for (const auto& arg : call.args)
        if (auto p = std::get_if<std::shared_ptr<QuorvaSDK::JavaProxy>>(&arg))
          if (auto listener = std::dynamic_pointer_cast<QuorvaSDK::OnRewardListener>(*p)) asked.push_back(listener);
    }
    ASSERT_GT(asked.size(), nthFromLast);
    asked[asked.size() - 1 - nthFromLast]->Invoke("onReward", {});
    t.Run(0.1f);
  }

  sdktest::ScopedFakeBridge bridge;
  PanelTestScene t;
};

TEST_F(SignInAndTasks, ADayClaimIsPaidOnceWhicheverButtonPaysIt) {
  enum class Way { AdAfterClose, CollectThenAd, TwoAds };
  struct Case {
    Way way;
    float coins;
    int adEvents;
  };
  for (const Case c : {Case{Way::AdAfterClose, 100, 1}, Case{Way::CollectThenAd, 20, 0}, Case{Way::TwoAds, 100, 1}}) {
    SCOPED_TRACE(static_cast<int>(c.way));
    PanelTestScene::FreshPlayer();
    Player().isOrganic = true;
    bridge->calls.clear();
    t.manager->OpenUI(UIName::UISignIn);
    t.Frame();
    Tap("UISignIn/ItemGrid/Day1");
    Tap("UISignIn/UIReceive/BG/BtnMultiples");
    if (c.way == Way::TwoAds) Tap("UISignIn/UIReceive/BG/BtnMultiples");
    if (c.way == Way::CollectThenAd) Tap("UISignIn/UIReceive/BG/BtnGet");
    t.manager->CloseUI(UIName::UISignIn, false);
    t.Frame();
    PayAd();
    if (c.way == Way::TwoAds) PayAd(1);
    EXPECT_FLOAT_EQ(Player().coin, c.coins);
    EXPECT_EQ(Player().reciveSignDays, 1);
    EXPECT_EQ(bridge->Sent("AdViewsSignInCoin"), c.adEvents);
    t.manager->CloseUI(UIName::UISignIn, true);
    t.Frame();
  }
}

TEST_F(SignInAndTasks, AnOnlineClaimPaysItsCoinsOnceWithOrWithoutTheAd) {
  Player().curOnlineRewardTimer = 3600;
  t.manager->OpenUI(UIName::UISignIn);
  t.Frame();
  // The one-hour reward's target equals the timer: the panel's own check lets it through.
  auto reacts = [this](const char* reward) {
    return t.At(std::string("UISignIn/OnlineRewards/TimeSlider/") + reward)->Get<tt::Button>()->interactable;
  };
  EXPECT_TRUE(reacts("Reward2"));
  EXPECT_FALSE(reacts("Reward3"));
  Tap("UISignIn/OnlineRewards/TimeSlider/Reward2");
  EXPECT_FALSE(reacts("Reward2")) << "a second press is impossible";
  // Claimed only when paid; the HUD's check each second leaves its button off meanwhile.
  EXPECT_EQ(DataManager::Instance().allOnlineRewardInfo[2].state, 1);
  t.manager->GetUIComponent<UISignIn>(UIName::UISignIn)->SetOnlineBtnOnclick();
  EXPECT_FALSE(reacts("Reward2"));
  Tap("UISignIn/UIReceive/BG/BtnMultiples");
  Tap("UISignIn/UIReceive/BG/BtnMultiples");
  PayAd();
  PayAd(1);
  Tap("UISignIn/UIReceive/BG/BtnGet");
  EXPECT_FLOAT_EQ(Player().coin, 60);
  EXPECT_EQ(bridge->Sent("AdViewsOnlineCoin"), 1);
  EXPECT_EQ(DataManager::Instance().allOnlineRewardInfo[2].state, 2);
  // Claimed, the gift shows greyed under its check; one still waiting keeps its colours.
  auto claimedLook = [this](const char* reward) {
    const std::string path = std::string("UISignIn/OnlineRewards/TimeSlider/") + reward;
    const bool check = t.At(path + "/imgClaimed")->activeInHierarchy(), grey = t.At(path + "/Icon")->disabledLook;
    EXPECT_EQ(check, grey) << reward;
    return check;
  };
  EXPECT_TRUE(claimedLook("Reward2"));
  EXPECT_FALSE(claimedLook("Reward3"));
  // So it shows again when the panel comes back.
  t.manager->CloseUI(UIName::UISignIn, true);
  t.Frame();
  t.manager->OpenUI(UIName::UISignIn);
  t.Frame();
  EXPECT_TRUE(claimedLook("Reward2"));
  EXPECT_FALSE(claimedLook("Reward1"));
}

// A pressed online reward whose popup goes without a payment (the panel hidden over it,
// or the game quit) is still claimable, and is paid once when claimed again; an ad that
// pays after the claim was paid another way pays nothing.
TEST_F(SignInAndTasks, AnOnlineClaimLeftUnpaidStaysClaimableAndIsPaidOnce) {
  Player().curOnlineRewardTimer = 3600;
  auto reacts = [this](const char* reward) {
    return t.At(std::string("UISignIn/OnlineRewards/TimeSlider/") + reward)->Get<tt::Button>()->interactable;
  };
  t.manager->OpenUI(UIName::UISignIn);
  t.Frame();
  Tap("UISignIn/OnlineRewards/TimeSlider/Reward2");
  Tap("UISignIn/UIReceive/BG/BtnMultiples");  // an ad asked for, not paid yet
  t.manager->CloseUI(UIName::UISignIn, false);
  t.Frame();
  EXPECT_FLOAT_EQ(Player().coin, 0);
  EXPECT_EQ(DataManager::Instance().allOnlineRewardInfo[2].state, 1);
  SaveData::Flush();
  EXPECT_EQ(SaveData().LoadOnlineRewardData()[2].state, 1) << "what a quit now would leave";
  t.manager->OpenUI(UIName::UISignIn);
  t.Frame();
  EXPECT_TRUE(reacts("Reward2"));
  Tap("UISignIn/OnlineRewards/TimeSlider/Reward2");
  Tap("UISignIn/UIReceive/BG/BtnGet");
  EXPECT_FLOAT_EQ(Player().coin, 60);
  EXPECT_EQ(DataManager::Instance().allOnlineRewardInfo[2].state, 2);
  SaveData::Flush();
  EXPECT_EQ(SaveData().LoadOnlineRewardData()[2].state, 2);
  PayAd();  // the first ad pays at last
  EXPECT_FLOAT_EQ(Player().coin, 60);
  EXPECT_EQ(bridge->Sent("AdViewsOnlineCoin"), 0);
  t.Run(1.5f);
  EXPECT_FALSE(reacts("Reward2"));
}

TEST_F(SignInAndTasks, ADoubledTaskClaimIsPaidOnceAlsoAfterThePanelIsGone) {
  struct Case {
    bool collectFirst;
    float coins;
    int adViews;
  };
  for (const Case c : {Case{false, 100, 1}, Case{true, 50, 0}}) {
    SCOPED_TRACE(c.collectFirst ? "collect, then the ad pays" : "the ad pays after the panel is gone");
    PanelTestScene::FreshPlayer();
    DataManager::Instance().GetAllTask();
    DataManager::Instance().allTaskInfo[0].state = 1;
    t.manager->OpenUI(UIName::UIDailyTask);
    t.Frame();
    t.Frame();
    const std::string row = "UIDailyTask/BG/Scroll View/Viewport/Content/ItemTask0/";
    Tap(row + "BtnDouble");
    if (c.collectFirst) Tap(row + "BtnGet");
    t.manager->CloseUI(UIName::UIDailyTask, true);
    t.Run(0.1f);
    PayAd();
    EXPECT_FLOAT_EQ(Player().coin, c.coins);
    EXPECT_EQ(Player().AdViewsCoin, c.adViews);
    EXPECT_EQ(DataManager::Instance().allTaskInfo[0].state, 2);
  }
}

}  // namespace
