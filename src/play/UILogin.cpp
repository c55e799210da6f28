#include "play/UILogin.h"

#include "data/DataManager.h"
#include "data/GameConfigData.h"
#include "data/LevelManager.h"
#include "data/SaveData.h"
#include "frame/DataPath.h"
#include "frame/EventName.h"
#include "frame/Tool.h"
#include "frame/UIManager.h"
#include "platform/core/Calendar.h"
#include "platform/log/Log.h"
#include "platform/ui/Scene.h"
#include "play/CurrentSkin.h"
#include "play/UIMain.h"
#include "rewards/UIMainAllButton.h"
#include "sdk/CustomEventName.h"
#include "sdk/QuorvaApp.h"

std::string UILogin::LevelText(int32_t level) { return "PLAY LEVEL:" + std::to_string(level); }

void UILogin::Awake() {
  txtLevel = Part<tt::Text>("Bottom/BtnPlay/txtLevel");
  bg = Part<tt::Image>("BG");
  logo = Find("Logo");
  tiles[0] = Part<tt::Image>("Tiles/Left");
  tiles[1] = Part<tt::Image>("Tiles/Middle");
  tiles[2] = Part<tt::Image>("Tiles/Right");
}

void UILogin::OnEnable() {
  RefreshLevel();
  TakeLayoutFromRecord();
  LoadBackground();
}

void UILogin::Start() {
  DataManager& data = DataManager::Instance();
  PlayerData& player = data.playerData;
  QuorvaSDK::QuorvaApp::CustomEvent(CustomEventName::OpenLogin, "1");
  if (!player.isOrganic && player.isFirstLogin) TryOpenUI(UIName::UINotice);
  if (!Tool::IsToday(player.lastSignDate)) {
    data.GetAllTask();
    SaveData::SaveTaskData();
  }
  // A change of the record only redraws the text: while play runs, the layout is the play
  // screen's to move.
  Listen(EventName::OnPlayerDataChange, [this] { RefreshLevel(); });
  Listen(EventName::ChangeSkin, [this] { LoadBackground(); });
  GameConfigData::Instance().Init();
  RefreshLevel();
  TakeLayoutFromRecord();
  // The settings button sounds after the settings have opened.
  OnClick(
      "BtnSetting",
      [this] {
        TryOpenUI(UIName::UISetting);
        PlayButtonSound();
      },
      ClickSound::None);
  OnClick("Bottom/BtnPlay", [this] { OnPlay(); });
  OnClick("Bottom/BtnSkin", [this] { TryOpenUI(UIName::UISkin); });
  OnClick("Bottom/BtnOffers", [this] {
    QuorvaSDK::QuorvaApp::CustomEvent(CustomEventName::ClickLoginOffers, "1");
    TryOpenUI(UIName::UIOffers);
  });
  EventManager::DispatchEvent(EventName::OnTurntableTipsChange, player.truntableTimes > 0);
  Tweens().Scale(logo, {1.04f, 1.04f}, 1.2f).Loops(-1, true).SetEase(tt::Ease::InOutSine);
}

void UILogin::RefreshLevel() { txtLevel->SetText(LevelText(DataManager::Instance().playerData.level)); }

void UILogin::TakeLayoutFromRecord() {
  // A player beyond the story levels goes on with the same layout.
  LevelManager::Instance().LevelId = DataManager::Instance().playerData.realLv;
}

void UILogin::LoadBackground() {
  const std::string folder = std::string(DataPath::SkinPath) + std::to_string(CurrentSkinId());
  bg->SetSprite(folder + "/bg");
  for (tt::Image* tile : tiles) tile->SetSprite(folder + "/cube_3");
}

void UILogin::OnPlay() {
  DataManager::Instance().dtCDTime = tt::Calendar::Now();
  // Without a play screen the title screen stays, so the player is never left with none.
  if (!TryOpenUI(UIName::UIMain)) return;
  try {
    UIManager::Instance().GetUIComponent<UIMainAllButton>(UIName::UIMainAllButton)->ChangeBtnPos(true);
  } catch (const std::exception& ex) {
    tt::log::Error("the title screen could not show the HUD: {}", ex.what());
  }
  // In front of the HUD, as when the level failed.
  if (auto* play = dynamic_cast<UIMain*>(UIManager::Instance().FindUI(UIName::UIMain))) play->ReopenLevelFailed();
  Hide();
}
