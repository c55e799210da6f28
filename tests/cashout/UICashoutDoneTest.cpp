// The moment after an accepted cash-out: its texts agree with the withdrawal records,
// it celebrates only while the effects are on, it goes by itself or at any tap without
// taking the tap, and it pays, charges and saves nothing. The PayPal panel shows it once
// it has closed, coin redemption at the answer; a refused request shows none.
#include <gtest/gtest.h>

#include <string>

#include "cashout/ItemWithdrawalRecord.h"
#include "cashout/UICashoutDone.h"
#include "cashout/UIWithdarwCoin.h"
#include "cashout/UIWithdarwPaypal.h"
#include "data/DataManager.h"
#include "data/SaveData.h"
#include "frame/PanelTestScene.h"
#include "frame/UIName.h"
#include "platform/core/Calendar.h"
#include "platform/ui/Scene.h"
#include "sdk/CashoutCallbackListener.h"
#include "tests/sdk/FakeBridge.h"

namespace {

// A test puts the card on screen either by calling Show with a record it made or by sending a
// cash-out answer through one of the two request paths. It then steps the scene's time and reads
// the card's elements back by path. Player data and withdrawal records sit in a shared
// DataManager, so SetUp starts from a fresh player and an empty record list, and the tests can
// compare both with what they held before.
class CashoutMoment : public testing::Test {
 protected:
  void SetUp() override {
    tt::Calendar::Set({2026, 3, 4, 12, 30, 5});
    PanelTestScene::FreshPlayer();
    DataManager::Instance().allWithdrawalRecordInfo = {};
    // Paths given to At and TextOf are taken from this prefix. The PayPal test empties it, because
    // it reads two panels and spells out full paths.
    t.under = "UICashoutDone/";
  }
  // The pinned clock is shared state, so the system clock has to be put back for whatever runs
  // next.
  void TearDown() override { tt::Calendar::UseSystem(); }

  bool Shown() const { return t.manager->GetUIActive(UIName::UICashoutDone); }
  // The particles the moment's effects layer holds now.
  size_t Particles() const {
    tt::Element* layer = t.At("Effects");
    return layer ? layer->Get<tt::Effects>()->live() : 0;
  }
  static WithdrawalRecordInfo Record(double amount, int32_t state = 0) {
    return WithdrawalRecordInfo(0, "2026-03-04-12:30:05", "", amount, state);
  }

  // Declared before the scene, so it is made first and destroyed last: the panels are built and
  // torn down while the fake is still there.
  sdktest::ScopedFakeBridge bridge;
  PanelTestScene t;
};

TEST_F(CashoutMoment, ShowsTheAmountAndTheRecordsPanelsWordsForItsState) {
  struct Case {
    double amount;
    int32_t state;
    const char* amountText;
  };
  // No time runs between the cases, so each Show comes while the last card is still up and has to
  // replace its texts. Amounts appear without padding: 0.5 reads $0.5, not $0.50.
  for (const Case c : {Case{5, 0, "$5"}, Case{0.5, 0, "$0.5"}, Case{200, 1, "$200"}, Case{29.99, 7, "$29.99"}}) {
    SCOPED_TRACE(c.amountText);
    UICashoutDone::Show(Record(c.amount, c.state));
    EXPECT_TRUE(Shown());
    EXPECT_EQ(t.TextOf("BG/Amount/txtAmount"), c.amountText);
    EXPECT_EQ(t.TextOf("BG/State/txtState"), ItemWithdrawalRecord::StateText(c.state));
    EXPECT_EQ(t.TextOf("BG/Ribbon/txtTitle"), "Cash-out requested");
  }
  EXPECT_EQ(ItemWithdrawalRecord::StateText(0), "Apporved") << "what a new record reads";
}

TEST_F(CashoutMoment, CelebratesOnlyWhileTheEffectsAreOn) {
  // The effects are on in the first pass, so the second also proves that no particles are left
  // over from the card before.
  for (bool on : {true, false}) {
    SCOPED_TRACE(on ? "effects on" : "effects off");
    t.manager->effectsOn = on;
    UICashoutDone::Show(Record(5));
    t.Run(0.4f);  // the card has landed from its pop-in
    EXPECT_EQ(Particles() > 0, on);
    EXPECT_TRUE(Shown()) << "the card itself shows either way";
    t.Run(2);
    EXPECT_FALSE(Shown());
  }
}

TEST_F(CashoutMoment, GoesByItselfOrAtAnyTapWithoutTakingIt) {
  // A copy, not a reference: the comparison at the end needs the player as it was before either
  // card.
  const PlayerData before = PanelTestScene::Player();
  UICashoutDone::Show(Record(200));
  // The two runs bracket the card's time: it is still up 0.1 s before shownSeconds and gone 0.4 s
  // after it.
  t.Run(UICashoutDone::shownSeconds - 0.1f);
  EXPECT_TRUE(Shown());
  t.Run(0.5f);
  EXPECT_FALSE(Shown()) << "gone within two seconds";

  // A tap on the card reaches what lies beneath it, and puts the card away.
  tt::Element* under = t.root->CreateChild("Beneath");
  under->SetSize({1080, 1920});
  under->AddComponent<tt::Image>();
  int pressed = 0;
  under->AddComponent<tt::Button>()->onClick.AddListener([&] { ++pressed; });
  UICashoutDone::Show(Record(200));
  // The tap comes 0.2 s in and the card is gone 0.4 s later, 0.6 s after Show.
  t.Run(0.2f);
  const tt::Vec2 cardCentre = t.At("BG")->WorldPosition();
  EXPECT_EQ(t.scene->HitTest(cardCentre), under) << "the card takes no tap";
  t.scene->PointerDown(cardCentre);
  t.scene->PointerUp(cardCentre);
  EXPECT_EQ(pressed, 1);
  t.Run(0.4f);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(PanelTestScene::Player(), before) << "the moment pays and charges nothing";
  EXPECT_TRUE(DataManager::Instance().allWithdrawalRecordInfo.empty());
}

TEST_F(CashoutMoment, PaypalShowsItOnceThePanelHasClosedAndNeverForARefusal) {
  PlayerData& player = PanelTestScene::Player();
  player.isOrganic = false;
  player.gameDays = 7;
  player.level = 60;
  player.AdViewsCoin = 120;
  const char* tab = "UIWithdarwPaypal/BG/goTab/TabScrollRect/trsTabItemGrid/btnTabItemPaypal0";
  for (bool accepted : {false, true}) {
    SCOPED_TRACE(accepted ? "accepted" : "refused");
    // The balance is set again in both passes. An accepted request takes $200 of it: 230.5 - 200 =
    // 30.5.
    player.paypal = 230.5f;
    t.manager->GetUIComponent<UIWithdarwPaypal>(UIName::UIWithdarwPaypal);
    t.Run(0.5f);
    t.under = "";
    t.Tap(tab);
    t.Tap("UIWithdarwPaypal/goTask/bgTask/btnTaskCashOut");
    bridge->LastListener<QuorvaSDK::CashoutCallbackListener>("CashOut")->onResult(accepted);
    t.Frame();
    EXPECT_FALSE(Shown()) << "not while the panel is still there";
    t.Run(0.5f);
    EXPECT_EQ(t.manager->GetUIActive(UIName::UIWithdarwPaypal), !accepted);
    EXPECT_EQ(Shown(), accepted);
    if (accepted) {
      EXPECT_EQ(t.TextOf("UICashoutDone/BG/Amount/txtAmount"), "$200");
      EXPECT_FLOAT_EQ(player.paypal, 30.5f) << "the request's own charge, nothing more";
    } else {
      // The refused panel is still open, so it is closed by hand: a card left waiting for the
      // close would appear now.
      t.manager->CloseUI(UIName::UIWithdarwPaypal, false);
      t.Run(0.5f);
      EXPECT_FALSE(Shown()) << "a refusal leaves nothing to show at the close either";
    }
  }
}

TEST_F(CashoutMoment, CoinRedemptionShowsItAtTheAnswerAndNeverForARefusal) {
  const QuorvaSDK::CashOutData good{"United Kingdom", "GB", 5, 450000, 1, 1};
  PanelTestScene::Player().coin = 450000;
  // Called with no redemption panel open and no frame run afterwards, so the answer step alone has
  // to charge the coins and show the card. The balance equals the price, 450000, and ends at 0.
  UIWithdarwCoin::CashoutResult(good, "player@example.com", false);
  EXPECT_FALSE(t.manager->GetUIIsOpened(UIName::UICashoutDone));
  UIWithdarwCoin::CashoutResult(good, "player@example.com", true);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(t.TextOf("BG/Amount/txtAmount"), "$5");
  EXPECT_EQ(t.TextOf("BG/State/txtState"), "Apporved");
  EXPECT_EQ(t.TextOf("BG/Ribbon/txtTitle"), "Redemption requested") << "the card says what was asked for";
  EXPECT_FLOAT_EQ(PanelTestScene::Player().coin, 0);
}

}  // namespace
