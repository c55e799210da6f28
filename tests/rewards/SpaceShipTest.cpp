// The space ship over the play screen: its first flight, its press mid-flight, the cash
// panel's claim and close, and the flag the ship's wait stands still on.
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "frame/PanelTestScene.h"
#include "frame/UIName.h"
#include "rewards/UISpaceShip.h"
#include "rewards/UISpaceShipPaypal.h"

namespace {

class SpaceShip : public testing::Test {
 protected:
  void SetUp() override {
    PanelTestScene::FreshPlayer();
    DataManager::Instance().playerData.isOrganic = false;
    tt::Element* e = t.root->CreateChild("BtnSpaceShip");
    e->SetLocalPosition(home);
    ship = e->AddComponent<UISpaceShip>();
    t.Frame();
  }

  // Runs frames until the flight starts; false when it has not within the seconds.
  bool RunUntilFlight(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      t.Frame();
      if (ship->flying()) return true;
    }
    return false;
  }
  bool CashPanelShown() { return t.manager->GetUIActive(UIName::UISpaceShipPaypal); }

  PanelTestScene t;
  const tt::Vec2 home{650, 560};
  UISpaceShip* ship = nullptr;
};

TEST_F(SpaceShip, FirstFlightComesAfterTheDrawnWaitAndCrossesToTheMirroredPlace) {
  // The set-up's frame already counted one step of the wait drawn at start.
  const float drawn = ship->wait() + 1.0f / 60;
  constexpr float slack = 1e-3f;  // float steps of 1/60 s do not add up exactly
  ASSERT_GE(drawn, 40 - slack);
  ASSERT_LE(drawn, 80 + slack);
  // The ship stays home until the frame on which the wait drops below 0.
  int frames = 0;
  while (!ship->flying() && frames < 81 * 60) {
    EXPECT_FLOAT_EQ(ship->element()->LocalPosition().x, home.x);
    t.Frame();
    ++frames;
  }
  ASSERT_TRUE(ship->flying());
  // Counted from the set-up's frame, on which the ship started and its wait began to run:
  // within a frame or two of the drawn wait.
  const float elapsed = static_cast<float>(frames + 1) / 60;
  EXPECT_GE(elapsed, drawn - slack);
  EXPECT_LE(elapsed, drawn + 2.0f / 60 + slack);
  EXPECT_TRUE(t.manager->isCanSpaceShipMove);
  t.Run(UISpaceShip::flightSeconds / 2);
  EXPECT_NEAR(ship->element()->LocalPosition().x, 0, 10);
  EXPECT_FLOAT_EQ(ship->element()->LocalPosition().y, home.y);
  t.Run(UISpaceShip::flightSeconds / 2 + 0.1f);
  EXPECT_FALSE(ship->flying());
  EXPECT_FALSE(t.manager->isCanSpaceShipMove);
  EXPECT_FLOAT_EQ(ship->element()->LocalPosition().x, home.x);
}

TEST_F(SpaceShip, AnOrganicPlayerNeverSeesItFly) {
  DataManager::Instance().playerData.isOrganic = true;
  const float wait = ship->wait();
  EXPECT_FALSE(RunUntilFlight(100));
  EXPECT_FLOAT_EQ(ship->wait(), wait);
}

TEST_F(SpaceShip, PressedMidFlightItGoesHomeAndWaitsForTheCashPanel) {
  struct Case {
    const char* what;
    const char* button;
    bool pays;
  };
  for (const Case& c : {Case{"claimed", "UISpaceShipPaypal/BG/BtnFree", true},
                        Case{"closed", "UISpaceShipPaypal/BG/BtnClose", false}}) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(RunUntilFlight(110));
    t.Run(3);
    ship->StopSpaceShipMove();
    t.Frame();
    EXPECT_FALSE(ship->flying());
    EXPECT_FLOAT_EQ(ship->element()->LocalPosition().x, home.x);
    ASSERT_TRUE(CashPanelShown());
    EXPECT_TRUE(t.manager->isCanSpaceShipMove);
    // No new flight and no wait while the panel stands open.
    const float wait = ship->wait();
    EXPECT_FALSE(RunUntilFlight(100));
    EXPECT_FLOAT_EQ(ship->wait(), wait);

    PlayerData& player = DataManager::Instance().playerData;
    const float before = player.paypal;
    const float shown = t.manager->GetUIComponent<UISpaceShipPaypal>(UIName::UISpaceShipPaypal)->cash.cashReward;
    t.Tap(c.button);
    t.Tap(c.button);
    t.Run(0.5f);
    EXPECT_FALSE(CashPanelShown());
    EXPECT_FALSE(t.manager->isCanSpaceShipMove);
    EXPECT_FLOAT_EQ(player.paypal, before + (c.pays ? shown : 0));
  }
  EXPECT_EQ(DataManager::Instance().playerData.spaceShipPaypalAdViews, 1);
  EXPECT_EQ(DataManager::Instance().playerData.AdViewsPaypal, 1);
}

TEST_F(SpaceShip, ACashPanelFromABubbleLeavesTheWaitRunning) {
  const float wait = ship->wait();
  t.manager->OpenUI(UIName::UISpaceShipPaypal);
  t.Run(1);
  EXPECT_FALSE(t.manager->isCanSpaceShipMove);
  EXPECT_LT(ship->wait(), wait - 0.9f);
  t.Tap("UISpaceShipPaypal/BG/BtnClose");
  t.Run(0.5f);
  EXPECT_FALSE(t.manager->isCanSpaceShipMove);
  EXPECT_FALSE(ship->flying());
}

}  // namespace
