/*
 * Plays one level: deals the tiles of levelCubes onto the board, moves taken tiles to the tray,
 * clears matches there and opens the panel for a win or a failure. A tile's pointer changes list,
 * among boardCubes, trayCubes and tempCubes, at the moment of the move, while its animation
 * catches up later, so the lists decide and positions only show. Taps and the Prompt prop meet in
 * MoveToTray, the Return prop and the revive in ReturnToBoard. Awake has to fill the slots before
 * a level is dealt, and every deal goes through RestartGame, which clears the old board first.
 * Guide hints wait until a match has vanished and the tray has closed up.
 */
#include "play/UIMain.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "data/BalanceLedger.h"
#include "data/DataManager.h"
#include "data/LevelManager.h"
#include "data/SaveData.h"
#include "frame/AudioController.h"
#include "frame/DataPath.h"
#include "frame/EventManager.h"
#include "frame/EventName.h"
#include "frame/Tool.h"
#include "frame/UIManager.h"
#include "frame/UIName.h"
#include "platform/core/Calendar.h"
#include "platform/log/Log.h"
#include "platform/ui/Scene.h"
#include "play/BoardGeometry.h"
#include "play/BoardRules.h"
#include "play/CurrentSkin.h"
#include "play/ItemCube.h"
#include "play/ItemPool.h"
#include "play/PropPurchase.h"
#include "play/TrayRules.h"
#include "rewards/UISpaceShip.h"
#include "rewards/UISpaceShipPaypal.h"
#include "sdk/CustomEventName.h"
#include "sdk/QuorvaApp.h"

using QuorvaSDK::QuorvaApp;

namespace {

void Play(AudioSourceType sound) {
  if (auto* audio = UIManager::Instance().audioController) audio->SetPlaySource(sound);
}

void Analytics(const std::string& name, int32_t level) { QuorvaApp::CustomEvent(name, std::to_string(level)); }

PlayerData& Player() { return DataManager::Instance().playerData; }

// Gives a pointer so that one lookup serves both reading and changing the count. Other ids give
// null, and the callers here dereference without a test, so they must pass one of the three prop
// ids.
int32_t* PropCount(int32_t propId) {
  switch (propId) {
    case PropId::Refresh: return &Player().refreshNum;
    case PropId::Prompt: return &Player().promptNum;
    case PropId::Return: return &Player().returnNum;
    default: return nullptr;
  }
}

tt::Vec2 SlotPosition(const CubeData& slot) { return {slot.vc.x, slot.vc.y}; }

template <class T>
void Erase(std::vector<T>& list, const T& value) {
  // The other elements keep their order, which the board and the tray rely on; a value not in the
  // list changes nothing.
  list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

}  // namespace

void UIMain::Awake() {
  background = Part<tt::Image>("BG");
  cardArea = Find("Center/CardArea");
  trayGrid = Find("Bottom/BGCheckItemGrid/trsCheckItemGrid");
  traySlots.clear();
  // Read before any tile joins the grid: tray tiles become children of the same grid, so a later
  // read would take them for slots.
  for (std::size_t i = 0; i < trayGrid->childCount(); ++i) traySlots.push_back(trayGrid->child(i)->LocalPosition());
  btnReturn = Part<tt::Button>("Bottom/btnReturn");
  btnPrompt = Part<tt::Button>("Bottom/btnPrompt");
  btnRefresh = Part<tt::Button>("Bottom/btnRefresh");
  txtReturnNum = Part<tt::Text>("Bottom/btnReturn/imgBgNum/txtReturnNum");
  txtPromptNum = Part<tt::Text>("Bottom/btnPrompt/Image/txtPromptNum");
  txtRefreshNum = Part<tt::Text>("Bottom/btnRefresh/Image/txtRefreshNum");
  imgLockReturn = Part<tt::Image>("Bottom/btnReturn/imgLockReturn")->element();
  imgLockPrompt = Part<tt::Image>("Bottom/btnPrompt/imgLockPrompt")->element();
  imgLockRefresh = Part<tt::Image>("Bottom/btnRefresh/imgLockRefresh")->element();
  Part<tt::Button>("TOP/btnPause");
  Part<tt::Button>("BtnSpaceShip");
  spaceShip = Part<UISpaceShip>("BtnSpaceShip");
  txtLevel = Part<tt::Text>("TOP/txtLevel");
  txtLevelLog = Find("TOP/txtLevelLog");
  itemPool = Part<ItemPool>("ItemCardPoolPos");
  guide.Attach(element());
}

void UIMain::OnEnable() {
  QuorvaApp::CustomEvent(CustomEventName::OpenMain, "1");
  SetBackground();
}

void UIMain::Start() {
  PlayerData& player = Player();
  // The date is stored along with the count, so gameDays rises once for a day however often the
  // screen is started on it.
  if (!Tool::IsToday(player.lastSignDate)) {
    player.gameDays += 1;
    player.lastSignDate = tt::Calendar::Format(tt::Calendar::Now());
  }
  RefreshTexts();
  if (!player.isOrganic && player.isFirstLogin) TryOpenUI(UIName::UINotice);
  RestartGame();
  Analytics("Level_" + std::to_string(player.level), player.level);

  auto propButton = [this](const char* path, int32_t propId) {
    // The button sound comes from OnClick, before the use.
    OnClick(path, [this, propId] {
      // With none left the tap opens the offer for this prop instead, so a use from a button
      // starts with a count of at least 1.
      if (*PropCount(propId) <= 0) {
        UIManager::Instance().ShowPropTips(propId);
      } else {
        UseProp(propId);
      }
    });
  };
  propButton("Bottom/btnReturn", PropId::Return);
  propButton("Bottom/btnPrompt", PropId::Prompt);
  propButton("Bottom/btnRefresh", PropId::Refresh);
  OnClick("TOP/btnPause", [this] { TryOpenUI(UIName::UIPause); });
  OnClick("BtnSpaceShip", [this] {
    tt::log::Debug("space ship tapped");
    spaceShip->StopSpaceShipMove();
  });
  txtLevelLog->SetActive(false);

  Listen(EventName::OnPlayerDataChange, [this] { RefreshTexts(); });
  Listen(EventName::LevelUp, [this] { LevelUp(); });
  Listen(EventName::RestartGame, [this] { RestartGame(); });
  Listen(EventName::OnCubeItemClick, [this](ItemCube* cube) { OnCubeItemClick(cube); });
  Listen(EventName::LevelFaildRevive, [this] { LevelFaildRevive(); });
  Listen(EventName::IsOrganic, [this] { IsOrganic(); });
  Listen(EventName::UseProp, [this](int propId) { UseProp(propId); });
  Listen(EventName::ChangeSkin, [this] { ChangeSkin(); });
  Listen(EventName::GetSpaceShipPaypalReward, [this] {
    TryOpenUI(UIName::UISpaceShipPaypal);
    // The panel is opened first and looked up afterwards; if it is not there or is of another
    // type, the cast gives null and the step is skipped.
    if (auto* cash = dynamic_cast<UISpaceShipPaypal*>(UIManager::Instance().FindUI(UIName::UISpaceShipPaypal)))
      cash->OpenedByBubbleAd();
  });
}

// The pool is the screen's own child and goes with it, so the tiles are only let go of.
void UIMain::OnDestroy() {
  boardCubes.clear();
  trayCubes.clear();
  tempCubes.clear();
}

void UIMain::SetBackground() {
  background->SetSprite(std::string(DataPath::SkinPath) + std::to_string(CurrentSkinId()) + "/bg");
}

void UIMain::RefreshTexts() {
  const PlayerData& player = Player();
  txtLevel->SetText("Lv." + std::to_string(player.level));
  txtRefreshNum->SetText(std::to_string(player.refreshNum));
  txtPromptNum->SetText(std::to_string(player.promptNum));
  txtReturnNum->SetText(std::to_string(player.returnNum));
}

void UIMain::IsOrganic() { RefreshTexts(); }

// Tiles in tempCubes are about to vanish and keep their old face.
void UIMain::ChangeSkin() {
  SetBackground();
  for (ItemCube* cube : boardCubes) cube->SetPositiveSprite();
  for (ItemCube* cube : trayCubes) cube->SetPositiveSprite();
}

// ---- Starting a level

void UIMain::RestartGame() {
  PlayerData& player = Player();
  // Set for levels 1 to 4 and cleared by the first prop use in BeginPropUse.
  propGuidePending = player.level >= 1 && player.level <= 4;

  int32_t layout = LevelManager::Instance().LayoutForLevel(player.level, player.realLv, useThreshold);
  // Emptied before loading, so a layout that fails to load leaves an empty board and not the tiles
  // of the previous level.
  levelCubes.clear();
  eliminatedCount = 0;
  // The kinds are loaded at start; a screen opened without the start (a preview, a test)
  // loads them itself rather than dealing an empty board.
  if (DataManager::Instance().allTypes.empty()) DataManager::Instance().GetAllTypes();
  if (std::optional<LevelData> level = LoadPlayableLevel(layout))
    levelCubes = DataManager::Instance().GetLevelCubes(*level);
  if (levelCubes.empty())
    tt::log::Error("play screen: level {} (layout {}) deals no tile; the board stays empty", player.level, layout);

  txtLevelLog->SetActive(false);
  // The try-out is offered at levels 5, 10, 15 and so on, if there is a skin to try (-1 means
  // none) and none is being tried.
  if (player.level % 5 == 0 && player.level >= 5 && DataManager::Instance().GetTryoutSkinId() != -1 &&
      !player.isTryOutSkin)
    TryOpenUI(UIName::UITryOutSkin);
  // Ends a try-out two levels after the offer: one taken at level 10 lasts through 10 and 11 and
  // ends here at 12, since 12 % 5 is 2. Level 2 is left out, as no offer comes before it.
  if (player.level % 5 == 2 && player.level > 2 && player.isTryOutSkin) {
    player.isTryOutSkin = false;
    ChangeSkin();
  }
  ClearBoard();
  CreateCubes();
}

// Every tile goes back to the pool, and pooling a tile ends its animations without
// completing them: no step of the old level runs into the next one.
void UIMain::ClearBoard() {
  for (auto it = boardCubes.rbegin(); it != boardCubes.rend(); ++it) itemPool->PutItem(*it);
  boardCubes.clear();
  for (auto it = trayCubes.rbegin(); it != trayCubes.rend(); ++it) itemPool->PutItem(*it);
  trayCubes.clear();
  // Tiles still shrinking from the last match of the old level go too.
  for (ItemCube* cube : tempCubes) itemPool->PutItem(cube);
  tempCubes.clear();
  // The pooled tiles' close-up ends never come: the old level's waiting hints go with them.
  heldHints = 0;
  // Left above zero, this would keep TrayClosing() true, and the new level's hints would wait for
  // good.
  closeUps = 0;

  const int32_t level = Player().level;
  // Return opens at level 2, Prompt at 3 and Refresh at 4. The lock pictures below use the
  // opposite comparisons: at level 3 only Refresh is locked. Change both together.
  btnReturn->interactable = level > 1;
  btnPrompt->interactable = level > 2;
  btnRefresh->interactable = level > 3;
  imgLockReturn->SetActive(level < 2);
  imgLockPrompt->SetActive(level < 3);
  imgLockRefresh->SetActive(level < 4);
  RefreshTexts();
}

void UIMain::CreateCubes() {
  Play(AudioSourceType::CreateCubesSound);
  // Keeps Busy() true until the wait below ends. That wait, 1.2 seconds, outlasts the 1.0 second
  // fly-in, so the tiles have landed before the free ones turn over and take taps.
  laying = true;
  for (const CubeInfo& info : levelCubes) PlaceCube(info);
  // A new level's laying replaces the wait of the one before.
  After("CreateCubes", LayingWait, [this] {
    laying = false;
    UncoverFreeCubes();
    UpdateHints();
  });
}

// The tile comes from the pool and may carry the state of an earlier use, so back, button and
// rotation are all set again. Being added last both as a child and in boardCubes keeps the two
// orders alike. Each tile starts covered and dead to taps until UncoverFreeCubes.
void UIMain::PlaceCube(const CubeInfo& info) {
  ItemCube* cube = itemPool->GetItemCube();
  cube->element()->SetParent(cardArea);
  cube->element()->SetAsLastSibling();
  cube->SetCardInfo(info);
  cube->SetBackActive(true);
  cube->SetBtnInteractable(false);
  cube->element()->localRotation = 0;
  FlyIn(cube);
  boardCubes.push_back(cube);
}

void UIMain::FlyIn(ItemCube* cube) {
  // The tile is put at its start point first and then moved to its slot; slot itself stays the
  // same, so the rules can already work with the tile while it flies.
  CubeData::Vector3 start = BoardGeometry::FlyInStart(cube->slot.vc);
  cube->element()->SetLocalPosition({start.x, start.y});
  cube->MoveTo(SlotPosition(cube->slot), FlyInSeconds, nullptr, this);
}

// ---- Covering

void UIMain::UncoverFreeCubes() {
  // Works only towards uncovering: tiles that are not free are left as they are, and CoverUnder
  // does the reverse. The indices point into boardCubes, so the list must not change inside the
  // loop.
  for (std::size_t i : FreeTiles(boardCubes)) {
    boardCubes[i]->SetBackActive(false);
    boardCubes[i]->SetBtnInteractable(true);
  }
}

void UIMain::CoverUnder(ItemCube* cube) {
  for (std::size_t i : TilesUnder(boardCubes, cube->slot.id)) {
    boardCubes[i]->SetBackActive(true);
    boardCubes[i]->SetBtnInteractable(false);
  }
}

// ---- The tray

void UIMain::OnCubeItemClick(ItemCube* cube) {
  // The click sounds even for a tap that is then refused. The tests below run in a fixed order:
  // null, then a search by pointer, and only a tile found on the board is asked for its own state.
  Play(AudioSourceType::ClickCubeSound);
  // Only a free tile still on the board may go: a stale or repeated tap changes nothing.
  if (!cube || std::find(boardCubes.begin(), boardCubes.end(), cube) == boardCubes.end() || !cube->Interactable()) {
    tt::log::Debug("play screen: a tap on a tile that cannot be taken now is ignored");
    return;
  }
  // MoveToTray needs a free slot: it indexes traySlots with a place that can be as high as the
  // present tray size.
  if (trayCubes.size() >= traySlots.size()) return;
  MoveToTray(cube);
  guide.Hide();
}

void UIMain::MoveToTray(ItemCube* cube) {
  cube->element()->SetParent(trayGrid, true);
  // The place is worked out on the tray as it is before the tile goes in, and serves as list
  // position, child position and slot alike.
  const std::size_t i = TrayInsertIndex(trayCubes, cube->ci.size);

  const PlayerData& player = Player();
  if (cube->ci.rewardType == RewardType::Coin) TryOpenUI(UIName::UICoinBonus);
  // For an organic player only the cash panel is left out; ReceiveReward below asks for nothing
  // but a reward type above 0.
  if (cube->ci.rewardType == RewardType::Cash && !player.isOrganic) TryOpenUI(UIName::UICashBonus);
  if (cube->ci.rewardType > 0) cube->ReceiveReward();

  trayCubes.insert(trayCubes.begin() + static_cast<std::ptrdiff_t>(i), cube);
  cube->SetBtnInteractable(false);
  cube->SetBackActive(false);
  // The slot elements are the grid's first children, so tray tiles are numbered after them: with
  // seven slots, the tile at tray place 2 becomes child 9.
  cube->element()->SetSiblingIndex(static_cast<int>(i + traySlots.size()));
  // Starts behind the new tile, which gets its own move below. It also runs before a match is
  // taken out, so the tray makes room for the whole match; the gap closes only once the matched
  // tiles have shrunk.
  ShiftTray(i + 1);

  // The tile has to be off the board before the next line, or it would still count as covering the
  // tiles under it.
  Erase(boardCubes, cube);
  UncoverFreeCubes();

  // The match is settled now, not on landing, and handed to the end of the move, so a tap made
  // during the flight cannot change it. It also frees room at once: a tray of six that takes the
  // third tile of a kind drops to four.
  std::vector<ItemCube*> match = TakeMatch(trayCubes);
  const bool isCanEliminate = !match.empty();
  // A match leaves the tray list at once but its last tile is still flying in: held here,
  // the screen stays busy until it has shrunk away, and a restart meanwhile pools it.
  tempCubes.insert(tempCubes.end(), match.begin(), match.end());
  eliminatedCount += match.size();
  cube->MoveTo(
      traySlots[i], MoveSeconds, [this, isCanEliminate, match] { EndOfTrayMove(isCanEliminate, match); }, this);
}

bool UIMain::ShiftTray(std::size_t from, std::function<void()> done) {
  // The slides start together and last as long, so the first tile away from its slot ends
  // with all of them.
  bool sliding = false;
  for (std::size_t p = from; p < trayCubes.size(); ++p) {
    ItemCube* cube = trayCubes[p];
    cube->element()->SetSiblingIndex(static_cast<int>(p + traySlots.size()));
    const tt::Vec2 away = cube->element()->LocalPosition() - traySlots[p];
    // A tile within half a unit of its slot on both axes counts as standing there. Only the first
    // one further away gets done, so done is moved from once and runs once.
    const bool first = !sliding && (std::abs(away.x) > 0.5f || std::abs(away.y) > 0.5f);
    sliding = sliding || first;
    cube->MoveTo(traySlots[p], MoveSeconds, first ? std::move(done) : nullptr, this);
  }
  return sliding;
}

// Runs when a tile has reached its tray slot; the match was chosen in MoveToTray, while the sizes
// of board and tray are read now.
void UIMain::EndOfTrayMove(bool isCanEliminate, std::vector<ItemCube*> itemCubes) {
  const int32_t level = Player().level;
  // With a match under way tempCubes is not empty, so this request is held and served from the end
  // of Eliminate.
  if (!boardCubes.empty()) RequestHints();
  // A match rules out failure here, even if taps have filled the tray again during the flight.
  if (isCanEliminate) {
    Eliminate(std::move(itemCubes));
  } else if (trayCubes.size() >= traySlots.size()) {
    Analytics("Level_Faild_" + std::to_string(level), level);
    TryOpenUI(UIName::UILevelFailde);
  }
  // Asked apart from the tray's state: when the last tile completes a match, the win panel opens
  // while that match is still shrinking.
  if (boardCubes.empty()) {
    Analytics("Level_Suc_" + std::to_string(level), level);
    TryOpenUI(UIName::UILevelUpTip);
  }
}

void UIMain::Eliminate(std::vector<ItemCube*> tiles) {
  Play(AudioSourceType::EliminateSound);
  for (ItemCube* cube : tiles) BurstAt(cube->element()->WorldPosition());
  for (ItemCube* cube : tiles) {
    // MoveToTray has normally listed the tile already. A second entry would make ClearBoard put
    // the same tile into the pool twice.
    if (std::find(tempCubes.begin(), tempCubes.end(), cube) == tempCubes.end()) tempCubes.push_back(cube);
    Tweens().Scale(cube->element(), {0, 0}, ShrinkSeconds).OnComplete([this, cube] {
      Erase(tempCubes, cube);
      itemPool->PutItem(cube);
      // Each tile ends on its own, so for a triple the first two only start the tray sliding, and
      // the third, which finds the list empty, goes on to the hints.
      if (!tempCubes.empty()) {
        ShiftTray(0);
        return;
      }
      // The last vanished tile: the hints wait on for the tray to close up, if it has to.
      ++closeUps;
      // ShiftTray drops the callback when no tile has to slide, so that case lowers closeUps
      // itself; otherwise the held hints would never be released.
      if (!ShiftTray(0, [this] {
            --closeUps;
            ReleaseHints();
          })) {
        --closeUps;
        ReleaseHints();
      }
    });
  }
  QuorvaApp::Vibrator({100, 20});
}

void UIMain::BurstAt(tt::Vec2 world) {
  tt::Effects* fx = EffectsLayer();
  const tt::Vec2 at = EffectsPoint(world);
  tt::BurstSpec sparks;
  sparks.at = at;
  sparks.count = 8;
  sparks.gravity = -300;
  sparks.sizeFrom = 64;
  sparks.sizeTo = 12;
  sparks.spin = 360;
  sparks.colors = {tt::Color{1, 0.95f, 0.6f, 1}, tt::Color::White(), tt::Color{1, 0.85f, 0.4f, 1}, tt::Color::White()};
  fx->Burst(sparks);
  // Copied from the sparks, so the place carries over and only the differences are set. The flakes
  // are pulled harder, -1400 against -300, and keep one size of 36.
  tt::BurstSpec flakes = sparks;
  flakes.kind = tt::ParticleKind::Confetti;
  flakes.count = 6;
  flakes.speedMin = 250;
  flakes.speedMax = 550;
  flakes.angleMin = 20;
  flakes.angleMax = 160;
  flakes.gravity = -1400;
  flakes.sizeFrom = flakes.sizeTo = 36;
  flakes.spin = 720;
  flakes.colors = {tt::Color{1, 0.36f, 0.42f, 1}, tt::Color{0.35f, 0.8f, 1, 1}, tt::Color{1, 0.82f, 0.2f, 1},
                   tt::Color{0.5f, 0.9f, 0.35f, 1}};
  fx->Burst(flakes);
}

void UIMain::ReturnToBoard(ItemCube* cube, std::function<void()> landed) {
  // The same index is used for the child order and for boardCubes, which keeps the two in step
  // after the tile is back.
  const std::size_t j = ReturnInsertIndex(boardCubes, cube->slot.id);
  cube->element()->SetParent(cardArea, true);
  cube->element()->SetSiblingIndex(static_cast<int>(j));
  boardCubes.insert(boardCubes.begin() + static_cast<std::ptrdiff_t>(j), cube);
  // Both callers pass the tray's last tile, so no gap is left and the tray needs no shift.
  Erase(trayCubes, cube);
  cube->MoveTo(
      SlotPosition(cube->ci.lastCd), MoveSeconds,
      [this, cube, landed = std::move(landed)] {
        // The tile can have left the board again during its flight, for example by a Prompt or a
        // restart. Then it must not cover anything from a place it no longer holds, and landed is
        // not run either.
        if (std::find(boardCubes.begin(), boardCubes.end(), cube) == boardCubes.end()) return;
        CoverUnder(cube);
        // Back on its slot, the tile is free only if nothing on the board lies over it: a tile
        // that covered it may have come back before it.
        const bool covered = IsCovered(cube, boardCubes);
        cube->SetBackActive(covered);
        cube->SetBtnInteractable(!covered);
        if (landed) landed();
      },
      this);
}

void UIMain::LevelFaildRevive() {
  // A full tray of seven gives back three tiles and keeps four; a tray of two gives back both.
  const int returning = static_cast<int>(std::min<std::size_t>(3, trayCubes.size()));
  if (returning == 0) {
    Reshuffle();
    return;
  }
  for (int n = 1; n <= returning; ++n) {
    // ReturnToBoard takes the tile out of the tray list at once, so back() is a different tile on
    // each round.
    ItemCube* rightmost = trayCubes.back();
    // Only the last tile carries the reshuffle, so the board is mixed once and not once for each
    // tile.
    ReturnToBoard(rightmost, n == returning ? std::function<void()>([this] { Reshuffle(); }) : nullptr);
  }
}

void UIMain::Reshuffle() {
  // Only board tiles are passed in, so the tray keeps its kinds and any pair waiting there.
  ApplyKinds(boardCubes, ReshuffledKinds(boardCubes));
  for (ItemCube* cube : boardCubes) {
    CubeInfo info = cube->ci;
    cube->SetCardInfo(info);
    FlyIn(cube);
  }
}

// ---- The level's end

bool UIMain::LevelFailed() const { return !traySlots.empty() && trayCubes.size() >= traySlots.size() && !Busy(); }

void UIMain::ReopenLevelFailed() {
  // While something still moves nothing is opened here; a tile that lands in a full tray opens the
  // panel through EndOfTrayMove.
  if (!LevelFailed()) return;
  tt::log::Info("play screen: level {} is shown again with a full tray; the level-failed panel opens again",
                Player().level);
  TryOpenUI(UIName::UILevelFailde);
}

void UIMain::LevelUp() {
  PlayerData& player = Player();
  // Taken before the number goes up: finishing level 5 stores 5 here, makes the level 6 and asks
  // for the app review.
  player.passLv = player.level;
  player.level += 1;
  if (player.level == 6) QuorvaApp::AppReview();
  // Counted for the new level, and before RestartGame asks LevelManager for that level's layout.
  if (player.level > StoryLevelCount) LevelManager::Instance().CountLevelUse(player.level, player.realLv, useThreshold);
  RestartGame();
  Analytics("Level_" + std::to_string(player.level), player.level);
  if (auto* audio = UIManager::Instance().audioController) audio->RandomPlayBgm();
  tt::log::Debug("level layout in use: {}", LevelManager::Instance().LevelId);
  SaveData::SaveLevelUseData();
}

// ---- Props

void UIMain::UseProp(int32_t propId) {
  // Reached from the prop buttons and from the UseProp event. The use has to run before the reset
  // below, because RefusePrompt reads the pending purchase to know what to give back.
  switch (propId) {
    case PropId::Refresh: UseRefresh(); break;
    case PropId::Prompt: UsePrompt(); break;
    case PropId::Return: UseReturn(); break;
    default: break;
  }
  // A purchase belongs to the one use it was made for.
  PendingPropPurchase().reset();
}

// Return redraws the counts after the task step, the other props before it.
void UIMain::BeginPropUse(int32_t propId) {
  // Callers first make sure the prop can do something, since from here on it is paid for.
  guide.Hide();
  propGuidePending = false;
  BalanceChange change(BalanceReason::PropUsed, propId);
  *PropCount(propId) -= 1;
  const bool textsAfterTask = propId == PropId::Return;
  if (!textsAfterTask) RefreshTexts();
  DataManager::Instance().TaskProgressChange(TaskType::UseProp);
  if (textsAfterTask) RefreshTexts();
  EventManager::DispatchEvent(EventName::OnTaskTipsChange);
}

void UIMain::UseReturn() {
  if (trayCubes.empty()) return;
  BeginPropUse(PropId::Return);
  ReturnToBoard(trayCubes.back(), nullptr);
}

// A Prompt that cannot move anything costs nothing: a bought one gives back what it cost,
// any other keeps its count. Nothing else changes.
void UIMain::RefusePrompt(const char* tip) {
  std::optional<PropPurchase>& purchase = PendingPropPurchase();
  // Only a purchase of Prompt itself is given back. One bought for 100 coins loses the added count
  // and returns the 100 coins; the money part is added back in the same way.
  if (purchase && purchase->propId == PropId::Prompt) {
    BalanceChange change(BalanceReason::PropPurchaseRefunded, PropId::Prompt);
    PlayerData& player = Player();
    player.promptNum -= 1;
    player.coin += purchase->coin;
    player.paypal += purchase->paypal;
    // Cleared before the event goes out, so nothing that the event sets off can refund it again.
    purchase.reset();
    EventManager::DispatchEvent(EventName::OnPlayerDataChange);
  }
  tt::log::Info("play screen: Prompt refused: {}", tip);
  UIManager::Instance().ShowTips(tip);
}

void UIMain::UsePrompt() {
  PromptPlan plan = ChoosePrompt(trayCubes, boardCubes, traySlots.size());
  if (plan.kind == 0) {
    RefusePrompt(boardCubes.empty() ? "No tiles left to prompt" : "No room in the tray");
    return;
  }
  BeginPropUse(PropId::Prompt);
  std::vector<ItemCube*> moving;
  // Pointers are collected first because MoveToTray erases from boardCubes: with a plan of 3 and
  // 5, taking 3 would turn index 5 into the former 6.
  for (std::size_t i : plan.tiles) moving.push_back(boardCubes[i]);
  for (ItemCube* cube : moving) {
    cube->SetBackActive(false);
    // Called without the checks of a tap, so a tile that is still covered can be taken too.
    MoveToTray(cube);
  }
}

void UIMain::UseRefresh() {
  if (boardCubes.empty()) return;
  BeginPropUse(PropId::Refresh);
  Reshuffle();
}

// ---- Hints and state

void UIMain::UpdateHints() {
  // Null when the board is empty.
  tt::Element* last = boardCubes.empty() ? nullptr : boardCubes.back()->element();
  guide.UpdateHints(Player().level, guideStep, propGuidePending, last, trayCubes.empty(), btnReturn->element(),
                    btnPrompt->element(), btnRefresh->element());
}

void UIMain::RequestHints() {
  // Counted first and then released: with a quiet tray the update runs at once, otherwise it stays
  // counted.
  ++heldHints;
  ReleaseHints();
}

void UIMain::ReleaseHints() {
  if (TrayClosing()) return;
  // Requests are not merged: two tiles that landed while the tray was closing give two updates in
  // a row.
  for (; heldHints > 0; --heldHints) UpdateHints();
}

bool UIMain::Busy() const {
  // tempCubes stands for matched tiles from the moment of the match, flight and shrinking
  // included, so the loops below need only the board and the tray.
  if (laying || !tempCubes.empty()) return true;
  for (ItemCube* cube : boardCubes)
    if (cube->Moving()) return true;
  for (ItemCube* cube : trayCubes)
    if (cube->Moving()) return true;
  return false;
}
