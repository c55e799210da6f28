// The lucky wheel and its prize panels: a free spin uses the free spin and starts the
// countdown, an ad spin is paid only by the ad and a video that ends unpaid frees the
// wheel again, each prize is credited once, and an offer announcement credits nothing.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "frame/EventName.h"
#include "frame/PanelTestScene.h"
#include "platform/core/Random.h"
#include "platform/render/Renderer.h"
#include "rewards/TurntableData.h"
#include "rewards/UITurntable.h"
#include "rewards/UITurntableGift.h"
#include "sdk/AdGates.h"
#include "sdk/OnRewardListener.h"
#include "tests/sdk/FakeBridge.h"

namespace {

class Turntable : public testing::Test {
 protected:
  void SetUp() override {
    PanelTestScene::FreshPlayer();
    TurntableData::GetPropType = "Coin";
    TurntableData::GetPropCount = 0;
    TurntableData::prizeOwed = false;
    for (std::string_view name :
         {EventName::GetTruntableNowCD, EventName::OnTaskTipsChange, EventName::OnPlayerDataChange})
      EventManager::AddEvent(name, this, [this, name] { ++heard[std::string(name)]; });
    EventManager::AddEvent(EventName::OnTurntableTipsChange, this,
                           [this](bool on) { ++heard[on ? "badge on" : "badge off"]; });
    t.manager->OpenUI(UIName::UITurntable);
    t.Frame();
    wheel = dynamic_cast<UITurntable*>(t.manager->FindUI(UIName::UITurntable));
  }

  PlayerData& Player() { return DataManager::Instance().playerData; }
  bool Shown(std::string_view path) { return t.At(path) && t.At(path)->activeInHierarchy(); }
  int32_t Won(const PlayerData& p) {
    const std::string& type = TurntableData::GetPropType;
    if (type == "Coin") return static_cast<int32_t>(p.coin);
    if (type == "Return") return p.returnNum - 3;
    if (type == "Prompt") return p.promptNum - 3;
    return p.refreshNum - 3;
  }
  std::string PrizePanel() const {
    return TurntableData::GetPropType == "Coin" ? UIName::UITurntableGift : UIName::UITurntableProp;
  }

  sdktest::ScopedFakeBridge bridge;
  PanelTestScene t;
  std::map<std::string, int> heard;
  UITurntable* wheel = nullptr;
};

}  // namespace

// The wheel has no body: its parts pop in together, from the centre, to where the template
// puts them; shown again mid-pop they still come to rest there. Its "Lucky Wheel" ribbon
// stands aside while a prize panel shows its own ribbon at the same height.
TEST_F(Turntable, TheWheelPopsInAndItsRibbonGivesWayToThePrizes) {
  const char* parts[] = {"Title", "ImgInTheTurntable", "BtnStart", "BtnClose"};
  std::map<std::string, tt::Vec2> atRest;
  t.Run(1.0f);
  for (const char* part : parts) atRest[part] = t.At(std::string("UITurntable/") + part)->WorldPosition();
  for (float shownAgainAfter : {0.05f, 1.0f}) {
    SCOPED_TRACE(shownAgainAfter);
    t.manager->CloseUI(UIName::UITurntable, false);
    t.manager->OpenUI(UIName::UITurntable);
    t.Frame();
    EXPECT_LT(t.At("UITurntable/BtnStart")->localScale.x, 0.5f);
    t.Run(shownAgainAfter);
    t.manager->CloseUI(UIName::UITurntable, false);
    t.manager->OpenUI(UIName::UITurntable);
    t.Run(1.0f);
    for (const char* part : parts) {
      tt::Element* e = t.At(std::string("UITurntable/") + part);
      EXPECT_EQ(e->localScale.x, 1.0f) << part;
      EXPECT_NEAR(e->WorldPosition().x, atRest[part].x, 1e-3) << part;
      EXPECT_NEAR(e->WorldPosition().y, atRest[part].y, 1e-3) << part;
    }
  }
  EXPECT_TRUE(Shown("UITurntable/Title"));
  t.manager->OpenUI(UIName::UITurntableGift);
  t.Frame();
  EXPECT_FALSE(Shown("UITurntable/Title"));
  t.manager->CloseUI(UIName::UITurntableGift, false);
  t.Frame();
  EXPECT_TRUE(Shown("UITurntable/Title"));
}

TEST_F(Turntable, AFreeSpinUsesTheFreeSpinAndItsPrizeIsCreditedOnce) {
  // A damaged record holding seven free spins still gives one.
  for (int32_t freeSpins : {1, 7}) {
    SCOPED_TRACE(freeSpins);
    heard.clear();
    PanelTestScene::FreshPlayer();
    Player().truntableTimes = freeSpins;
    t.Tap("UITurntable/BtnStart");
    EXPECT_TRUE(wheel->isSpinning);
    EXPECT_EQ(Player().truntableTimes, 0);
    EXPECT_TRUE(Shown("UITurntable/BtnStart/ImgPlay"));
    EXPECT_EQ(heard["badge off"], 1);
    EXPECT_EQ(heard["GetTruntableNowCD"], 1);
    EXPECT_EQ(heard["OnTaskTipsChange"], 1);
    EXPECT_GE(wheel->spinAngle, 0);
    EXPECT_LT(wheel->spinAngle, 360);
    t.Tap("UITurntable/BtnStart");  // during the turn
    t.Run(2.9f);
    EXPECT_TRUE(wheel->isSpinning);
    EXPECT_EQ(heard["GetTruntableNowCD"], 1);
    t.Run(0.2f);
    EXPECT_FALSE(wheel->isSpinning);
    EXPECT_FLOAT_EQ(t.At("UITurntable/ImgInTheTurntable")->localRotation, -720 - wheel->spinAngle);
    const std::string panel = PrizePanel();
    ASSERT_TRUE(t.manager->GetUIActive(panel));
    t.Run(0.4f);
    // Closing the prize panel collects the prize too.
    t.Tap(panel + "/BG/BtnClose");
    t.Tap(panel + "/BG/BtnGet");
    t.Run(0.5f);
    EXPECT_FALSE(t.manager->GetUIActive(panel));
    const int32_t won = Won(Player());
    EXPECT_EQ(won, TurntableData::GetPropCount);
    EXPECT_GT(won, 0);
    // The panel opened again by name shows the last prize and pays nothing more.
    t.manager->OpenUI(panel);
    t.Run(0.4f);
    t.Tap(panel + "/BG/BtnGet");
    t.Run(0.5f);
    EXPECT_EQ(Won(Player()), won);
  }
}

TEST_F(Turntable, AnAdSpinRunsOnlyWhenTheAdPaysAndAnUnpaidAdFreesTheWheel) {
  // A damaged record below zero reads as no free spin.
  Player().truntableTimes = -3;
  bridge->rewardReady = true;
  t.Tap("UITurntable/BtnStart");
  EXPECT_EQ(Player().truntableTimes, 0);
  t.Run(0.5f);
  EXPECT_TRUE(wheel->isSpinning) << "while the video plays";
  // The player leaves the video early: the SDK lets go of the reward callback unpaid.
  bridge->calls.clear();
  t.Frame();
  EXPECT_FALSE(wheel->isSpinning);
  EXPECT_EQ(Player().turntableAdViews, 0);

  t.Tap("UITurntable/BtnStart");
  EXPECT_TRUE(wheel->isSpinning);
  auto listener = bridge->LastListener<QuorvaSDK::OnRewardListener>("ShowRewardVideoAd");
  ASSERT_TRUE(listener);
  listener->Invoke("onReward", {});
  t.Frame();
  listener.reset();
  bridge->calls.clear();
  t.Run(0.1f);
  EXPECT_TRUE(wheel->isSpinning) << "the paid spin turns";
  EXPECT_EQ(Player().turntableAdViews, 1);
  EXPECT_EQ(heard["badge off"], 1);
  EXPECT_EQ(heard["GetTruntableNowCD"], 1);
  t.Run(3.1f);
  EXPECT_FALSE(wheel->isSpinning);
  EXPECT_TRUE(t.manager->GetUIActive(PrizePanel()));
}

TEST_F(Turntable, WithNoAdReadyTheWheelIsFreeAtOnceAndALatePaymentStillSpins) {
  Player().truntableTimes = 0;
  bridge->rewardReady = false;
  t.Tap("UITurntable/BtnStart");
  EXPECT_FALSE(wheel->isSpinning);
  EXPECT_EQ(bridge->Methods().back(), "ShowRewardVideoAd");
  auto listener = bridge->LastListener<QuorvaSDK::OnRewardListener>("ShowRewardVideoAd");
  ASSERT_TRUE(listener);
  listener->Invoke("onReward", {});
  t.Run(0.1f);
  EXPECT_TRUE(wheel->isSpinning);
  EXPECT_EQ(bridge->Sent("ClickTurntable"), 1);
}

TEST_F(Turntable, AnAdThatPaysAfterTheWheelWasClosedSpinsOnceAndItsPrizeIsCreditedOnce) {
  Player().truntableTimes = 0;
  bridge->rewardReady = true;
  t.Tap("UITurntable/BtnStart");
  t.Tap("UITurntable/BtnClose");
  t.Frame();
  ASSERT_FALSE(t.manager->GetUIActive(UIName::UITurntable));
  auto listener = bridge->LastListener<QuorvaSDK::OnRewardListener>("ShowRewardVideoAd");
  ASSERT_TRUE(listener);
  listener->Invoke("onReward", {});
  t.Frame();
  EXPECT_EQ(bridge->Sent("ClickTurntable"), 1);
  listener.reset();
  bridge->calls.clear();
  t.Run(3.2f);
  EXPECT_EQ(Player().turntableAdViews, 1);
  EXPECT_FALSE(wheel->isSpinning);
  const std::string panel = PrizePanel();
  ASSERT_TRUE(t.manager->GetUIActive(panel));
  t.Run(0.4f);
  t.Tap(panel + "/BG/BtnGet");
  t.Run(0.5f);
  EXPECT_EQ(Won(Player()), TurntableData::GetPropCount);
  // Shown again, the wheel is free to spin and nothing more is owed.
  t.manager->OpenUI(UIName::UITurntable);
  t.Frame();
  EXPECT_FALSE(wheel->isSpinning);
  EXPECT_FALSE(TurntableData::prizeOwed);
}

TEST_F(Turntable, EachPrizeFliesOntoTheCounterThatReceivesIt) {
  // The reward fly-in's anchors stand on the HUD's coin counter and the play screen's props.
  struct Case {
    const char* type;
    const char* panel;
    const char* counter;
  };
  const Case cases[] = {{"Coin", "UITurntableGift", "trsCoinPoint"},
                        {"Return", "UITurntableProp", "trsReturnPoint"},
                        {"Prompt", "UITurntableProp", "trsPromptPoint"},
                        {"Refresh", "UITurntableProp", "trsRefreshPoint"}};
  t.manager->OpenUI(UIName::UIRewardAnimation);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    TurntableData::GetPropType = c.type;
    TurntableData::GetPropCount = 2;
    TurntableData::prizeOwed = true;
    t.manager->OpenUI(c.panel);
    t.Run(0.4f);
    t.Tap(std::string(c.panel) + "/BG/BtnGet");
    t.Run(0.5f);
    const tt::Vec2 landed = t.At(std::string(c.panel) + "/ImgDynamic")->WorldPosition();
    const tt::Vec2 counter = t.At(std::string("UIRewardAnimation/") + c.counter)->WorldPosition();
    EXPECT_NEAR(landed.x, counter.x, 0.5f);
    EXPECT_NEAR(landed.y, counter.y, 0.5f);
  }
}

TEST_F(Turntable, AnOfferAnnouncementShowsTheAmountAndCreditsNothing) {
  struct Case {
    const char* button;
    bool prizeWaiting;  // a wheel prize not yet collected: credited when the offer takes the panel over
  };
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
    EXPECT_EQ(t.At("UITurntableGift/BG/BgCoin/txtCoin")->Get<tt::Text>()->text(), "1200");
    EXPECT_EQ(t.At("UITurntableGift/BG/txtTip")->Get<tt::Text>()->text(), "Please claim  you reward offers");
    EXPECT_TRUE(Shown("UITurntableGift/BG/txtTip"));
    t.Tap(std::string("UITurntableGift/") + button);
    t.Run(0.5f);
    EXPECT_FALSE(t.manager->GetUIActive(UIName::UITurntableGift));
    EXPECT_EQ(Player().coin, c.prizeWaiting ? 580 : 500);
  }
}

// A coin prize that lands while the coin prize panel is shown already (an offer
// announcement over the turning wheel, the prize before still standing or flying to its
// counter) is shown with its own amount before it is paid, and paid once; what the panel
// showed before is paid once too (an announcement pays nothing).
TEST_F(Turntable, ACoinPrizeLandingOnAShownPrizePanelShowsAndPaysItsOwnAmount) {
  // A seed whose next spin wins coins.
  auto seedForCoins = [] {
    for (uint64_t seed = 1;; ++seed) {
      tt::Random::SeedGlobal(seed);
      auto range = [](int lo, int hi) { return tt::Random::Global().Range(lo, hi); };
      const int angle = turntable::DrawSpinAngle(range);
      if (turntable::PrizeFor(angle, range).type == "Coin") return seed;
    }
  };
  enum class Before { Announcement, PrizeStanding, PrizeFlying };
  struct Case {
    const char* name;
    Before before;
    int32_t paidBefore;  // coins the panel's earlier content pays
  };
  const Case cases[] = {{"offer announcement", Before::Announcement, 0},
                        {"prize standing", Before::PrizeStanding, 80},
                        {"prize flying", Before::PrizeFlying, 80}};
  auto coinText = [this] { return t.At("UITurntableGift/BG/BgCoin/txtCoin")->Get<tt::Text>()->text(); };
  // Each case runs to its end or its first failed assertion.
  auto run = [&](const Case& c) {
    PanelTestScene::FreshPlayer();
    Player().truntableTimes = 1;
    TurntableData::GetPropType = "Coin";
    TurntableData::GetPropCount = 80;
    TurntableData::prizeOwed = c.before != Before::Announcement;
    tt::Random::SeedGlobal(seedForCoins());
    t.Tap("UITurntable/BtnStart");
    t.Run(1.0f);
    auto* gift = t.manager->GetUIComponent<UITurntableGift>(UIName::UITurntableGift);
    if (c.before == Before::Announcement) gift->OnReceiveOffersReward(1200);
    t.Run(1.85f);
    if (c.before == Before::PrizeFlying) t.Tap("UITurntableGift/BG/BtnGet");
    t.Run(0.3f);
    ASSERT_FALSE(wheel->isSpinning) << "the prize has landed";
    ASSERT_EQ(TurntableData::GetPropType, "Coin");
    const int32_t won = TurntableData::GetPropCount;
    EXPECT_EQ(Player().coin, c.paidBefore) << "what the panel showed before is paid, the new prize not yet";
    ASSERT_TRUE(t.manager->GetUIActive(UIName::UITurntableGift));
    if (c.before == Before::Announcement) {
      EXPECT_EQ(coinText(), "1200") << "the announcement stays until its button is pressed";
      t.Tap("UITurntableGift/BG/BtnGet");
      t.Run(0.4f);
      EXPECT_EQ(Player().coin, 0);
    }
    t.Run(0.4f);
    ASSERT_TRUE(t.manager->GetUIActive(UIName::UITurntableGift));
    EXPECT_EQ(coinText(), std::to_string(won));
    EXPECT_FALSE(Shown("UITurntableGift/BG/txtTip") &&
                 t.At("UITurntableGift/BG/txtTip")->Get<tt::Text>()->text() == "Please claim  you reward offers");
    t.Tap("UITurntableGift/BG/BtnGet");
    t.Run(0.5f);
    EXPECT_FALSE(t.manager->GetUIActive(UIName::UITurntableGift));
    EXPECT_EQ(Player().coin, c.paidBefore + won);
    EXPECT_FALSE(TurntableData::prizeOwed);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    run(c);
  }
}

TEST_F(Turntable, APrizeStillWaitingWhenTheNextSpinLandsIsCreditedFirst) {
  TurntableData::GetPropType = "Refresh";
  TurntableData::GetPropCount = 2;
  TurntableData::prizeOwed = true;
  t.Tap("UITurntable/BtnStart");
  t.Run(3.1f);
  EXPECT_EQ(Player().refreshNum, 5);
  EXPECT_TRUE(TurntableData::prizeOwed) << "the new prize waits on its panel";
}

TEST_F(Turntable, AnAdSpinPlaysTheButtonSoundAfterTheWheelsSound) {
  struct Case {
    int32_t freeSpins;
    std::vector<std::string> heardBeforeTheButtonSound;  // what the effects channel held each time the gate played it
    const char* lastSound;
  };
  const Case cases[] = {
      {1, {}, "RotarySound"},  // a free spin plays the wheel's sound alone
      {0, {"RotarySound"}, "UniversalButtonSound"},
  };
  tt::AudioChannel& effects = *t.controller->OtherAudioSource;
  auto playing = [&effects] { return effects.clip() ? effects.clip()->path().stem().string() : std::string("(none)"); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.freeSpins);
    std::vector<std::string> before;
    AdGateServices services = AdGateServices::Game();
    services.playButtonSound = [&before, &playing, game = services.playButtonSound] {
      before.push_back(playing());
      game();
    };
    AdGates::Use(services);
    Player().truntableTimes = c.freeSpins;
    bridge->rewardReady = true;
    effects.SetClip(nullptr);
    t.Tap("UITurntable/BtnStart");
    AdGates::Use(AdGateServices::Game());
    EXPECT_EQ(before, c.heardBeforeTheButtonSound);
    EXPECT_EQ(playing(), c.lastSound);
    // The ad spin's video ends unpaid and lets the wheel go; the free spin turns to its end.
    bridge->calls.clear();
    t.Run(3.2f);
    ASSERT_FALSE(wheel->isSpinning);
  }
}

// What the player sees under the pointer is what the wheel pays: the face is drawn turned
// as a spin landing in the middle of each sector leaves it, and the colour band just inside
// the rim is read on both sides of the pointer, clear of the sector's icon and spokes.
TEST_F(Turntable, TheSectorUnderThePointerIsThePrizePaid) {
  // The face's sector colours: coin sectors gold or coral, Return blue, Prompt violet,
  // the small Refresh green and the big one pink.
  struct Colour {
    uint8_t r, g, b;
    const char* type;
    int32_t most;  // the sector's largest count, which tells the two Refresh sectors apart
  };
  const Colour colours[] = {{0xFF, 0xB8, 0x3D, "Coin", 0},   {0xFF, 0x7A, 0x59, "Coin", 0},
                            {0x5B, 0xC0, 0xF8, "Return", 3}, {0x7E, 0xD9, 0x57, "Refresh", 3},
                            {0xB0, 0x85, 0xF5, "Prompt", 3}, {0xFF, 0x5C, 0x8A, "Refresh", 5}};
  t.Run(1.0f);  // the wheel has popped in
  tt::Element* face = t.At("UITurntable/ImgInTheTurntable");
  tt::Element* pointer = t.At("UITurntable/Pointer");
  // The pointer stands on the wheel's vertical axis, above its centre.
  EXPECT_FLOAT_EQ(pointer->WorldPosition().x, face->WorldPosition().x);
  EXPECT_GT(pointer->WorldPosition().y, face->WorldPosition().y + face->size().y / 2 - pointer->size().y);

  std::unique_ptr<tt::Renderer> renderer = tt::Renderer::CreateHeadless(1080, 1920);
  ASSERT_TRUE(renderer);
  // The coloured sectors end at 316 of the picture's 360-pixel radius (the rim lies
  // outside); the band read is at 96 % of that.
  const float radius = face->size().x / 2 * (316.0f / 360.0f) * 0.965f;
  const tt::Vec2 centre = face->WorldPosition();
  auto highest = [](int, int hiExclusive) { return hiExclusive - 1; };
  for (int angle = 22; angle < 360; angle += turntable::sectorDegrees) {
    SCOPED_TRACE(angle);
    const turntable::Prize prize = turntable::PrizeFor(angle, highest);
    face->localRotation = -720.0f - static_cast<float>(angle);
    renderer->BeginFrame();
    t.scene->Draw(*renderer);
    // 14 degrees either way stays within the sector, between its icon and its spokes.
    for (float side : {-14.0f, 14.0f}) {
      const float a = side * 3.14159265f / 180;
      const tt::Vec2 screen =
          renderer->CanvasToScreen({centre.x + radius * std::sin(a), centre.y + radius * std::cos(a)});
      SDL_Rect at{static_cast<int>(screen.x), static_cast<int>(screen.y), 1, 1};
      uint8_t px[4] = {};
      ASSERT_EQ(SDL_RenderReadPixels(renderer->sdl(), &at, SDL_PIXELFORMAT_RGBA32, px, 4), 0) << SDL_GetError();
      const Colour* seen = nullptr;
      for (const Colour& c : colours)
        if (std::abs(px[0] - c.r) < 12 && std::abs(px[1] - c.g) < 12 && std::abs(px[2] - c.b) < 12) seen = &c;
      ASSERT_NE(seen, nullptr) << "no sector colour at the pointer: " << int(px[0]) << "," << int(px[1]) << ","
                               << int(px[2]);
      EXPECT_EQ(seen->type, prize.type);
      if (seen->most != 0) {
        EXPECT_EQ(seen->most, prize.count);
      }
    }
  }
}
