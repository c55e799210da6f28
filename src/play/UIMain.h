#pragma once
// The play screen: one level's board of tiles on the card area, the tray of seven slots,
// the three props, the level number and the pause button. Taps and props go through the
// same board and tray rules as the bot (BoardRules.h, TrayRules.h).
#include <cstdint>
#include <functional>
#include <vector>

#include "data/LevelData.h"
#include "frame/UIPanel.h"
#include "platform/ui/Math.h"
#include "play/PlayGuide.h"

class UISpaceShip;

class ItemCube;
class ItemPool;

class UIMain : public UIPanel {
 public:
  const char* TypeName() const override { return "UIMain"; }
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

  void RestartGame();
  void ChangeSkin();
  void IsOrganic();
  void RefreshTexts();
  void OnCubeItemClick(ItemCube* cube);
  void UseProp(int32_t propId);
  void LevelUp();
  void LevelFaildRevive();
  void Reshuffle();
  // A failed level shown again (left for the title screen by the level-failed panel's
  // close) brings its panel back: a full tray takes no tap, the panel is the way on.
  void ReopenLevelFailed();
  // The tray is full and nothing moves: the level has failed and waits for a revive.
  bool LevelFailed() const;

  // What the script lines and tests read.
  const std::vector<ItemCube*>& BoardCubes() const { return boardCubes; }
  const std::vector<ItemCube*>& TrayCubes() const { return trayCubes; }
  std::size_t TrayCapacity() const { return traySlots.size(); }
  // True while a tile is moving, shrinking, flying in, or the board is being laid.
  bool Busy() const;
  const PlayGuide& Guide() const { return guide; }

  static constexpr float MoveSeconds = 0.5f;
  static constexpr float ShrinkSeconds = 0.5f;
  static constexpr float FlyInSeconds = 1.0f;
  static constexpr float LayingWait = 1.2f;

  tt::Element* cardArea = nullptr;
  tt::Element* trayGrid = nullptr;
  std::vector<tt::Vec2> traySlots;
  ItemPool* itemPool = nullptr;
  std::vector<CubeInfo> levelCubes;
  // Tiles of this deal matched away, so the deal's tiles can be counted back (a soak's check).
  std::size_t eliminatedCount = 0;
  bool propGuidePending = false;
  int32_t guideStep = 0;
  int32_t useThreshold = 0;

 private:
  void ClearBoard();
  void CreateCubes();
  void PlaceCube(const CubeInfo& info);
  void FlyIn(ItemCube* cube);
  void UncoverFreeCubes();
  void CoverUnder(ItemCube* cube);
  void MoveToTray(ItemCube* cube);
  // Slides the tray tiles from position from on to their slots; done (if any) comes when
  // they are there. False when every one of them stood on its slot already (done is not run).
  bool ShiftTray(std::size_t from, std::function<void()> done = nullptr);
  void EndOfTrayMove(bool isCanEliminate, std::vector<ItemCube*> itemCubes);
  // Sparks and confetti where a tile of a triple vanishes (looks only).
  void BurstAt(tt::Vec2 world);
  void Eliminate(std::vector<ItemCube*> tiles);
  void ReturnToBoard(ItemCube* cube, std::function<void()> landed);
  void UseReturn();
  void UsePrompt();
  void UseRefresh();
  void BeginPropUse(int32_t propId);
  void RefusePrompt(const char* tip);
  void UpdateHints();
  // A hint update waits while a match vanishes and the tray closes up behind it, so the
  // player sees the match before the next hint; the waiting updates then run in order.
  void RequestHints();
  void ReleaseHints();
  bool TrayClosing() const { return !tempCubes.empty() || closeUps > 0; }
  void SetBackground();

  tt::Button* btnReturn = nullptr;
  tt::Button* btnPrompt = nullptr;
  tt::Button* btnRefresh = nullptr;
  tt::Text* txtReturnNum = nullptr;
  tt::Text* txtPromptNum = nullptr;
  tt::Text* txtRefreshNum = nullptr;
  tt::Element* imgLockReturn = nullptr;
  tt::Element* imgLockPrompt = nullptr;
  tt::Element* imgLockRefresh = nullptr;
  tt::Text* txtLevel = nullptr;
  UISpaceShip* spaceShip = nullptr;
  tt::Element* txtLevelLog = nullptr;
  tt::Image* background = nullptr;

  std::vector<ItemCube*> boardCubes;
  std::vector<ItemCube*> trayCubes;
  std::vector<ItemCube*> tempCubes;
  PlayGuide guide;
  bool laying = false;
  int32_t heldHints = 0;  // hint updates asked for while the tray was closing up
  int32_t closeUps = 0;   // close-up slides after a match still running
};
