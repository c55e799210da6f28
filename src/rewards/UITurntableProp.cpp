/*
 * Fills the prize panel from TurntableData and pays the prize out through the base class. Awake
 * looks up the parts, and each enabling shows the count and icon and picks the flight's end point.
 * Both buttons then start that flight, whose callback credits the prize, so Collect relies on
 * OnEnable having set the target.
 */
#include "rewards/UITurntableProp.h"

#include <string>

#include "data/DataManager.h"
#include "frame/EventName.h"
#include "platform/log/Log.h"
#include "rewards/TurntableData.h"

namespace {

// Null means the type is no prop; OnEnable only tests for that and writes nothing through the
// pointer.
int32_t* PropCounter(PlayerData& player, const std::string& type) {
  if (type == "Return") return &player.returnNum;
  if (type == "Prompt") return &player.promptNum;
  if (type == "Refresh") return &player.refreshNum;
  return nullptr;
}

}  // namespace

void UITurntableProp::Awake() {
  FindPrizeParts();
  txtCount = Part<tt::Text>("BG/BgCount/txtCount");
  imgIcon = Part<tt::Image>("BG/ImgIcon");
  for (const char* path : {"trsReturnPoint", "trsPromptPoint", "trsRefreshPoint"}) Find(path);
}

void UITurntableProp::OnEnable() {
  NoteShownPrize();
  GrowIn();
  txtCount->SetText("X" + std::to_string(TurntableData::GetPropCount));
  ResetIcon(imgIcon);
  const std::string& type = TurntableData::GetPropType;
  // Refresh is the fallback, so a type such as "Coin" is warned about below and still gets a
  // target.
  const char* anchor = type == "Return" ? "trsReturnPoint" : type == "Prompt" ? "trsPromptPoint" : "trsRefreshPoint";
  if (!PropCounter(DataManager::Instance().playerData, type))
    tt::log::Warn("wheel prop prize: \"{}\" is no prop", type);
  flightTarget = Find(anchor)->LocalPosition();
}

void UITurntableProp::Start() {
  OnClick(
      btnGet,
      [this] {
        PlaySound(AudioSourceType::EliminateSound);
        tt::log::Debug("wheel prop prize: collect pressed");
        Collect();
      },
      ClickSound::None);
  OnClick("BG/BtnClose", [this] { Collect(); });
}

void UITurntableProp::Collect() {
  FlyPrize(flightTarget, [this] { CreditShownPrize(); });
}
