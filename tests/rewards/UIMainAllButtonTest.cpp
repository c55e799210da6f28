// The HUD over the title and play screens: balances, button places, the wheel countdown,
// the online timer and the reward bubbles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataManager.h"
#include "frame/EventName.h"
#include "frame/PanelTestScene.h"
#include "frame/UIName.h"
#include "platform/core/Calendar.h"
#include "rewards/SignInRules.h"
#include "rewards/UIMainAllButton.h"
#include "rewards/UIRewardAnimation.h"
#include "sdk/OnRewardListener.h"
#include "tests/sdk/FakeBridge.h"

namespace {

// Each test gets its own scene, a recording bridge and a fresh player record. SetUp() puts the
// shared DataManager and the calendar into a known state before a HUD is opened, and a test
// changes the record first and then calls Open(), so the panel starts from those values.
class Hud : public testing::Test {
 protected:
  void SetUp() override {
    t.under = "UIMainAllButton/";
    // With the calendar held at noon, running frames moves the HUD's counters but not the stamps
    // they are measured against.
    tt::Calendar::Set({2026, 3, 4, 12, 0, 0});
    DataManager& data = DataManager::Instance();
    PanelTestScene::FreshPlayer();
    // Today's sign-in counts as received, so the sign-in button's tip in the online timer test can
    // come from the online reward.
    data.playerData.lastReciveSignDate = tt::Calendar::Format(tt::Calendar::Now());
    // A stamp in year 1 is far more than four hours old, so tests that don't set their own stamp
    // start with the wheel's wait long over.
    data.dtCDTime = tt::DateTime{1, 1, 1, 0, 0, 0};
    data.GetAllOnlineReward();
    EventManager::AddEvent(EventName::GetSpaceShipPaypalReward, this, [this] { ++shipRewards; });
  }
  void TearDown() override { tt::Calendar::UseSystem(); }

  UIMainAllButton* Open() {
    // Asking the manager for the component also brings the panel up. The one frame lets it start,
    // so counters may already have taken their first step when the pointer is returned.
    auto* hud = t.manager->GetUIComponent<UIMainAllButton>(UIName::UIMainAllButton);
    t.Frame();
    return hud;
  }
  PlayerData& Player() { return DataManager::Instance().playerData; }

  // Declared before the scene, so the fake is installed before any panel exists and is removed
  // after the scene is destroyed.
  sdktest::ScopedFakeBridge bridge;
  PanelTestScene t;
  int shipRewards = 0;
};

TEST_F(Hud, BalancesFollowTheRecordAndTheOrganicSwitch) {
  struct Case {
    bool organic;
    float coin, paypal;
    const char* cash;
  };
  // Whole cash amounts carry two decimals and fractional ones three, so 140 reads $140.00 and
  // 140.5 reads $140.500. The organic case has no cash text because its cash counter is hidden.
  for (const Case c : {Case{false, 1234, 140, "$140.00"}, Case{false, 7, 140.5f, "$140.500"},
                       Case{false, 0, 1234.5f, "$1,234.500"}, Case{true, 350, 0, nullptr}}) {
    SCOPED_TRACE(c.coin);
    Player().isOrganic = c.organic;
    Player().coin = c.coin;
    Player().paypal = c.paypal;
    Open();
    // The HUD is not closed between cases, so the switch has to be announced for it to change
    // which parts are shown.
    EventManager::DispatchEvent(EventName::IsOrganic);
    t.Run(0.5f);
    EXPECT_EQ(t.TextOf("CoinBg/txtCoin"), std::to_string(static_cast<int>(c.coin)));
    EXPECT_TRUE(t.Shown("CoinBg/txtCoin"));
    EXPECT_EQ(t.Shown("CoinBg/BtnCoin"), !c.organic);
    EXPECT_EQ(t.Shown("PaypalBg"), !c.organic);
    if (c.cash) {
      EXPECT_EQ(t.TextOf("PaypalBg/txtPaypal"), c.cash);
    }
  }
}

TEST_F(Hud, AShowerCountsTheCounterUpAsItsPiecesLand) {
  struct Case {
    const char* what;
    int32_t iconId;
    bool effects;
    bool changeFirst;  // the record's change is announced before the fly-in starts
  };
  for (const Case c : {Case{"coins, announced after", 1, true, false}, Case{"coins, announced before", 1, true, true},
                       Case{"cash", 2, true, false}, Case{"effects off: at once", 1, false, false}}) {
    SCOPED_TRACE(c.what);
    const bool cash = c.iconId == 2;
    const std::string path = cash ? "PaypalBg/txtPaypal" : "CoinBg/txtCoin";
    // Effects decide whether the counter waits for flying pieces. Without them the new balance has
    // to be on screen before another frame runs.
    t.manager->effectsOn = c.effects;
    Player().isOrganic = false;
    Player().coin = 100;
    Player().paypal = 130;
    Open();
    EventManager::DispatchEvent(EventName::OnPlayerDataChange);
    t.Run(0.5f);
    const std::string before = t.TextOf(path);
    ASSERT_EQ(before, cash ? "$130.00" : "100");
    (cash ? Player().paypal : Player().coin) = cash ? 140.5f : 450;
    if (c.changeFirst) EventManager::DispatchEvent(EventName::OnPlayerDataChange);
    t.manager->GetUIComponent<UIRewardAnimation>(UIName::UIRewardAnimation)->SetIconId(c.iconId);
    if (!c.changeFirst) EventManager::DispatchEvent(EventName::OnPlayerDataChange);
    const std::string paid = cash ? "$140.500" : "450";
    if (!c.effects) {
      EXPECT_EQ(t.TextOf(path), paid) << "no pieces in the air: the counter shows the record at once";
      continue;
    }
    // The count alone would be over by 0.4 s; the counter waits for the first piece.
    t.Run(0.45f);
    EXPECT_EQ(t.TextOf(path), before);
    // Collects each new text once, starting with the old balance, so the list holds the steps a
    // player would see.
    std::vector<std::string> shown{before};
    for (int frame = 0; frame < 40; ++frame) {
      t.Frame();
      if (t.TextOf(path) != shown.back()) shown.push_back(t.TextOf(path));
    }
    EXPECT_EQ(shown.back(), paid) << "the last piece lands on the record exactly";
    // Six texts are the starting one plus at least five changes, which a single jump to the new
    // balance would not give.
    EXPECT_GE(shown.size(), 6u) << "piece by piece";
    for (size_t i = 1; i < shown.size(); ++i) {
      // The dollar sign is cut off before parsing. The amounts stay below 1,000, so no thousands
      // comma can end the parse early.
      const double prev = std::stod(shown[i - 1].substr(cash ? 1 : 0));
      EXPECT_GT(std::stod(shown[i].substr(cash ? 1 : 0)), prev) << shown[i];
    }
    // Once landed, counts go on as before.
    Player().coin = 20;
    EventManager::DispatchEvent(EventName::OnPlayerDataChange);
    t.Run(0.5f);
    EXPECT_EQ(t.TextOf("CoinBg/txtCoin"), "20");
  }
}

TEST_F(Hud, ButtonsTakeTheirPlayOrTitlePlaces) {
  UIMainAllButton* hud = Open();
  // Play, title and play again, so a move is checked in both directions and not just from the
  // first layout.
  for (const bool playing : {true, false, true}) {
    hud->ChangeBtnPos(playing);
    const std::string side = playing ? "trsUp" : "trsDown";
    for (const char* button : {"DailyTask", "Turntable", "SignIn"}) {
      const tt::Vec2 at = t.At(std::string("Btn") + button)->LocalPosition();
      // The empty marker elements hold the places: BtnSignIn is compared with trsUpSignIn while
      // playing and with trsDownSignIn on the title screen.
      const tt::Vec2 place = t.At(side + button)->LocalPosition();
      EXPECT_EQ(at.x, place.x) << button << " playing " << playing;
      EXPECT_EQ(at.y, place.y) << button << " playing " << playing;
    }
  }
}

TEST_F(Hud, TheWheelCountdownGivesBackOneFreeSpin) {
  struct Case {
    const char* what;
    int32_t spins;
    long long stampAgo;  // seconds before now; negative: a stamp ahead of the clock
    float after;         // seconds run
    int32_t spinsAfter;
  };
  // The full wait is 14400 s. A stamp 14399 s old leaves one second, so the spin arrives within
  // 2.5 s, while a stamp 60 s old leaves 14340 s and five seconds change nothing.
  for (const Case c :
       {Case{"spins from an old record do not pile up", 3, 0, 0.1f, 1}, Case{"one second left", 0, 14399, 2.5f, 1},
        Case{"a countdown of hours has not ended", 0, 60, 5, 0},
        Case{"a stamp ahead of the clock counts the full time", 0, -3600, 5, 0}}) {
    SCOPED_TRACE(c.what);
    // Closing with true discards the panel, so Open() builds a new HUD that reads this case's
    // spins and stamp.
    t.manager->CloseUI(UIName::UIMainAllButton, true);
    t.Frame();
    Player().truntableTimes = c.spins;
    DataManager::Instance().dtCDTime =
        tt::Calendar::FromSeconds(tt::Calendar::ToSeconds(tt::Calendar::Now()) - c.stampAgo);
    UIMainAllButton* hud = Open();
    t.Run(c.after);
    EXPECT_EQ(Player().truntableTimes, c.spinsAfter);
    EXPECT_EQ(t.Shown("BtnTurntable/ImgTurntableTips"), c.spinsAfter > 0);
    if (c.stampAgo < 0) {
      // A stamp an hour ahead would give 14400 + 3600 = 18000 s if simply subtracted. The
      // countdown must be held to the full wait.
      EXPECT_LE(hud->turntableCd, UIMainAllButton::turntableSeconds);
    }
  }
}

TEST_F(Hud, ASpinReevaluatesTheCountdownFromItsStampWithoutASecondOne) {
  Player().truntableTimes = 0;
  DataManager::Instance().dtCDTime = tt::Calendar::FromSeconds(tt::Calendar::ToSeconds(tt::Calendar::Now()) - 14000);
  UIMainAllButton* hud = Open();
  const float first = hud->turntableCd;
  EXPECT_NEAR(first, 399, 1) << "four hours less the 14000 s since the stamp, less the first step";
  t.Run(10.05f);
  // A second countdown running alongside would take off about 20 in these ten seconds, well
  // outside the tolerance.
  EXPECT_NEAR(hud->turntableCd, first - 10, 0.5f);
  // A spin asks again; the calendar has not moved, so the countdown starts over from the
  // stamp, and only one counts on.
  for (int spin = 0; spin < 2; ++spin) EventManager::DispatchEvent(EventName::GetTruntableNowCD);
  // Compared before any frame runs, so the event itself must restart the countdown, first step
  // included.
  EXPECT_EQ(hud->turntableCd, first);
  t.Run(5.05f);
  // Two events were sent. If each left its own countdown running, five seconds would take off 10
  // or 15 and not 5.
  EXPECT_NEAR(hud->turntableCd, first - 5, 0.5f);
  EXPECT_EQ(Player().truntableTimes, 0);
}

TEST_F(Hud, TheOnlineTimerRunsFromTheFirstShowAndMakesRewardsClaimable) {
  Player().curOnlineRewardTimer = 599;  // the first reward waits for more than 600 s
  Open();
  EXPECT_FALSE(t.Shown("BtnSignIn/ImgSignInTips"));
  t.Run(1.0f);
  // The timer gains one for each second run. It reaches 600 here, which is not yet more than 600,
  // and the next second makes 601 and turns the reward's state to 1.
  EXPECT_EQ(Player().curOnlineRewardTimer, 600);
  EXPECT_EQ(DataManager::Instance().allOnlineRewardInfo[0].state, 0) << "the HUD's test is strict";
  t.Run(1.0f);
  EXPECT_EQ(Player().curOnlineRewardTimer, 601);
  EXPECT_EQ(DataManager::Instance().allOnlineRewardInfo[0].state, 1);
  EXPECT_TRUE(t.Shown("BtnSignIn/ImgSignInTips"));
}

TEST_F(Hud, TheOnlineTimerShowsOnTheSignInPanelOnlyWhileItIsShown) {
  Player().curOnlineRewardTimer = 100;
  Open();
  // Looked up by path at each call, because the second pass reads a newly built panel and a kept
  // pointer would belong to the old one.
  auto SliderValue = [this] { return t.root->Find("UISignIn/OnlineRewards/TimeSlider")->Get<tt::Slider>()->value(); };
  auto PlayingTime = [this] {
    return t.root->Find("UISignIn/OnlineRewards/PlayingTime/txtPlayingTime")->Get<tt::Text>()->text();
  };
  for (const bool rebuilt : {false, true}) {
    SCOPED_TRACE(rebuilt ? "a sign-in panel built again" : "the first sign-in panel");
    t.manager->OpenUI(UIName::UISignIn);
    t.Run(3.0f);
    EXPECT_EQ(SliderValue(), static_cast<float>(Player().curOnlineRewardTimer));
    EXPECT_EQ(PlayingTime(), signin::PlayingTimeText(Player().curOnlineRewardTimer));
    // Closing with false keeps the hidden panel's elements, so its slider can still be read below.
    // The last close, with true, discards them for the next pass.
    t.manager->CloseUI(UIName::UISignIn, false);
    t.Run(0.5f);
    const int32_t closedAt = Player().curOnlineRewardTimer;
    t.Run(2.0f);
    EXPECT_FALSE(t.manager->GetUIActive(UIName::UISignIn)) << "the timer never opens the panel";
    EXPECT_GT(Player().curOnlineRewardTimer, closedAt);
    // The hidden slider must lag behind the running timer, which shows that nothing was written to
    // it after closing.
    EXPECT_LT(SliderValue(), static_cast<float>(Player().curOnlineRewardTimer));
    t.manager->CloseUI(UIName::UISignIn, true);
    t.Frame();
  }
}

TEST_F(Hud, TheOnlineTimerStopsPastSixtyHoursAndSurvivesADamagedValue) {
  struct Case {
    int32_t from, after3s;
  };
  // Sixty hours are 216000 s. That value still counts once to 216001 and then stands still. A
  // negative value is taken as zero, so -40 reads 3 after three seconds.
  for (const Case c : {Case{216000, 216001}, Case{216001, 216001}, Case{-40, 3}}) {
    SCOPED_TRACE(c.from);
    t.manager->CloseUI(UIName::UIMainAllButton, true);
    t.Frame();
    Player().curOnlineRewardTimer = c.from;
    Open();
    t.Run(3.2f);
    EXPECT_EQ(Player().curOnlineRewardTimer, c.after3s);
  }
}

TEST_F(Hud, BubblesComeEveryTwentySecondsUpToThreeAndPayThroughTheirAd) {
  Player().isOrganic = false;
  UIMainAllButton* hud = Open();
  // Checked just before and just after the 20 s mark. Sixty more seconds would bring the total to
  // four, but the limit holds it at three.
  t.Run(19.5f);
  EXPECT_EQ(hud->bubbleCount, 0);
  t.Run(1.0f);
  EXPECT_EQ(hud->bubbleCount, 1);
  t.Run(60);
  EXPECT_EQ(hud->bubbleCount, 3);
  t.Run(30);
  EXPECT_EQ(hud->bubbleCount, 3) << "the spawn timer stands still at three";

  tt::Element* bubble = t.At("trsBubbleParent/btnBubble0");
  ASSERT_TRUE(bubble);
  bridge->rewardReady = false;
  bubble->Get<tt::Button>()->Click();
  EXPECT_TRUE(bubble->activeSelf()) << "no ad: the bubble stays";
  EXPECT_EQ(hud->bubbleCount, 3);

  bridge->rewardReady = true;
  bubble->Get<tt::Button>()->Click();
  EXPECT_FALSE(bubble->activeSelf());
  EXPECT_EQ(hud->bubbleCount, 2);
  // Both presses are counted, the one without an ad as well.
  EXPECT_EQ(bridge->Sent("ClickBubble"), 2);
  auto listener = bridge->LastListener<QuorvaSDK::OnRewardListener>("ShowRewardVideoAd");
  ASSERT_TRUE(listener);
  // Plays the SDK's part by hand, since the fake bridge records the request but reports nothing
  // back.
  listener->Invoke("onReward", {});
  t.Run(0.1f);
  EXPECT_EQ(bridge->Sent("BubbleShowAdsSuccess"), 1);
  EXPECT_EQ(shipRewards, 1);

  // The wait starts again when the press frees a place. The 30 s spent at three are not carried
  // over, or the bubble would be back before this check.
  t.Run(19.5f);
  EXPECT_EQ(hud->bubbleCount, 2);
  t.Run(1.0f);
  EXPECT_EQ(hud->bubbleCount, 3) << "the hidden bubble comes back";
  EXPECT_TRUE(bubble->activeSelf());
}

TEST_F(Hud, ABubbleStartsInsideItsBoxAndHiddenOnesAreReused) {
  Player().isOrganic = true;  // no bubble of the HUD's own timer in the way
  UIMainAllButton* hud = Open();
  auto Bubble = [this](int i) { return t.At("trsBubbleParent/btnBubble" + std::to_string(i)); };
  for (int round = 0; round < 20; ++round) {
    for (int i = 0; i < 3; ++i) {
      // Does what a press does to the HUD: hides the bubble and lowers the count. With a single
      // bubble hidden, ShowBubble() must pick that one, so index i is known in advance.
      if (round > 0) {  // pressed with an ad ready
        Bubble(i)->SetActive(false);
        hud->bubbleCount -= 1;
      }
      hud->ShowBubble();
      const tt::Vec2 at = Bubble(i)->LocalPosition();
      // Places are whole numbers from -180 to 179 and -35 to 34, the upper ends 180 and 35 left
      // out. Twenty rounds of three give sixty draws.
      EXPECT_TRUE(at.x >= -180 && at.x <= 179 && at.x == static_cast<int>(at.x)) << at.x;
      EXPECT_TRUE(at.y >= -35 && at.y <= 34 && at.y == static_cast<int>(at.y)) << at.y;
    }
  }
  EXPECT_EQ(hud->bubbleCount, 3);
  hud->ShowBubble();
  EXPECT_EQ(hud->bubbleCount, 3) << "none hidden: nothing shows and the count stays";
  EXPECT_EQ(t.At("trsBubbleParent")->childCount(), 4u) << "the template and three bubbles, reused";
}

TEST_F(Hud, AnOrganicPlayerGetsNoBubbles) {
  Player().isOrganic = true;
  UIMainAllButton* hud = Open();
  // Long enough for two bubbles if the player were not organic.
  t.Run(45);
  EXPECT_EQ(hud->bubbleCount, 0);
}

}  // namespace
