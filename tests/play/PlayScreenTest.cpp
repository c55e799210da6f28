// The play screen on a real scene: taps, matches, the props and the revive move the
// screen's tiles by the same rules as the bot, whatever the timing of the taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "data/BalanceLedger.h"
#include "data/DataManager.h"
#include "data/LevelManager.h"
#include "frame/EventManager.h"
#include "frame/EventName.h"
#include "frame/FrameBehaviours.h"
#include "frame/PanelTestScene.h"
#include "frame/UIName.h"
#include "panels/PanelsBehaviours.h"
#include "play/BoardGeometry.h"
#include "play/BoardRules.h"
#include "play/ItemCube.h"
#include "play/ItemPool.h"
#include "play/PlayBehaviours.h"
#include "play/PropPurchase.h"
#include "play/TrayRules.h"
#include "play/UIMain.h"
#include "rewards/RewardsBehaviours.h"

namespace {

std::string Kinds(const std::vector<ItemCube*>& tiles) {
  std::string text;
  for (const ItemCube* c : tiles) text += (text.empty() ? "" : " ") + std::to_string(c->ci.size);
  return text.empty() ? "-" : text;
}

// A level-1 screen (nine free tiles, nothing covered) whose tiles are given the kinds asked
// for, in board order; the props are unlocked by calling them directly.
class PlayScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    static const bool registered = [] {
      RegisterFrameBehaviours();
      RegisterPanelsBehaviours();
      RegisterRewardsBehaviours();
      RegisterPlayBehaviours();
      return true;
    }();
    (void)registered;
    PanelTestScene::FreshPlayer();
    PendingPropPurchase().reset();
  }

  // A fresh scene and player record, the screen opened and its board laid.
  UIMain& Open(const std::vector<int32_t>& kinds, int32_t level = 1) {
    t.reset();
    t = std::make_unique<PanelTestScene>();
    PanelTestScene::FreshPlayer();
    DataManager::Instance().playerData.level = level;
    t->manager->OpenUI(UIName::UIMain);
    t->Run(UIMain::LayingWait + 0.1f);
    main = t->manager->GetUIComponent<UIMain>(UIName::UIMain);
    if (!kinds.empty()) {
      EXPECT_EQ(main->BoardCubes().size(), kinds.size());
    }
    for (std::size_t i = 0; i < kinds.size() && i < main->BoardCubes().size(); ++i)
      main->BoardCubes()[i]->ci.size = kinds[i];
    return *main;
  }

  // Taps the last board tile of the kind, as a player's click dispatches it.
  void Tap(int32_t kind) {
    const auto& board = main->BoardCubes();
    for (auto it = board.rbegin(); it != board.rend(); ++it)
      if ((*it)->ci.size == kind) {
        EventManager::DispatchEvent(EventName::OnCubeItemClick, *it);
        return;
      }
    ADD_FAILURE() << "no board tile of kind " << kind;
  }
  void Settle() { t->Run(1.6f); }
  PlayerData& Player() { return DataManager::Instance().playerData; }

  std::unique_ptr<PanelTestScene> t;
  UIMain* main = nullptr;
};

// The layouts were made for one card area and one tile size: the screen's must be those, so
// that what covers a tile on screen is what its layout says covers it.
TEST_F(PlayScreen, TheCardAreaAndTilesHaveTheLayoutsGeometry) {
  Open({}, 7);
  EXPECT_EQ(main->cardArea->size(), (tt::Vec2{BoardGeometry::CardAreaWidth, BoardGeometry::CardAreaHeight}));
  EXPECT_EQ(main->cardArea->WorldPosition(),
            (tt::Vec2{BoardGeometry::CardAreaCentreX, BoardGeometry::CardAreaCentreY}));
  ASSERT_FALSE(main->BoardCubes().empty());
  for (const ItemCube* c : main->BoardCubes()) {
    EXPECT_EQ(c->element()->size(), (tt::Vec2{BoardGeometry::TileWidth, BoardGeometry::TileHeight}));
    EXPECT_EQ(c->element()->LocalPosition(), (tt::Vec2{c->slot.vc.x, c->slot.vc.y}));
  }
  EXPECT_EQ(main->TrayCapacity(), TrayCapacity);
}

// The pool fills for the largest shipped layout when the screen starts: no level start after
// that makes a tile, a largest board laid after a small one, or after another largest one
// whose tiles all came back (with room for 128 idle tiles only, 70 of them went and were
// made again at the next start).
TEST_F(PlayScreen, ThePoolHoldsTheLargestLayoutSoNoLevelStartMakesATile) {
  int32_t largest = 1, smallest = 1;
  std::size_t most = 0, least = SIZE_MAX;
  for (int32_t layout = 1; layout <= LayoutCount; ++layout)
    if (std::optional<LevelData> level = LoadPlayableLevel(layout)) {
      if (level->lstCD.size() > most) most = level->lstCD.size(), largest = layout;
      if (level->lstCD.size() < least) least = level->lstCD.size(), smallest = layout;
    }
  ASSERT_GT(most, 128u) << "the shipped layouts";
  Open({}, 1);
  ItemPool* pool = main->itemPool;
  EXPECT_EQ(pool->Capacity(), static_cast<int32_t>(most));
  EXPECT_EQ(pool->CreatedCount(), static_cast<int64_t>(most)) << "the pool fills once, at the screen's start";
  for (int32_t layout : {largest, smallest, largest, largest, smallest}) {
    SCOPED_TRACE(layout);
    Player().level = StoryLevelCount + 1;
    LevelManager::Instance().LevelId = layout;
    main->RestartGame();
    t->Run(UIMain::LayingWait + 0.1f);
    EXPECT_EQ(main->BoardCubes().size(), layout == largest ? most : least);
    EXPECT_EQ(pool->ItemCardPool().size() + main->BoardCubes().size(), most);
  }
  EXPECT_EQ(pool->CreatedCount(), static_cast<int64_t>(most)) << "a level start made a tile";
}

TEST_F(PlayScreen, TapsGoNextToTheirKindAndThreeOfAKindLeave) {
  struct Case {
    std::vector<int32_t> taps;
    std::string trayAtRest;
    std::size_t boardAtRest;
  } cases[] = {
      // {taps, tray at rest, board at rest}; an empty board passes the level
      {{1, 2}, "1 2", 7},          {{1, 2, 2, 1}, "1 1 2 2", 5},
      {{1, 1, 2, 1}, "2", 5},  // A A B, tap A: the three A leave, B slides back
      {{1, 2, 3, 3, 3}, "1 2", 4}, {{1, 1, 1, 2, 2, 2, 3, 3, 3}, "-", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.taps));
    Open({1, 1, 1, 2, 2, 2, 3, 3, 3});
    for (int32_t kind : c.taps) Tap(kind);  // all at once, before any move lands
    Settle();
    EXPECT_EQ(Kinds(main->TrayCubes()), c.trayAtRest);
    EXPECT_EQ(main->BoardCubes().size(), c.boardAtRest);
    EXPECT_FALSE(main->Busy());
    EXPECT_EQ(t->manager->GetUIActive(UIName::UILevelUpTip), c.boardAtRest == 0);
    EXPECT_FALSE(t->manager->GetUIActive(UIName::UILevelFailde));
  }
}

// Tray tiles slide to their new slots, never jump: next to a tile put in the middle they
// slide right, behind a match that has vanished they close up, and a tap meanwhile sends its
// tile to its own slot while the others slide on. The watched tile's place is recorded frame
// by frame from the tap until the screen rests.
TEST_F(PlayScreen, TrayTilesSlideToTheirSlotsRatherThanJump) {
  const float closeUpMidway = UIMain::MoveSeconds + UIMain::ShrinkSeconds + UIMain::MoveSeconds / 2;
  struct Case {
    const char* name;
    std::vector<int32_t> before;  // taps, landed before the watched tap
    int32_t tap;
    std::size_t watched;          // the watched tile's tray position before the tap
    float midway;                 // from the tap, the middle of the slide checked
    std::size_t from, to;         // the slots that slide goes between
    std::vector<int32_t> during;  // taps made then
    std::string trayAtRest;
  } cases[] = {
      {"inserted next to its kind", {1, 2, 2}, 1, 1, UIMain::MoveSeconds / 2, 1, 2, {}, "1 1 2 2"},
      {"closing up behind a match", {1, 1, 2}, 1, 2, closeUpMidway, 3, 0, {}, "2"},
      {"a tap during the close-up", {1, 1, 2}, 1, 2, closeUpMidway, 3, 0, {3}, "2 3"},
  };
  const float slotWidth = 140;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open({1, 1, 1, 2, 2, 2, 3, 3, 3});
    for (int32_t kind : c.before) Tap(kind);
    Settle();
    ASSERT_GT(main->TrayCubes().size(), c.watched);
    ASSERT_FLOAT_EQ(main->traySlots[1].x - main->traySlots[0].x, slotWidth);
    ItemCube* tile = main->TrayCubes()[c.watched];
    std::vector<float> xs{tile->element()->LocalPosition().x};
    ASSERT_FLOAT_EQ(xs[0], main->traySlots[c.watched].x);
    Tap(c.tap);
    const int midway = static_cast<int>(c.midway * 60 + 0.5f);
    const float fromX = main->traySlots[c.from].x, toX = main->traySlots[c.to].x;
    for (int f = 1; f <= 120; ++f) {
      t->Frame();
      xs.push_back(tile->element()->LocalPosition().x);
      if (f != midway) continue;
      const float x = xs.back();
      EXPECT_TRUE(std::min(fromX, toX) + slotWidth / 10 < x && x < std::max(fromX, toX) - slotWidth / 10)
          << "midway the tile is at " << x << ", not between slot " << c.from << " and slot " << c.to;
      for (int32_t kind : c.during) Tap(kind);
    }
    for (std::size_t f = 1; f < xs.size(); ++f)
      EXPECT_LT(std::abs(xs[f] - xs[f - 1]), slotWidth / 2) << "a jump at frame " << f;
    EXPECT_FALSE(main->Busy());
    EXPECT_EQ(Kinds(main->TrayCubes()), c.trayAtRest);
    for (std::size_t p = 0; p < main->TrayCubes().size(); ++p)
      EXPECT_EQ(main->TrayCubes()[p]->element()->LocalPosition(), main->traySlots[p]) << "tray position " << p;
  }
}

// At level 1 the guide's next hint waits until a match has vanished and the tray has closed
// up behind it, so the player sees the match, then the hint; it then points at the board's
// last tile, and the hints are counted as before, one a landed move.
TEST_F(PlayScreen, TheNextHintWaitsForTheMatchToVanishAndTheTrayToCloseUp) {
  struct Case {
    const char* name;
    std::vector<int32_t> before;
    float hiddenUntil;  // from the matching tap: the vanish, and the close-up if one is needed
  } cases[] = {
      {"the tray empties", {1, 1}, UIMain::MoveSeconds + UIMain::ShrinkSeconds},
      {"a tile closes up", {1, 1, 2}, UIMain::MoveSeconds + UIMain::ShrinkSeconds + UIMain::MoveSeconds},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open({1, 1, 1, 2, 2, 2, 3, 3, 3});
    EXPECT_TRUE(main->Guide().Shown());
    for (int32_t kind : c.before) Tap(kind);
    Settle();
    EXPECT_TRUE(main->Guide().Shown());
    const int32_t stepBefore = main->guideStep;
    Tap(1);
    EXPECT_FALSE(main->Guide().Shown());
    const int hiddenFrames = static_cast<int>(c.hiddenUntil * 60 + 0.5f);
    int shownAt = 0;
    for (int f = 1; f <= hiddenFrames + 30 && shownAt == 0; ++f) {
      t->Frame();
      if (main->Guide().Shown()) shownAt = f;
    }
    EXPECT_GE(shownAt, hiddenFrames - 1) << "the hint showed while the match was still on screen";
    EXPECT_LE(shownAt, hiddenFrames + 1) << "the hint came late";
    EXPECT_EQ(main->guideStep, stepBefore + 1);
    ASSERT_FALSE(main->BoardCubes().empty());
    EXPECT_EQ(main->Guide().Highlighted(), main->BoardCubes().back()->element());
    Settle();
    EXPECT_FALSE(main->Busy());
    EXPECT_EQ(main->guideStep, stepBefore + 1);
  }
}

// The tiles of a match leave the tray list at the tap while the last one still flies in:
// the screen is busy until they have shrunk away, and a restart meanwhile pools them
// rather than leaving them over the tray.
TEST_F(PlayScreen, AMatchInFlightKeepsTheScreenBusyAndARestartPoolsIt) {
  for (bool restart : {false, true}) {
    SCOPED_TRACE(restart ? "restarted during the flight" : "left to land");
    Open({1, 1, 1, 2, 2, 2, 3, 3, 3});
    Tap(1);
    Tap(1);
    Settle();
    Tap(1);
    t->Run(UIMain::MoveSeconds / 2);
    EXPECT_TRUE(main->Busy());
    if (restart) main->RestartGame();
    Settle();
    EXPECT_FALSE(main->Busy());
    EXPECT_EQ(main->BoardCubes().size(), restart ? 9u : 6u);
    EXPECT_EQ(Kinds(main->TrayCubes()), "-");
    for (std::size_t i = 0; i < main->trayGrid->childCount(); ++i) {
      const tt::Element* child = main->trayGrid->child(i);
      EXPECT_FALSE(child->Get<ItemCube>() && child->activeInHierarchy()) << "a tile is left in the tray grid";
    }
  }
}

TEST_F(PlayScreen, StaleRepeatedAndEarlyTapsChangeNothing) {
  t = std::make_unique<PanelTestScene>();
  t->manager->OpenUI(UIName::UIMain);
  t->Frame();
  main = t->manager->GetUIComponent<UIMain>(UIName::UIMain);
  ASSERT_FALSE(main->BoardCubes().empty());
  ItemCube* first = main->BoardCubes().back();
  EventManager::DispatchEvent(EventName::OnCubeItemClick, first);  // while the board is laid
  EXPECT_EQ(main->TrayCubes().size(), 0u);
  t->Run(UIMain::LayingWait);
  EventManager::DispatchEvent(EventName::OnCubeItemClick, first);
  EventManager::DispatchEvent(EventName::OnCubeItemClick, first);  // a double tap
  EXPECT_EQ(main->TrayCubes().size(), 1u);
  Settle();
  EventManager::DispatchEvent(EventName::OnCubeItemClick, first);  // now a tray tile
  EventManager::DispatchEvent(EventName::OnCubeItemClick, static_cast<ItemCube*>(nullptr));
  Settle();
  EXPECT_EQ(main->TrayCubes().size(), 1u);
  EXPECT_EQ(main->BoardCubes().size(), 8u);
}

// The tile's pointer hub hears the press first and still hands press and click to the
// tile's button: a free tile grows while held and goes to the tray when released.
TEST_F(PlayScreen, APressedFreeTileGrowsAndItsReleaseTakesIt) {
  Open({1, 1, 1, 2, 2, 2, 3, 3, 3});
  ItemCube* tile = main->BoardCubes().back();
  tt::Element* face = tile->BtnPositive->element();
  tt::Vec2 centre = face->WorldPosition();
  t->scene->PointerDown(centre);
  t->Run(0.3f);
  EXPECT_FLOAT_EQ(face->localScale.x, 1.2f);
  t->scene->PointerUp(centre);
  t->Frame();
  ASSERT_EQ(main->TrayCubes().size(), 1u);
  EXPECT_EQ(main->TrayCubes()[0], tile);
  Settle();
  EXPECT_FLOAT_EQ(face->localScale.x, 1.0f);
}

TEST_F(PlayScreen, AFullTrayFailsAndTheReviveSendsThreeBack) {
  Open({1, 2, 3, 4, 5, 6, 7, 8, 9});
  for (int32_t kind = 1; kind <= 7; ++kind) Tap(kind);
  Tap(8);  // the tray is full: refused
  Settle();
  EXPECT_EQ(Kinds(main->TrayCubes()), "1 2 3 4 5 6 7");
  EXPECT_TRUE(t->manager->GetUIActive(UIName::UILevelFailde));
  EventManager::DispatchEvent(EventName::LevelFaildRevive);
  Settle();
  EXPECT_EQ(Kinds(main->TrayCubes()), "1 2 3 4");
  ASSERT_EQ(main->BoardCubes().size(), 5u);
  for (const ItemCube* c : main->BoardCubes()) EXPECT_TRUE(c->Interactable());
}

TEST_F(PlayScreen, ReturnTakesTheRightmostTileBackAndCounts) {
  Open({1, 1, 1, 2, 2, 2, 3, 3, 3});
  const int32_t before = Player().returnNum;
  main->UseProp(PropId::Return);  // an empty tray: nothing, not even the count
  EXPECT_EQ(Player().returnNum, before);
  Tap(1);
  Tap(2);
  Tap(1);  // tray 1 1 2: the 2 goes back though a 1 was tapped last
  Settle();
  main->UseProp(PropId::Return);
  Settle();
  EXPECT_EQ(Kinds(main->TrayCubes()), "1 1");
  EXPECT_EQ(main->BoardCubes().size(), 7u);
  EXPECT_EQ(Player().returnNum, before - 1);
}

// A tile that comes back from the tray under a tile that came back before it stays
// covered: it shows its back and cannot be tapped until the tile over it leaves again.
TEST_F(PlayScreen, ATileReturnedUnderAnotherStaysCovered) {
  struct Case {
    const char* name;
    std::vector<int32_t> taps;  // kinds, each the last board tile of its kind
    bool revive;                // else Return twice
    std::string trayAtRest;
  } cases[] = {
      // tray 1 1 2: the 2 (over the second 1) goes back first, then that 1
      {"Return twice", {1, 2, 1}, false, "1"},
      // tray 3 4 5 6 1 1 2 fails; the revive sends back the 2, then the 1 under it, then the other 1
      {"revive", {3, 4, 5, 6, 1, 2, 1}, true, "3 4 5 6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Board order: the covered 1, the other 1, the 2 over the first, then six more kinds.
    Open({1, 1, 2, 3, 4, 5, 6, 7, 8});
    ItemCube* under = main->BoardCubes()[0];
    ItemCube* over = main->BoardCubes()[2];
    under->ci.cd.ids = {over->ci.cd.id};
    under->slot.ids = under->ci.cd.ids;
    under->SetBackActive(true);
    under->SetBtnInteractable(false);
    for (int32_t kind : c.taps) {
      Tap(kind);
      Settle();
    }
    if (c.revive) {
      ASSERT_TRUE(t->manager->GetUIActive(UIName::UILevelFailde));
      EventManager::DispatchEvent(EventName::LevelFaildRevive);
      Settle();
    } else {
      main->UseProp(PropId::Return);
      Settle();
      main->UseProp(PropId::Return);
      Settle();
    }
    EXPECT_EQ(Kinds(main->TrayCubes()), c.trayAtRest);
    const auto& board = main->BoardCubes();
    ASSERT_NE(std::find(board.begin(), board.end(), under), board.end());
    ASSERT_NE(std::find(board.begin(), board.end(), over), board.end());
    EXPECT_FALSE(under->Interactable());
    EXPECT_TRUE(under->ImgBack->element()->activeSelf());
    EXPECT_TRUE(over->Interactable());
    // The tile over it leaves: it is free again.
    EventManager::DispatchEvent(EventName::OnCubeItemClick, over);
    Settle();
    EXPECT_TRUE(under->Interactable());
    EXPECT_FALSE(under->ImgBack->element()->activeSelf());
  }
}

TEST_F(PlayScreen, PromptCompletesTheKindInTheTray) {
  struct Case {
    std::vector<int32_t> taps;
    std::string trayAtRest;
  } cases[] = {
      {{1, 1, 2}, "2"},  // one more 1, and the three 1 leave
      {{2, 1}, "1"},     // two more 2
      {{}, "-"},         // an empty tray: three of a drawn kind
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.taps));
    Open({1, 1, 1, 2, 2, 2, 3, 3, 3});
    for (int32_t kind : c.taps) Tap(kind);
    Settle();
    const int32_t before = Player().promptNum;
    main->UseProp(PropId::Prompt);
    Settle();
    EXPECT_EQ(Kinds(main->TrayCubes()), c.trayAtRest);
    EXPECT_EQ(Player().promptNum, before - 1);
  }
}

// A Prompt that cannot move its tiles (six tiles without a pair leave one free slot) or
// has nothing to draw from gives the prop back and changes nothing else; a bought one
// gives back its price instead.
TEST_F(PlayScreen, PromptThatCannotMoveGivesThePropBack) {
  struct Case {
    const char* name;
    std::vector<int32_t> kinds;
    std::vector<int32_t> taps;
    bool bought;
  } cases[] = {
      {"no room", {1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 5, 6}, false},
      {"no room, bought", {1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 5, 6}, true},
      {"nothing left", {1, 1, 1, 2, 2, 2, 3, 3, 3}, {1, 1, 1, 2, 2, 2, 3, 3, 3}, false},
      {"nothing left, bought", {1, 1, 1, 2, 2, 2, 3, 3, 3}, {1, 1, 1, 2, 2, 2, 3, 3, 3}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.kinds);
    for (int32_t kind : c.taps) Tap(kind);  // the last match may still be shrinking
    PlayerData& player = Player();
    if (c.bought) {
      // What the prop panel does when it sells one: the count goes up and the price is paid.
      player.promptNum += 1;
      player.coin = 0;
      PendingPropPurchase() = PropPurchase{.propId = PropId::Prompt, .coin = 200};
    }
    const int32_t countBefore = player.promptNum;
    const std::string trayBefore = Kinds(main->TrayCubes());
    const std::size_t boardBefore = main->BoardCubes().size();
    EventManager::DispatchEvent(EventName::UseProp, int{PropId::Prompt});
    EXPECT_EQ(Kinds(main->TrayCubes()), trayBefore);
    EXPECT_EQ(main->BoardCubes().size(), boardBefore);
    EXPECT_EQ(player.promptNum, c.bought ? countBefore - 1 : countBefore);
    EXPECT_EQ(player.coin, c.bought ? 200.0f : 0.0f);
    EXPECT_FALSE(PendingPropPurchase().has_value());
    EXPECT_TRUE(t->manager->GetUIActive(UIName::UITips));
  }
}

TEST_F(PlayScreen, RefreshPermutesTheBoardKindsOnly) {
  Open({1, 1, 1, 2, 2, 2, 3, 3, 3});
  Tap(3);
  Settle();
  const int32_t before = Player().refreshNum;
  main->UseProp(PropId::Refresh);
  Settle();
  std::vector<int32_t> kinds;
  for (const ItemCube* c : main->BoardCubes()) kinds.push_back(c->ci.size);
  std::sort(kinds.begin(), kinds.end());
  EXPECT_EQ(kinds, (std::vector<int32_t>{1, 1, 1, 2, 2, 2, 3, 3}));
  EXPECT_EQ(Kinds(main->TrayCubes()), "3");
  EXPECT_EQ(Player().refreshNum, before - 1);
}

// Taps on any tile (covered, in the tray, already gone), props and revives, at any moment
// of the animations: whenever the screen comes to rest no tile is lost or doubled, the
// tray holds no three of a kind, and the card area holds exactly the board's tiles.
TEST_F(PlayScreen, AStormOfTapsAndPropsKeepsTheRules) {
  Open({}, 7);
  std::vector<ItemCube*> everyTile = main->BoardCubes();
  const std::size_t total = everyTile.size();
  ASSERT_GT(total, 9u);
  std::size_t eliminated = 0;
  std::mt19937 rng(12345);
  auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
  for (int step = 0; step < 400 && !main->BoardCubes().empty(); ++step) {
    switch (pick(12)) {
      case 0: main->UseProp(static_cast<int32_t>(1 + pick(3))); break;
      case 1: EventManager::DispatchEvent(EventName::LevelFaildRevive); break;
      default: EventManager::DispatchEvent(EventName::OnCubeItemClick, everyTile[pick(everyTile.size())]); break;
    }
    t->Run(static_cast<float>(pick(40)) / 60.0f);
    if (main->Busy()) continue;
    SCOPED_TRACE(step);
    const auto& board = main->BoardCubes();
    const auto& tray = main->TrayCubes();
    std::set<const ItemCube*> seen(board.begin(), board.end());
    seen.insert(tray.begin(), tray.end());
    ASSERT_EQ(seen.size(), board.size() + tray.size());  // in one list at most
    ASSERT_LE(tray.size(), main->TrayCapacity());
    std::map<int32_t, int> kinds;
    for (const ItemCube* c : tray) ASSERT_LT(++kinds[c->ci.size], 3);
    ASSERT_EQ(main->cardArea->childCount(), board.size());
    ASSERT_EQ((total - board.size() - tray.size()) % 3, 0u);
    // A board tile is tappable exactly when nothing on the board covers it.
    for (const ItemCube* c : board) {
      const bool covered = IsCovered(c, board);
      ASSERT_EQ(c->Interactable(), !covered) << "slot " << c->ci.cd.id;
      ASSERT_EQ(c->ImgBack->element()->activeSelf(), covered) << "slot " << c->ci.cd.id;
    }
    eliminated = total - board.size() - tray.size();
  }
  EXPECT_GT(eliminated, 0u);
}

// The space ship's cash panel pays under the reason of what opened it: a reward bubble's
// ad (the event the HUD queues once the ad has paid) or the ship's press after a flight.
TEST_F(PlayScreen, TheShipsCashIsPaidAsTheBubblesAdOrTheFreeFlight) {
  struct Reasons : BalanceLedger {
    void Changed(BalanceReason reason, int32_t, const PlayerData&, const PlayerData&) override {
      seen.push_back(reason);
    }
    std::vector<BalanceReason> seen;
  } ledger;
  Open({});
  DataManager::Instance().balanceLedger = &ledger;
  auto claim = [&] {
    t->Run(0.5f);
    ASSERT_TRUE(t->manager->GetUIActive(UIName::UISpaceShipPaypal));
    t->root->Find("UISpaceShipPaypal/BG/BtnFree")->Get<tt::Button>()->Click();
    t->Run(0.5f);
    EXPECT_FALSE(t->manager->GetUIActive(UIName::UISpaceShipPaypal));
  };
  EventManager::MainThreadDispatchEvent(EventName::GetSpaceShipPaypalReward);
  claim();
  t->root->Find("UIMain/BtnSpaceShip")->Get<tt::Button>()->Click();
  claim();
  DataManager::Instance().balanceLedger = nullptr;
  EXPECT_EQ(ledger.seen,
            (std::vector<BalanceReason>{BalanceReason::SpaceShipCashBubbleAd, BalanceReason::SpaceShipCash}));
}

}  // namespace

// The ship crosses the play screen through the HUD's balance pills: where both lie it is
// the ship that is drawn and pressed, while a panel shown over the screen and the HUD
// covers it, and a HUD shown again over such a panel lifts nothing above that panel.
TEST_F(PlayScreen, TheShipFliesAboveTheHudsPillsAndBeneathPanelsOverThem) {
  Open({});
  // Over the whole canvas, as the game's panel manager is: the panels' dims cover it all.
  t->root->rect.anchorMin = {0, 0};
  t->root->rect.anchorMax = {1, 1};
  t->root->rect.sizeDelta = {0, 0};
  Player().isOrganic = false;
  t->manager->OpenUI(UIName::UIMainAllButton);
  tt::Element* ship = t->root->Find("UIMain/BtnSpaceShip");
  // The cash pill's cash-out button: the part of the pill that takes a press.
  tt::Element* pill = t->root->Find("UIMainAllButton/PaypalBg/BtnPaypal");
  ASSERT_TRUE(ship && pill && pill->activeInHierarchy());
  const tt::Vec2 where = pill->WorldPosition();
  ship->SetWorldPosition({where.x, ship->WorldPosition().y});  // on its way across
  ASSERT_NEAR(ship->WorldPosition().y, where.y, 40);
  auto hitUnder = [&](const char* panel) {
    const tt::Element* p = t->scene->root()->Find(std::string("UIManager/") + panel);
    for (const tt::Element* e = t->scene->HitTest(where); e; e = e->parent())
      if (e == p) return true;
    return false;
  };
  struct Step {
    const char* what;
    void (*act)(UIManager&);
    const char* hit;
  };
  const Step steps[] = {
      {"over the pills", [](UIManager&) {}, "UIMain/BtnSpaceShip"},
      {"the pause panel over both", [](UIManager& m) { m.OpenUI(UIName::UIPause); }, "UIPause"},
      {"the HUD shown again over the pause panel", [](UIManager& m) { m.OpenUI(UIName::UIMainAllButton); },
       "UIMainAllButton/PaypalBg/BtnPaypal"},
      {"the pause panel closed", [](UIManager& m) { m.CloseUI(UIName::UIPause, false); }, "UIMain/BtnSpaceShip"},
      {"the ship's cash panel", [](UIManager& m) { m.OpenUI(UIName::UISpaceShipPaypal); }, "UISpaceShipPaypal"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act(*t->manager);
    t->Run(0.5f);
    const tt::Element* hit = t->scene->HitTest(where);
    EXPECT_TRUE(hitUnder(s.hit)) << (hit ? hit->PathFrom(t->root) : "nothing");
  }
}
