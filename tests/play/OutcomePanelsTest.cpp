// The panels over the play screen: the level reward is paid once and only through the
// ad, the collect button waits two seconds of each showing, the revive, restart and the
// ways back to the title screen reach the play screen only by events, and the prop
// panel's three ways to get a prop use it at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "data/SaveData.h"
#include "frame/EventName.h"
#include "frame/MoneyText.h"
#include "frame/PanelTestScene.h"
#include "platform/core/Random.h"
#include "play/OutcomePanel.h"
#include "play/PropPurchase.h"
#include "play/UILevelUpTip.h"
#include "play/UIPropTips.h"
#include "sdk/OnRewardListener.h"
#include "tests/sdk/FakeBridge.h"
#include "tests/support/LogCapture.h"

namespace {

// The play screen's place in the registry, so that destroying it can be seen.
struct FakePlayScreen : tt::Behaviour {
  const char* TypeName() const override { return "FakePlayScreen"; }
};

// Each test starts from a fresh player with listeners that count what the panels raise, so the
// tests read what would have reached the play screen from heard and used, with no real play screen
// open.
class OutcomePanels : public testing::Test {
 protected:
  void SetUp() override {
    PanelTestScene::FreshPlayer();
    DataManager::Instance().GetAllChest();
    // The listener captures name by value, since the loop variable is gone by the time an event
    // fires.
    for (std::string_view name : {EventName::LevelUp, EventName::LevelFaildRevive, EventName::RestartGame,
                                  EventName::OnTaskTipsChange, EventName::OnPlayerDataChange})
      EventManager::AddEvent(name, this, [this, name] { ++heard[std::string(name)]; });
    // The ids are kept in the order they arrive, so a prop used twice shows as a second entry and
    // a wrong prop as a wrong id.
    EventManager::AddEvent(EventName::UseProp, this, [this](int32_t id) { used.push_back(id); });
  }

  PlayerData& Player() { return DataManager::Instance().playerData; }

  // Declared before the scene, so the bridge exists before any panel and is torn down after the
  // last one.
  sdktest::ScopedFakeBridge bridge;
  PanelTestScene t;
  // Reading an event that never fired through operator[] gives 0, so a test can compare with 0
  // without looking the key up first.
  std::map<std::string, int> heard;
  std::vector<int32_t> used;
};

// Runs the same claim for both kinds of player. An organic one is shown and paid 350 coins, any
// other is shown and paid the cash amount held by the panel, and the balance and ad counter of the
// other currency must not move.
TEST_F(OutcomePanels, TheLevelRewardIsWhatThePanelShowsAndIsPaidByTheAdOnly) {
  struct Case {
    bool organic;
  };
  for (const Case c : {Case{true}, Case{false}}) {
    SCOPED_TRACE(c.organic ? "organic" : "not organic");
    heard.clear();
    PanelTestScene::FreshPlayer();
    Player().isOrganic = c.organic;
    Player().level = 7;
    // The balance starts above zero so that a reward added to it can be told from one that
    // overwrites it: the cash case must end at 3 plus the reward, the organic case at exactly 3.
    Player().paypal = 3;
    t.manager->OpenUI(UIName::UILevelUpTip);
    t.Run(0.4f);
    auto* panel = t.manager->GetUIComponent<UILevelUpTip>(UIName::UILevelUpTip);
    const std::string shown = t.At("UILevelUpTip/BG/iconFrame/txtNum")->Get<tt::Text>()->text();
    EXPECT_EQ(t.At("UILevelUpTip/BG/BgLv/txtLv")->Get<tt::Text>()->text(), "LEVEL: 7");
    EXPECT_EQ(shown, c.organic ? "X350" : "$" + money::N2(panel->cash.cashReward));
    EXPECT_EQ(t.Shown("UILevelUpTip/BG/iconFrame/imgIconCoin"), c.organic);
    EXPECT_EQ(t.Shown("UILevelUpTip/BG/iconFrame/imgPaypal"), !c.organic);
    // Only 0.4 seconds of this showing have passed, short of the two the collect button waits.
    EXPECT_FALSE(t.Shown("UILevelUpTip/BG/BtnCollect"));
    EXPECT_EQ(bridge->Sent("OpenLevelUp"), 1);

    // Readiness only lets the ad start. The reward itself is reported by PayLastAd further down,
    // so the half second between the two must change nothing.
    bridge->rewardReady = true;
    t.Tap("UILevelUpTip/BG/BtnGet");
    t.Run(0.5f);
    EXPECT_EQ(Player().coin, 0) << "nothing before the SDK reports the reward";
    EXPECT_EQ(heard["LevelUp"], 0);
    t.PayLastAd(bridge);
    t.Run(0.5f);
    EXPECT_EQ(Player().coin, c.organic ? 350 : 0);
    EXPECT_EQ(Player().AdViewsCoin, c.organic ? 1 : 0);
    // The panel can still be read here because the payout only hides it; it is destroyed by the
    // CloseUI call with true at the end of the case.
    EXPECT_EQ(Player().paypal, c.organic ? 3 : 3 + panel->cash.cashReward);
    EXPECT_EQ(Player().AdViewsPaypal, c.organic ? 0 : 1);
    EXPECT_EQ(Player().passRewardDoubleAdViews, 1);
    EXPECT_EQ(bridge->Sent("ClickLevelUp"), 1);
    EXPECT_EQ(heard["OnTaskTipsChange"], 1);
    EXPECT_EQ(heard["LevelUp"], 1);
    EXPECT_EQ(Player().level, 7) << "the play screen advances the level, not the panel";
    EXPECT_FALSE(t.manager->GetUIActive(UIName::UILevelUpTip));
    // The bridge outlives the case, so its record is emptied to let the counts of 1 hold again in
    // the next one.
    bridge->calls.clear();
    // A new panel for the next case: the pictures are chosen on the panel's first frame.
    t.manager->CloseUI(UIName::UILevelUpTip, true);
    t.Frame();
  }
}

// The rect of an element in canvas space: lower-left and upper-right corners.
struct Box {
  tt::Vec2 lo, hi;
};
// Maps two opposite corners to canvas space and sorts them by axis, so a mirrored element still
// gets lo below hi: corners landing at (10, 10) and (0, 0) give lo (0, 0) and hi (10, 10). Two
// corners describe the box fully only while the element is not tilted.
Box CanvasBox(const tt::Element& e) {
  const tt::Affine m = e.WorldMatrix();
  const tt::Vec2 a = m.Apply(e.RectMin()), b = m.Apply(e.RectMin() + e.size());
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}
// The comparisons are strict, so boxes that merely touch do not overlap: for spans 0 to 10 and 10
// to 20 the test 10 < 10 fails.
bool Overlap(const Box& a, const Box& b) {
  return a.lo.x < b.hi.x && b.lo.x < a.hi.x && a.lo.y < b.hi.y && b.lo.y < a.hi.y;
}

// Follows each star by its scale, where 0 is unseen and 1 is landed. With effects on the stars
// arrive in turn, each adding a sound line to the log and confetti to the effects layer; with
// effects off they stand at full scale from the start and neither appears.
TEST_F(OutcomePanels, TheStarsStampInOneByOneWithASoundAndConfetti) {
  for (const bool effects : {true, false}) {
    SCOPED_TRACE(effects ? "effects on" : "effects off");
    t.manager->effectsOn = effects;
    // Made anew for each pass, so the sounds of the first pass are not counted in the second.
    LogCapture log;
    t.manager->OpenUI(UIName::UILevelUpTip);
    auto* panel = t.manager->GetUIComponent<UILevelUpTip>(UIName::UILevelUpTip);
    auto scaleOf = [&](int star) { return t.At("UILevelUpTip/BG/Stars/Star" + std::to_string(star))->localScale.x; };
    if (!effects) {
      for (int star = 1; star <= 3; ++star) EXPECT_EQ(scaleOf(star), 1) << "shown at once, without motion";
      t.Run(1.5f);
      EXPECT_EQ(log.Count("CollectCoinStar"), 0);
      EXPECT_TRUE(panel->EffectsLayer()->idle());
      t.manager->CloseUI(UIName::UILevelUpTip, false);
      continue;
    }
    t.Run(0.2f);
    for (int star = 1; star <= 3; ++star) EXPECT_EQ(scaleOf(star), 0) << "unseen while the panel grows";
    // Each star lands on its own, later than the one before, with its sound and confetti.
    for (int star = 1; star <= 3; ++star) {
      SCOPED_TRACE(star);
      while (scaleOf(star) != 1) t.Frame();
      // The stars are named from 1 but the landing times are indexed from 0, hence the minus one.
      // The time serves only the failure message; the landing itself is detected by the scale.
      const float landed = UILevelUpTip::starLandsAt[static_cast<size_t>(star - 1)];
      // The count runs over the whole pass, so it equals the number of the star that has just
      // landed: 1, then 2, then 3.
      EXPECT_EQ(log.Count("播放CollectCoinStar音效"), star);
      EXPECT_FALSE(panel->EffectsLayer()->idle());
      if (star < 3) {
        EXPECT_EQ(scaleOf(star + 1), 0) << "the next one has not come yet at " << landed;
      }
    }
    t.Run(1.0f);
    EXPECT_TRUE(panel->EffectsLayer()->idle()) << "the confetti is gone";
    // Shown again, they stamp in again.
    t.manager->CloseUI(UIName::UILevelUpTip, false);
    t.Frame();
    t.manager->OpenUI(UIName::UILevelUpTip);
    t.Frame();
    // The panel was only hidden, so the star still had scale 1 from the last showing; 0 here
    // proves that opening resets it.
    EXPECT_EQ(scaleOf(1), 0);
    t.manager->CloseUI(UIName::UILevelUpTip, false);
    t.Frame();
  }
}

TEST_F(OutcomePanels, TheStarsStayClearOfTheHudsLevelAndBalancePills) {
  t.manager->OpenUI(UIName::UIMain);
  t.manager->OpenUI(UIName::UIMainAllButton);
  t.manager->OpenUI(UIName::UILevelUpTip);
  // The wait lets the stars reach full size, because a star at scale 0 has its box shrunk to a
  // point and would say little about what it covers.
  t.Run(1.5f);
  for (int star = 1; star <= 3; ++star) {
    const Box box = CanvasBox(*t.At("UILevelUpTip/BG/Stars/Star" + std::to_string(star)));
    for (const char* pill : {"UIMain/TOP/LevelBG", "UIMainAllButton/CoinBg", "UIMainAllButton/PaypalBg"}) {
      // Stops the test if a path no longer names an element, before the next line dereferences it.
      ASSERT_TRUE(t.At(pill)) << pill;
      EXPECT_FALSE(Overlap(box, CanvasBox(*t.At(pill)))) << "star " << star << " over " << pill;
    }
  }
}

// The same panel is hidden and shown again from case to case, so a wait that did not restart with
// each showing would reveal the button too early in the second and third.
TEST_F(OutcomePanels, CollectWaitsTwoSecondsOfEachShowingPaysNothingAndGoesOnOnce) {
  struct Case {
    int32_t level;
    bool organic;
    bool interstitial;
  };
  bridge->interstitialReady = true;
  // An interstitial needs both a level above 5 and a player who is not organic. The first case
  // fails on the level, the second on the player, and only the third expects one ad.
  for (const Case c : {Case{5, false, false}, Case{6, true, false}, Case{6, false, true}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << (c.organic ? " organic" : " not organic"));
    heard.clear();
    bridge->calls.clear();
    Player().level = c.level;
    Player().isOrganic = c.organic;
    t.manager->OpenUI(UIName::UILevelUpTip);
    t.Run(1.9f);
    EXPECT_FALSE(t.Shown("UILevelUpTip/BG/BtnCollect"));
    // Brings the showing to 2.05 seconds, just past the two-second wait that 1.9 seconds had not
    // yet completed.
    t.Run(0.15f);
    ASSERT_TRUE(t.Shown("UILevelUpTip/BG/BtnCollect"));
    t.Tap("UILevelUpTip/BG/BtnCollect");
    t.Tap("UILevelUpTip/BG/BtnCollect");  // a second press while it shrinks
    t.Run(0.5f);
    EXPECT_EQ(heard["LevelUp"], 1);
    EXPECT_EQ(heard["OnTaskTipsChange"], 1);
    EXPECT_EQ(Player().coin, 0);
    EXPECT_EQ(Player().paypal, 0);
    EXPECT_EQ(bridge->Count("ShowInterstitialAd"), c.interstitial ? 1 : 0);
    EXPECT_FALSE(t.manager->GetUIActive(UIName::UILevelUpTip));
  }
}

// A reward belongs to the ad that was asked for, not to the showing that happens to be open. It
// must credit the player even after the level was left, and must not raise LevelUp a second time.
TEST_F(OutcomePanels, AnAdThatPaysAfterThePlayerWentOnCreditsOnceAndAdvancesNothingMore) {
  t.manager->OpenUI(UIName::UILevelUpTip);
  t.Run(0.4f);
  t.Tap("UILevelUpTip/BG/BtnGet");  // no ad ready: "No Ads", and the video is still asked for
  // Together with the 0.4 seconds above this makes 2.2, so the collect button is there to be
  // pressed.
  t.Run(1.8f);
  t.Tap("UILevelUpTip/BG/BtnCollect");
  t.Run(0.5f);
  ASSERT_EQ(heard["LevelUp"], 1);
  // The next level's panel is up when the SDK finally pays for the last one.
  t.manager->OpenUI(UIName::UILevelUpTip);
  t.Run(0.4f);
  t.PayLastAd(bridge);
  t.Run(0.5f);
  EXPECT_EQ(Player().coin, 350);
  EXPECT_EQ(Player().AdViewsCoin, 1);
  EXPECT_EQ(heard["LevelUp"], 1);
  EXPECT_TRUE(t.manager->GetUIActive(UIName::UILevelUpTip)) << "the new showing waits for its own choice";
  // And once the panel is gone altogether, a reward still pays, once.
  t.Tap("UILevelUpTip/BG/BtnGet");
  // Destroys the panel while its ad is outstanding, so the payout has to work without the panel
  // that asked for it.
  t.manager->CloseUI(UIName::UILevelUpTip, true);
  t.Frame();
  t.PayLastAd(bridge);
  t.Run(0.2f);
  // Two ads have paid 350 each, while LevelUp still stands at the single one raised by the collect
  // press.
  EXPECT_EQ(Player().coin, 700);
  EXPECT_EQ(heard["LevelUp"], 1);
}

TEST_F(OutcomePanels, ReviveHidesTheFailedPanelAtOnceWhenTheAdPays) {
  t.manager->OpenUI(UIName::UILevelFailde);
  t.Run(0.4f);
  EXPECT_EQ(bridge->Sent("OpenLevelFaild"), 1);
  bridge->rewardReady = true;
  t.Tap("UILevelFailde/BG/btnRevive");
  t.Run(0.5f);
  EXPECT_TRUE(t.manager->GetUIActive(UIName::UILevelFailde)) << "open while the ad plays";
  t.PayLastAd(bridge);
  // A single frame, not the half second given elsewhere, so a panel that first played a closing
  // animation would still be active and fail the next check.
  t.Frame();
  EXPECT_FALSE(t.manager->GetUIActive(UIName::UILevelFailde));
  EXPECT_EQ(heard["LevelFaildRevive"], 1);
  EXPECT_EQ(bridge->Sent("ClickLevelFaild"), 1);
}

TEST_F(OutcomePanels, RestartFromPauseAsksThePlayScreenOnceAndKeepsTheLevel) {
  Player().level = 4;
  t.manager->OpenUI(UIName::UIPause);
  t.Run(0.4f);
  EXPECT_EQ(t.At("UIPause/BG/bgLevel/txtLevel")->Get<tt::Text>()->text(), "Lv.4");
  t.Tap("UIPause/BG/BtnRestart");
  // The second press comes before any frame has run, and must not ask for another restart.
  t.Tap("UIPause/BG/BtnRestart");
  t.Run(0.5f);
  EXPECT_EQ(heard["RestartGame"], 1);
  EXPECT_EQ(Player().level, 4);
  EXPECT_FALSE(t.manager->GetUIActive(UIName::UIPause));
}

TEST_F(OutcomePanels, TheWaysBackToTheTitleScreenSaveAndOnlyGivingUpDropsTheBoard) {
  struct Case {
    const char* panel;
    const char* button;
    bool playScreenKept;
  };
  for (const Case c :
       {Case{UIName::UILevelFailde, "BG/btnReturn", false}, Case{UIName::UILevelFailde, "BG/btnClose", true},
        Case{UIName::UIPause, "BG/BtnReturn", true}, Case{UIName::UIPause, "BG/BtnClose", true}}) {
    SCOPED_TRACE(std::string(c.panel) + "/" + c.button);
    tt::Element* playScreen = t.root->CreateChild(UIName::UIMain);
    // Replaces whatever entry an earlier case left under this name, where a plain insert would
    // keep the old one.
    t.manager->uis.insert_or_assign(UIName::UIMain,
                                    tt::Watch<tt::Behaviour>(playScreen->AddComponent<FakePlayScreen>()));
    t.manager->OpenUI(c.panel);
    t.Run(0.4f);
    // Makes the balance in memory differ from the saved one, so equality after loading proves a
    // save took place. The first three cases save 10, 20 and 30; the last holds 40 in memory and
    // must not find it on loading.
    Player().coin += 10;
    t.Tap(std::string(c.panel) + "/" + c.button);
    t.Run(0.5f);
    EXPECT_FALSE(t.manager->GetUIActive(c.panel));
    EXPECT_EQ(t.manager->FindUI(UIName::UIMain) != nullptr, c.playScreenKept);
    // The comparison depends on letter case: BG/BtnClose is the pause panel's button, while the
    // failed panel's BG/btnClose does save.
    const bool saves = std::string_view(c.button) != "BG/BtnClose";
    // Completes any save still waiting, so that the record read next is the latest one.
    SaveData::Flush();
    EXPECT_EQ(SaveData::LoadPlayerData().coin == Player().coin, saves);
    // When giving up has already destroyed the play screen, there is nothing left to close.
    if (c.playScreenKept) t.manager->CloseUI(UIName::UIMain, true);
    t.Frame();
  }
}

// At three in ten, 200 returns give about 60 ads with a standard deviation near 6.5, so the band
// from 40 to 80 leaves about three deviations on each side. The level and organic rules are
// absolute, hence 0 to 0.
TEST_F(OutcomePanels, GivingUpShowsAnInterstitialToAboutThreeInTenPaidPlayersAboveLevelFive) {
  struct Case {
    int32_t level;
    bool organic;
    int atLeast, atMost;  // of 200 returns
  };
  bridge->interstitialReady = true;
  // A fixed seed makes the draws repeat from run to run, so the count cannot drift out of its band
  // by chance.
  tt::Random::SeedGlobal(11);
  for (const Case c : {Case{5, false, 0, 0}, Case{6, true, 0, 0}, Case{6, false, 40, 80}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << (c.organic ? " organic" : " not organic"));
    bridge->calls.clear();
    Player().level = c.level;
    Player().isOrganic = c.organic;
    for (int i = 0; i < 200; ++i) {
      t.manager->OpenUI(UIName::UILevelFailde);
      t.Run(0.35f);
      t.Tap("UILevelFailde/BG/btnReturn");
      t.Run(0.35f);
    }
    EXPECT_GE(bridge->Count("ShowInterstitialAd"), c.atLeast);
    EXPECT_LE(bridge->Count("ShowInterstitialAd"), c.atMost);
  }
}

TEST_F(OutcomePanels, ThePropPanelSellsOnePropAndUsesItAtOnce) {
  struct Case {
    const char* button;
    float coin, paypal;
    const char* tip;  // nullptr: bought
    float coinAfter, paypalAfter;
  };
  Player().isOrganic = false;
  for (const Case c : {Case{"BG/BtnGrid/btnSpendByCoin", 200, 0, nullptr, 0, 0},
                       Case{"BG/BtnGrid/btnSpendByCoin", 199, 5, "insufficient coins", 199, 5},
                       Case{"BG/BtnGrid/btnSpendByPaypal", 0, 1.5f, nullptr, 0, 1.5f - 1.2f},
                       Case{"BG/BtnGrid/btnSpendByPaypal", 500, 1.1f, "insufficient money", 500, 1.1f}}) {
    SCOPED_TRACE(std::string(c.button) + (c.tip ? " short" : " enough"));
    used.clear();
    Player().coin = c.coin;
    Player().paypal = c.paypal;
    Player().promptNum = 0;
    t.manager->ShowPropTips(2);
    t.Run(0.4f);
    EXPECT_EQ(t.At("UIPropTips/BG/txtTips")->Get<tt::Text>()->text(), "remove one pair");
    EXPECT_EQ(t.At("UIPropTips/BG/BtnGrid/btnSpendByCoin/txtCoin")->Get<tt::Text>()->text(), "200");
    EXPECT_EQ(t.At("UIPropTips/BG/BtnGrid/btnSpendByPaypal/txtPaypal")->Get<tt::Text>()->text(), "$1.2");
    EXPECT_EQ(t.At("UIPropTips/BG/imgIconBg/imgIcon")->Get<tt::Image>()->sprite(), "Image/RewardIcon/Prompt");
    // A price the balance does not reach looks disabled before the press tips why.
    EXPECT_EQ(t.At("UIPropTips/BG/BtnGrid/btnSpendByCoin")->disabledLook, c.coin < 200);
    EXPECT_EQ(t.At("UIPropTips/BG/BtnGrid/btnSpendByPaypal")->disabledLook, c.paypal < 1.2f);
    t.Tap(std::string("UIPropTips/") + c.button);
    t.Tap(std::string("UIPropTips/") + c.button);
    t.Run(0.5f);
    EXPECT_EQ(Player().coin, c.coinAfter);
    EXPECT_EQ(Player().paypal, c.paypalAfter);
    if (c.tip) {
      EXPECT_EQ(t.At("UITips/tipBg/txtTips")->Get<tt::Text>()->text(), c.tip);
      EXPECT_EQ(Player().promptNum, 0);
      EXPECT_TRUE(used.empty());
      EXPECT_TRUE(t.manager->GetUIActive(UIName::UIPropTips));
      // A refused purchase leaves the panel open, so it is hidden here to let the next case open
      // it afresh.
      t.manager->CloseUI(UIName::UIPropTips, false);
    } else {
      EXPECT_EQ(Player().promptNum, 1) << "bought once; the play screen's use takes it";
      EXPECT_EQ(used, std::vector<int32_t>{2});
      ASSERT_TRUE(PendingPropPurchase()) << "what was paid, for the play screen to give back on a refused use";
      // The record holds the price in the currency used and zero in the other: 200 coins and no
      // cash in the first case.
      EXPECT_EQ(PendingPropPurchase()->coin, c.coin - c.coinAfter);
      EXPECT_EQ(PendingPropPurchase()->paypal, c.paypal - c.paypalAfter);
      // The pending purchase lives outside the fixture, so it is cleared before it can be taken
      // for one of a later case or test.
      PendingPropPurchase().reset();
      EXPECT_FALSE(t.manager->GetUIActive(UIName::UIPropTips));
    }
  }
}

TEST_F(OutcomePanels, ThePropPanelsAdCountsTheViewAndUsesThePropWhenItPays) {
  struct Case {
    int propId;
    // Pointers to members let one set of checks read a different counter for each prop.
    int32_t PlayerData::*count;
    int32_t PlayerData::*adViews;  // nullptr: Return counts no ad view
  };
  bridge->rewardReady = true;
  for (const Case c :
       {Case{1, &PlayerData::refreshNum, &PlayerData::refreshAdViews},
        Case{2, &PlayerData::promptNum, &PlayerData::promptAdViews}, Case{3, &PlayerData::returnNum, nullptr}}) {
    SCOPED_TRACE(c.propId);
    used.clear();
    PanelTestScene::FreshPlayer();
    t.manager->ShowPropTips(c.propId);
    t.Run(0.4f);
    EXPECT_FALSE(t.Shown("UIPropTips/BG/BtnGrid/btnSpendByPaypal")) << "organic players see no cash price";
    t.Tap("UIPropTips/BG/BtnGrid/btnPlay");
    EXPECT_FALSE(t.manager->GetUIActive(UIName::UIPropTips)) << "hidden at once while the ad plays";
    t.PayLastAd(bridge);
    t.Run(0.1f);
    // A fresh player holds three of each prop and the ad adds one. With no play screen here to
    // carry out the use, the count stays at 4.
    EXPECT_EQ(Player().*c.count, 4);
    // The sum catches a view booked under the wrong prop, and must stay 0 for Return.
    EXPECT_EQ(Player().refreshAdViews + Player().promptAdViews, c.adViews ? 1 : 0);
    if (c.adViews) {
      EXPECT_EQ(Player().*c.adViews, 1);
    }
    EXPECT_EQ(used, std::vector<int32_t>{c.propId});
    EXPECT_FALSE(PendingPropPurchase()) << "an earned prop was not paid for";
  }
  // The record is not cleared between cases, so this is one click report for each of the three
  // props.
  EXPECT_EQ(bridge->Sent("ClickPropTips"), 3);
}

// The panel shows another prop by the time the reward of its ad comes (the player opened
// it for Return while the Refresh ad's reward was on its way): the prop paid for is used.
TEST_F(OutcomePanels, ThePropPanelsAdUsesThePropItPaidForWhateverThePanelShowsNow) {
  bridge->rewardReady = true;
  // Both counts start at zero, so the one that ends at 1 tells which prop the ad paid for.
  Player().refreshNum = 0;
  Player().returnNum = 0;
  t.manager->ShowPropTips(1);
  t.Run(0.4f);
  t.Tap("UIPropTips/BG/BtnGrid/btnPlay");
  t.manager->ShowPropTips(3);
  t.Run(0.4f);
  // Confirms that the panel has really switched to Return before the reward comes; otherwise the
  // checks below would prove nothing.
  ASSERT_EQ(t.At("UIPropTips/BG/imgIconBg/imgIcon")->Get<tt::Image>()->sprite(), "Image/RewardIcon/Return");
  t.PayLastAd(bridge);
  t.Run(0.1f);
  EXPECT_EQ(Player().refreshNum, 1);
  EXPECT_EQ(Player().returnNum, 0);
  EXPECT_EQ(used, std::vector<int32_t>{1});
}

// N2 rounds to two places and groups thousands by commas, while General neither pads nor groups.
// The case 1.2 matters because a float cannot hold it exactly, yet the price must read 1.2 without
// trailing digits.
TEST(OutcomeAmounts, CashIsWrittenWithTwoDecimalsAndPricesInTheirShortestForm) {
  struct Case {
    float amount;
    const char* n2;
    const char* shortest;
  };
  for (const Case c : {Case{0.5f, "0.50", "0.5"}, Case{1.2f, "1.20", "1.2"}, Case{0, "0.00", "0"},
                       Case{1234.5f, "1,234.50", "1234.5"}, Case{1000000, "1,000,000.00", "1000000"}}) {
    EXPECT_EQ(money::N2(c.amount), c.n2) << c.amount;
    EXPECT_EQ(money::General(c.amount), c.shortest) << c.amount;
  }
}

}  // namespace
