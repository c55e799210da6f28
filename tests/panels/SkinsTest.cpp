// The skin shop and the try-out offer on a real scene: skins unlock by level as the shop
// shows them, are bought for more coins than their price and then chosen for free; the
// try-out grants the skin it offered when the video pays, once, and lasts two levels.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "frame/EventName.h"
#include "frame/PanelTestScene.h"
#include "frame/UIName.h"
#include "panels/ItemSkin.h"
#include "panels/UISkin.h"
#include "panels/UITryOutSkin.h"
#include "platform/audio/AudioChannel.h"
#include "platform/res/ResourceRoot.h"
#include "play/ItemCube.h"
#include "play/UIMain.h"
#include "sdk/OnRewardListener.h"
#include "tests/sdk/FakeBridge.h"
#include "tests/support/LogCapture.h"

namespace {

// Each test puts the shared player record and skin list into a known state, opens real panels by
// name in a fresh scene, presses buttons by their element path and reads back sprites, texts,
// states and dispatched events. Player and list belong to the DataManager singleton, so they
// outlive a scene, while panels do not. The usual order is therefore a fresh scene, then states,
// level and coins, then the opening, because the shop unlocks skins as it is shown. Ads go to a
// fake bridge that records the calls, and a test pays one by invoking the recorded listener
// itself.
constexpr const char* Grid = "UISkin/BG/Scroll View/Viewport/trsSkinGrid/ItemSkin";

class Skins : public testing::Test {
 protected:
  // The list is loaded again before the scene is made, because the singleton may still hold states
  // from another test.
  void SetUp() override {
    PanelTestScene::FreshPlayer();
    Data().GetAllSkinInfo();
    Fresh();
  }
  // The scene goes first, so no panel is alive while the list and the player under it are put
  // back.
  void TearDown() override {
    t.reset();
    Data().GetAllSkinInfo();
    PanelTestScene::FreshPlayer();
  }

  // A new scene: the panels are made again, as on the game's next start.
  void Fresh() {
    // The old scene is destroyed before the new one is constructed; assigning over it would have
    // both alive for a moment.
    t.reset();
    t = std::make_unique<PanelTestScene>();
    // The handlers are added anew for each scene. Fresh does not empty heard, so a test that
    // compares the exact list clears it just before the action it checks.
    for (std::string_view name : {EventName::OnPlayerDataChange, EventName::ChangeSkin})
      EventManager::AddEvent(name, this, [this, name = std::string(name)] { heard.push_back(name); });
  }

  static DataManager& Data() { return DataManager::Instance(); }
  static PlayerData& Player() { return Data().playerData; }
  // States as these tests use them: 0 locked, 1 locked but next to unlock, 2 for sale, 3 owned, 4
  // in use. The vector must not be longer than the skin list, since it indexes the list directly.
  // Only the list changes: skinID has to be set separately, and no event is sent.
  static void SetStates(const std::vector<int32_t>& states) {
    for (size_t i = 0; i < states.size(); ++i) Data().allSkinInfo[i].state = states[i];
  }
  static std::vector<int32_t> States() {
    std::vector<int32_t> states;
    for (const SkinInfo& skin : Data().allSkinInfo) states.push_back(skin.state);
    return states;
  }

  // A missing element is reported with its path, but the null is still returned, so the helpers
  // that dereference the result need a path that exists.
  tt::Element* At(std::string_view path) {
    tt::Element* e = t->root->Find(path);
    EXPECT_TRUE(e) << path;
    return e;
  }
  bool Shown(std::string_view path) { return At(path)->activeInHierarchy(); }
  std::string TextOf(std::string_view path) { return At(path)->Get<tt::Text>()->text(); }
  std::string SpriteOf(std::string_view path) { return At(path)->Get<tt::Image>()->sprite(); }
  void Tap(std::string_view path) { At(path)->Get<tt::Button>()->Click(); }
  // Builds the path of tile i, counted from 0 like the list: Tile(2, "imgMask") ends in
  // "trsSkinGrid/ItemSkin2/imgMask". Without a part it names the tile itself, which carries the
  // button and the card picture.
  std::string Tile(size_t i, std::string_view part = "") {
    std::string path = Grid + std::to_string(i);
    if (!part.empty()) path += "/" + std::string(part);
    return path;
  }

  void OpenShop() {
    t->manager->OpenUI(UIName::UISkin);
    t->Run(0.4f);
  }
  // The tip a press showed, or "" when none did.
  std::string PressForTip(std::string_view path) {
    // The tip panel can still be showing an earlier tip, so its text is emptied before the press;
    // whatever is there afterwards came from this press. Before the first tip the element may not
    // exist yet, hence the check.
    if (tt::Element* tip = t->root->Find("UITips/tipBg/txtTips")) tip->Get<tt::Text>()->SetText("");
    Tap(path);
    tt::Element* tip = t->root->Find("UITips/tipBg/txtTips");
    return tip && t->manager->GetUIActive(UIName::UITips) ? tip->Get<tt::Text>()->text() : "";
  }

  // Pays the most recent video request. The bridge keeps the listener with the recorded call, so
  // calling this twice reports the same video twice. The assertion leaves only this helper, not
  // the test that called it.
  void PayLastAd() {
    auto listener = bridge->LastListener<QuorvaSDK::OnRewardListener>("ShowRewardVideoAd");
    ASSERT_TRUE(listener);
    listener->Invoke("onReward", {});
  }

  // Declared before the scene, so it is in place before any scene is built and is destroyed after
  // it.
  sdktest::ScopedFakeBridge bridge;
  std::unique_ptr<PanelTestScene> t;
  // Event names in the order they were dispatched, which lets a test check order as well as
  // number.
  std::vector<std::string> heard;
};

// A skin of the list without its pictures would show an empty card, offer an empty
// try-out or lay blank tiles.
TEST_F(Skins, EverySkinOfTheListHasItsCardTryOutPictureBackgroundAndTiles) {
  const auto root = tt::res::Root();
  auto exists = [&root](const std::string& sprite) {
    return std::filesystem::is_regular_file(root / (sprite + ".png"));
  };
  // A fixed count, because an empty list would let the loop below pass without checking anything.
  ASSERT_EQ(Data().allSkinInfo.size(), 7u);
  for (const SkinInfo& skin : Data().allSkinInfo) {
    SCOPED_TRACE(skin.id);
    // Card and try-out pictures are numbered from 1 while skin folders are numbered from 0: skin 0
    // uses "Image/SkinItems/1" and "Image/TryOutSkin/1" but "Image/Skins/0/bg".
    EXPECT_TRUE(exists("Image/SkinItems/" + std::to_string(skin.id + 1)));
    EXPECT_TRUE(exists("Image/TryOutSkin/" + std::to_string(skin.id + 1)));
    EXPECT_TRUE(exists("Image/Skins/" + std::to_string(skin.id) + "/bg"));
    for (int32_t kind = 1; kind <= Data().AllTypeCount; ++kind)
      EXPECT_TRUE(exists(ItemCube::FacePath(skin.id, kind))) << kind;
  }
}

TEST_F(Skins, OneShowingUnlocksEverySkinTheLevelReachedAndMarksTheNext) {
  struct Case {
    int32_t level;
    std::vector<int32_t> states;
    std::vector<int32_t> before = {};  // the default list when empty
  };
  const Case cases[] = {
      {29, {4, 1, 0, 0, 0, 0, 0}},
      {30, {4, 2, 1, 0, 0, 0, 0}},   // skin 1 (level 30) for sale, skin 2 next
      {120, {4, 2, 2, 1, 0, 0, 0}},  // first opening at 120: skins 1 and 2 at once, 3 next
      {300, {4, 2, 2, 2, 2, 2, 2}},  // the last skin has no next one
      // A damaged list with skin 2 owned behind a locked skin 1: unlocking 1 keeps 2 owned.
      {30, {4, 2, 3, 0, 0, 0, 0}, {4, 1, 3, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Data().GetAllSkinInfo();
    if (!c.before.empty()) SetStates(c.before);
    // The panels must be new in each round, so that the opening below is the shop's first showing
    // with this list.
    Fresh();
    Player().level = c.level;
    OpenShop();
    EXPECT_EQ(States(), c.states);
    // Asserted before the loop, which looks up one tile for each expected state.
    ASSERT_EQ(t->manager->GetUIComponent<UISkin>(UIName::UISkin)->tileCount(), c.states.size());
    for (size_t i = 0; i < c.states.size(); ++i) {
      SCOPED_TRACE(i);
      const int32_t state = c.states[i];
      const SkinInfo& skin = Data().allSkinInfo[i];
      EXPECT_EQ(SpriteOf(Tile(i)), "Image/SkinItems/" + std::to_string(i + 1));
      EXPECT_EQ(Shown(Tile(i, "imgBgCoin")), state == 2);
      EXPECT_EQ(Shown(Tile(i, "imgCheck")), state == 4);
      // The mask covers both locked states, and the "next" mark below tells state 1 apart from
      // state 0.
      EXPECT_EQ(Shown(Tile(i, "imgMask")), state == 0 || state == 1);
      EXPECT_EQ(Shown(Tile(i, "imgIsNext")), state == 1);
      // Only the skin in use cannot be pressed. Locked tiles stay interactable, because pressing
      // one has to bring up the tip.
      EXPECT_EQ(At(Tile(i))->Get<tt::Button>()->interactable, state != 4);
      EXPECT_EQ(TextOf(Tile(i, "imgBgCoin/txtCoin")), std::to_string(skin.coin));
      EXPECT_EQ(TextOf(Tile(i, "imgMask/txtLevel")), "LEVEL:" + std::to_string(skin.level));
    }
  }
  // The tiles are made once; a later showing refreshes them for the level reached since.
  Data().GetAllSkinInfo();
  Fresh();
  Player().level = 30;
  OpenShop();
  Tap("UISkin/BG/btnClose");
  t->Run(0.4f);
  EXPECT_FALSE(t->manager->GetUIActive(UIName::UISkin));
  Player().level = 100;
  OpenShop();
  // At level 100 skin 2 has also come up for sale and the "next" mark has moved on to skin 3,
  // although this shop was built at level 30.
  EXPECT_EQ(States(), (std::vector<int32_t>{4, 2, 2, 1, 0, 0, 0}));
  EXPECT_TRUE(Shown(Tile(2, "imgBgCoin")));
  // Seven tiles at three to a row make three rows, so the expected height is 26 + 900 + 68 + 26 =
  // 1020.
  tt::Element* grid = At("UISkin/BG/Scroll View/Viewport/trsSkinGrid");
  // The row template stays in the grid as a child. A count of eight after the second showing also
  // proves that no tiles were added again.
  EXPECT_EQ(grid->childCount(), 8u) << "seven tiles and the template";
  // The grid is as tall as its three rows, so the scroll view scrolls exactly as far.
  EXPECT_FLOAT_EQ(grid->size().y, 26 + 3 * 300 + 2 * 34 + 26);
}

// Every state shows: a locked tile is greyed (its press still tips why), an owned one says
// so, and a price the coins do not pass is greyed, at the same comparison the purchase makes.
TEST_F(Skins, EachStateOfATileShowsAndWhatCannotSucceedIsGreyed) {
  struct Case {
    float coin;
    bool priceGreyed;  // skin 1 costs more than the balance, or exactly the balance
  };
  // Skin 1 costs 10000, so the rounds use 0, 10000 and 10001 coins. A balance equal to the price
  // still greys it, as the purchase needs strictly more.
  for (const Case& c : {Case{0, true}, Case{static_cast<float>(Data().allSkinInfo[1].coin), true},
                        Case{static_cast<float>(Data().allSkinInfo[1].coin) + 1, false}}) {
    SCOPED_TRACE(c.coin);
    Data().GetAllSkinInfo();
    // One tile for each of the five states. At level 30 skin 1 is already for sale and skin 2
    // already next, so the showing leaves this list as it is.
    SetStates({3, 2, 1, 0, 4, 0, 0});
    Fresh();
    Player().level = 30;
    Player().coin = c.coin;
    OpenShop();
    EXPECT_TRUE(Shown(Tile(0, "imgOwned")));
    EXPECT_FALSE(At(Tile(0))->disabledLook);
    EXPECT_EQ(At(Tile(1, "imgBgCoin"))->disabledLook, c.priceGreyed);
    EXPECT_FALSE(Shown(Tile(1, "imgOwned")));
    EXPECT_TRUE(At(Tile(2))->disabledLook) << "locked, next";
    EXPECT_TRUE(At(Tile(3))->disabledLook) << "locked";
    EXPECT_EQ(PressForTip(Tile(3)), "It's not unlocked yet");
    EXPECT_FALSE(At(Tile(4))->disabledLook) << "in use";
    EXPECT_FALSE(Shown(Tile(4, "imgOwned")));
  }
  // Coins that arrive while the shop is open light the price up.
  Player().coin = static_cast<float>(Data().allSkinInfo[1].coin) * 2;
  // The coin field was written directly, so the event that tells the open shop about it has to be
  // sent by hand.
  EventManager::DispatchEvent(EventName::OnPlayerDataChange);
  EXPECT_FALSE(At(Tile(1, "imgBgCoin"))->disabledLook);
}

// Each row gives the list and coins before one press and everything expected after it. In "one
// coin more", 10001 - 10000 leaves 1 coin, skin 1 goes from 2 to 4 and skin 0 drops from 4 to 3,
// so exactly one skin stays in use. Rows that refuse the press must leave coins, states, skinID
// and events untouched.
TEST_F(Skins, APressActsOnTheSkinsStateAtThePress) {
  struct Case {
    const char* what;
    float coin;
    std::vector<int32_t> before;
    size_t pressed;
    std::string tip;
    float coinAfter;
    std::vector<int32_t> after;
    int32_t skinID;
    std::vector<std::string> events;
  };
  // The order counts: a purchase first announces the coins, then the skin. Choosing an owned skin
  // sends only the second.
  const std::vector<std::string> bought{"OnPlayerDataChange", "ChangeSkin"};
  const Case cases[] = {
      {"exactly the price", 10000, {4, 2, 1, 0, 0, 0, 0}, 1, "insufficient coins", 10000, {4, 2, 1, 0, 0, 0, 0}, 0, {}},
      {"one coin more", 10001, {4, 2, 1, 0, 0, 0, 0}, 1, "", 1, {3, 4, 1, 0, 0, 0, 0}, 1, bought},
      {"locked", 50000, {4, 2, 0, 0, 0, 0, 0}, 3, "It's not unlocked yet", 50000, {4, 2, 0, 0, 0, 0, 0}, 0, {}},
      {"next to unlock", 50000, {4, 2, 1, 0, 0, 0, 0}, 2, "It's not unlocked yet", 50000, {4, 2, 1, 0, 0, 0, 0}, 0, {}},
      {"owned, at no cost", 5, {3, 4, 3, 0, 0, 0, 0}, 2, "", 5, {3, 3, 4, 0, 0, 0, 0}, 2, {"ChangeSkin"}},
      {"in use", 50000, {4, 2, 1, 0, 0, 0, 0}, 0, "", 50000, {4, 2, 1, 0, 0, 0, 0}, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    Player().level = 30;
    Player().coin = c.coin;
    // Keeps the record in step with the list. In these rows the skin in use is 0 or 1; a row that
    // starts with another one in use would need this line changed.
    Player().skinID = c.before[0] == 4 ? 0 : 1;
    SetStates(c.before);
    OpenShop();
    // In the "locked" row skin 2 stays at 0 although no skin is marked next: a showing that
    // unlocks nothing does not set the mark either.
    ASSERT_EQ(States(), c.before) << "the shop's showing changes nothing here";
    // Drops whatever the opening dispatched, so that the list holds only what the press causes.
    heard.clear();
    EXPECT_EQ(PressForTip(Tile(c.pressed)), c.tip);
    EXPECT_EQ(Player().coin, c.coinAfter);
    EXPECT_EQ(TextOf("UISkin/BG/Balance/txtBalance"), std::to_string(static_cast<int>(c.coinAfter)));
    EXPECT_EQ(States(), c.after);
    EXPECT_EQ(Player().skinID, c.skinID);
    EXPECT_EQ(heard, c.events);
    // The tiles show the new states at once; the one in use cannot be pressed.
    for (size_t i = 0; i < c.after.size(); ++i) {
      EXPECT_EQ(Shown(Tile(i, "imgCheck")), c.after[i] == 4) << i;
      EXPECT_EQ(At(Tile(i))->Get<tt::Button>()->interactable, c.after[i] != 4) << i;
    }
  }
}

// The first press takes 25000 to 15000 and puts the skin in use; the second must find state 4 and
// do nothing. A purchase decided from the state at drawing time would charge twice and leave 5000.
TEST_F(Skins, TwoPressesOfATileForSaleInOneFrameBuyItOnce) {
  Player().level = 30;
  Player().coin = 25000;
  OpenShop();
  ItemSkin& tile = t->manager->GetUIComponent<UISkin>(UIName::UISkin)->tile(1);
  tile.element()->Get<tt::Button>()->onClick.Invoke();
  tile.element()->Get<tt::Button>()->onClick.Invoke();  // past the button's own lock
  EXPECT_EQ(Player().coin, 15000);
  EXPECT_EQ(States(), (std::vector<int32_t>{3, 4, 1, 0, 0, 0, 0}));
}

TEST_F(Skins, ChoosingASkinEndsATryOutAndBothScreensDrawIt) {
  Player().level = 1;
  Player().coin = 40;
  SetStates({4, 2, 2, 3, 0, 0, 0});
  Player().isTryOutSkin = true;
  Player().tryOutSkinId = 5;
  t->manager->OpenUI(UIName::UILogin);
  t->manager->OpenUI(UIName::UIMain);
  // Runs past the laying of the board, so there are cubes whose faces can be compared below.
  t->Run(UIMain::LayingWait + 0.1f);
  auto* main = t->manager->GetUIComponent<UIMain>(UIName::UIMain);
  EXPECT_EQ(SpriteOf("UILogin/BG"), "Image/Skins/5/bg");
  EXPECT_EQ(SpriteOf("UIMain/BG"), "Image/Skins/5/bg");
  OpenShop();
  // Skin 3 is owned, so 40 coins are enough and stay untouched. No frame runs between this press
  // and the checks, so both screens must redraw within the press itself.
  Tap(Tile(3));
  EXPECT_FALSE(Player().isTryOutSkin);
  EXPECT_EQ(Player().skinID, 3);
  EXPECT_EQ(Player().coin, 40);
  EXPECT_EQ(States(), (std::vector<int32_t>{3, 2, 2, 4, 0, 0, 0}));
  EXPECT_EQ(SpriteOf("UILogin/BG"), "Image/Skins/3/bg");
  EXPECT_EQ(SpriteOf("UIMain/BG"), "Image/Skins/3/bg");
  // With no cubes the loop below would compare nothing and still pass.
  ASSERT_FALSE(main->BoardCubes().empty());
  for (ItemCube* cube : main->BoardCubes())
    EXPECT_EQ(cube->BtnPositive->element()->Get<tt::Image>()->sprite(), ItemCube::FacePath(3, cube->ci.size));
}

TEST_F(Skins, ASkinIdTheListDoesNotHoldDrawsTheDefaultSkin) {
  // Capturing starts before the panels open, because the warning is expected while they draw.
  LogCapture log(spdlog::level::warn);
  Player().skinID = 42;  // a damaged save
  t->manager->OpenUI(UIName::UILogin);
  t->manager->OpenUI(UIName::UIMain);
  t->Run(0.2f);
  EXPECT_EQ(SpriteOf("UILogin/BG"), "Image/Skins/0/bg");
  EXPECT_EQ(SpriteOf("UIMain/BG"), "Image/Skins/0/bg");
  EXPECT_EQ(log.Count("skin 42 is not in the skin list"), 1) << "once, not once per tile";
  EXPECT_EQ(Player().skinID, 42) << "the record is the player's; only the drawing falls back";
}

TEST_F(Skins, NoButtonOfTheSkinPanelsPlaysASound) {
  tt::AudioChannel& effects = *t->controller->OtherAudioSource;
  Player().level = 30;
  Player().coin = 20000;
  OpenShop();
  t->manager->OpenUI(UIName::UITryOutSkin);
  t->Run(0.4f);
  // Opening the panels may have left a clip on the channel, so it is cleared to make any later
  // clip the work of a press.
  effects.SetClip(nullptr);
  // The order matters: tile 2 is locked and only tips, tile 1 is bought, and only then is skin 0
  // merely owned and its tile pressable. The price takes 20000 to 10000, and choosing skin 0 again
  // costs nothing.
  for (const std::string& path : {Tile(2), Tile(1), Tile(0), std::string("UITryOutSkin/BG/btnTryOut"),
                                  std::string("UITryOutSkin/BG/btnClose"), std::string("UISkin/BG/btnClose")}) {
    Tap(path);
    // The message reads the clip's path, which is fine with no clip, because the streamed part is
    // evaluated only when the expectation fails.
    EXPECT_FALSE(effects.clip()) << path << " played " << effects.clip()->path();
  }
  // The presses did their work: skin 1 bought, then skin 0 chosen back for free.
  EXPECT_EQ(Player().coin, 10000);
  EXPECT_EQ(Player().skinID, 0);
  EXPECT_EQ(bridge->Count("ShowRewardVideoAd"), 1);
}

TEST_F(Skins, EachOfferShowingPicksASkinNotOwnedAndShowsItsPicture) {
  struct Case {
    std::vector<int32_t> states;
    // Every skin that may be offered. The first row accepts any of six, since the test does not
    // fix which one is picked; -1 stands for no offer.
    std::set<int32_t> offered;
  };
  const Case cases[] = {
      {{4, 1, 0, 0, 0, 0, 0}, {1, 2, 3, 4, 5, 6}},  // locked skins first
      {{4, 3, 2, 3, 3, 3, 3}, {2}},                 // else one for sale
      {{4, 3, 3, 3, 3, 3, 3}, {-1}},                // nothing left to offer
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.states));
    Fresh();
    SetStates(c.states);
    // The bridge outlives the scenes, so its record is emptied to make the counts below belong to
    // this row.
    bridge->calls.clear();
    t->manager->OpenUI(UIName::UITryOutSkin);
    t->Run(0.4f);
    const int32_t offered = t->manager->GetUIComponent<UITryOutSkin>(UIName::UITryOutSkin)->offeredSkinId;
    EXPECT_TRUE(c.offered.count(offered)) << offered;
    EXPECT_EQ(bridge->Count("Event", "OpenTryOutSkin"), 1);
    EXPECT_EQ(SpriteOf("UITryOutSkin/BG/imgIcon"),
              offered < 0 ? "" : "Image/TryOutSkin/" + std::to_string(offered + 1));
    EXPECT_EQ(At("UITryOutSkin/BG/btnTryOut")->Get<tt::Button>()->interactable, offered >= 0);
    bridge->rewardReady = true;
    Tap("UITryOutSkin/BG/btnTryOut");
    EXPECT_EQ(bridge->Count("ShowRewardVideoAd"), offered < 0 ? 0 : 1) << "no video for a skin of -1";
    // The press alone grants nothing, even with a video ready; the skin comes only with the
    // reward.
    EXPECT_FALSE(Player().isTryOutSkin);
  }
}

TEST_F(Skins, TheVideoGrantsTheSkinOfferedAtThePressOnceEvenAfterTheOfferClosed) {
  SetStates({4, 1, 0, 3, 3, 3, 3});  // skins 1 and 2 can be offered
  t->manager->OpenUI(UIName::UITryOutSkin);
  t->Run(0.4f);
  auto* offer = t->manager->GetUIComponent<UITryOutSkin>(UIName::UITryOutSkin);
  // Copied now, because the same panel object picks another skin when it is shown again.
  const int32_t pressed = offer->offeredSkinId;
  bridge->rewardReady = true;
  Tap("UITryOutSkin/BG/btnTryOut");
  Tap("UITryOutSkin/BG/btnTryOut");
  // The third press comes a frame later, so a lock that holds only within one frame would not be
  // enough.
  t->Frame();
  Tap("UITryOutSkin/BG/btnTryOut");
  EXPECT_EQ(bridge->Count("ShowRewardVideoAd"), 1) << "one video while the SDK holds the first";
  Tap("UITryOutSkin/BG/btnClose");
  t->Run(0.4f);
  EXPECT_FALSE(t->manager->GetUIActive(UIName::UITryOutSkin));
  // Shown again before the reward, it offers the other skin.
  Data().allSkinInfo[pressed].state = 3;
  t->manager->OpenUI(UIName::UITryOutSkin);
  t->Run(0.4f);
  EXPECT_EQ(offer->offeredSkinId, pressed == 1 ? 2 : 1);
  heard.clear();
  // The reward arrives while the panel offers the other skin. It must grant the skin remembered
  // from the press, not the panel's present offeredSkinId.
  PayLastAd();
  EXPECT_TRUE(Player().isTryOutSkin);
  EXPECT_EQ(Player().tryOutSkinId, pressed);
  EXPECT_EQ(bridge->Count("Event", "ClickTryoutSkin"), 1);
  EXPECT_TRUE(heard.empty()) << "ChangeSkin goes through the main-thread queue";
  t->Run(0.4f);
  EXPECT_EQ(heard, std::vector<std::string>{"ChangeSkin"});
  EXPECT_FALSE(t->manager->GetUIActive(UIName::UITryOutSkin)) << "the skin change closes the offer";
  PayLastAd();  // the SDK reports the same video again
  t->Run(0.1f);
  EXPECT_EQ(bridge->Count("Event", "ClickTryoutSkin"), 1);
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Skins, WithoutAnAdTheOfferSaysSoAndStillAsksTheSdk) {
  t->manager->OpenUI(UIName::UITryOutSkin);
  t->Run(0.4f);
  bridge->rewardReady = false;
  Tap("UITryOutSkin/BG/btnTryOut");
  EXPECT_EQ(TextOf("UITips/tipBg/txtTips"), "No Ads");
  EXPECT_EQ(bridge->Count("ShowRewardVideoAd"), 1);
  t->Run(0.4f);
  // An unpaid press leaves the offer open, so the player can try again.
  EXPECT_TRUE(t->manager->GetUIActive(UIName::UITryOutSkin));
  EXPECT_FALSE(Player().isTryOutSkin);
}

TEST_F(Skins, ATryOutGrantedAtLevelTenLastsThroughElevenAndEndsWhenTwelveStarts) {
  Player().level = 10;
  t->manager->OpenUI(UIName::UIMain);
  t->Run(UIMain::LayingWait + 0.1f);
  ASSERT_TRUE(t->manager->GetUIActive(UIName::UITryOutSkin)) << "offered at the start of level 10";
  // The pick is not fixed, so the test reads it and derives the expected pictures from it.
  const int32_t tried = t->manager->GetUIComponent<UITryOutSkin>(UIName::UITryOutSkin)->offeredSkinId;
  bridge->rewardReady = true;
  Tap("UITryOutSkin/BG/btnTryOut");
  PayLastAd();
  t->Run(0.4f);
  auto* main = t->manager->GetUIComponent<UIMain>(UIName::UIMain);
  const std::string triedBg = "Image/Skins/" + std::to_string(tried) + "/bg";
  EXPECT_EQ(SpriteOf("UIMain/BG"), triedBg);
  struct Step {
    int32_t level;
    bool tryingOut;
    int32_t drawn;
  };
  for (const Step s : {Step{11, true, tried}, Step{12, false, 0}}) {
    SCOPED_TRACE(s.level);
    // The event raises the level itself, as the check of the player's level after it shows. From
    // 10 the first round reaches 11, still on the tried skin; the second reaches 12 and goes back
    // to skin 0, the player's own.
    EventManager::DispatchEvent(EventName::LevelUp);
    t->Run(UIMain::LayingWait + 0.1f);
    EXPECT_EQ(Player().level, s.level);
    EXPECT_EQ(Player().isTryOutSkin, s.tryingOut);
    EXPECT_EQ(SpriteOf("UIMain/BG"), "Image/Skins/" + std::to_string(s.drawn) + "/bg");
    ASSERT_FALSE(main->BoardCubes().empty());
    for (ItemCube* cube : main->BoardCubes())
      EXPECT_EQ(cube->BtnPositive->element()->Get<tt::Image>()->sprite(), ItemCube::FacePath(s.drawn, cube->ci.size));
  }
}

// Each refused row breaks one condition: 9 is not a multiple of five, at 15 a try-out is running,
// and at 20 every skin is owned.
TEST_F(Skins, TheOfferOpensAtAFifthLevelOnlyWhenASkinIsLeftAndNoneIsTriedOut) {
  struct Case {
    int32_t level;
    bool tryingOut;
    std::vector<int32_t> states;
    bool offered;
  };
  const std::vector<int32_t> fresh{4, 1, 0, 0, 0, 0, 0};
  const Case cases[] = {
      {5, false, fresh, true},
      {9, false, fresh, false},
      {15, true, fresh, false},
      {20, false, {4, 3, 3, 3, 3, 3, 3}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Fresh();
    SetStates(c.states);
    Player().level = c.level;
    Player().isTryOutSkin = c.tryingOut;
    // Set in every row, also in the one that expects an offer: a leftover id does not block it
    // while isTryOutSkin is false.
    Player().tryOutSkinId = 2;
    t->manager->OpenUI(UIName::UIMain);
    t->Run(0.4f);
    EXPECT_EQ(t->manager->GetUIActive(UIName::UITryOutSkin), c.offered);
  }
}

}  // namespace
