#include "play/UILoading.h"

#include "data/DataManager.h"
#include "frame/DataPath.h"
#include "frame/EventName.h"
#include "frame/UIManager.h"
#include "platform/log/Log.h"
#include "platform/res/DecodeAhead.h"
#include "platform/ui/Scene.h"
#include "play/CurrentSkin.h"
#include "rewards/UIMainAllButton.h"
#include "sdk/CustomEventName.h"
#include "sdk/QuorvaApp.h"

namespace {

// The attribution's answer: a paid install sees the notice on its first start. It stays
// registered for the whole run, after the loading screen is gone.
void OnOrganicAnswer() {
  const PlayerData& player = DataManager::Instance().playerData;
  if (!player.isOrganic && player.isFirstLogin) UIManager::TryOpenUI(UIName::UINotice, "the attribution's answer");
}

// While the bar fills, the pictures of the screens to come are decoded off the frame: the
// title screen and the board first, then the panels a first level meets, then the rest.
void DecodeScreensAhead() {
  auto& ahead = tt::res::DecodeAhead::Instance();
  if (!ahead.enabled()) return;
  for (const char* first : {UIName::UILogin, UIName::UIMainAllButton}) UIManager::DecodeAhead(first);
  ahead.WantAll(tt::res::FolderPictures(std::string(DataPath::SkinPath) + std::to_string(CurrentSkinId())));
  ahead.Want(std::string(DataPath::SkinPath) + "cover");
  UIManager::DecodeAhead(UIName::UIMain);
  // Set in code, not named by a template: the rewards' icons and the skins on offer.
  ahead.WantAll(tt::res::FolderPictures("Image/RewardIcon"));
  for (const char* next : {UIName::UILevelUpTip, UIName::UILevelFailde, UIName::UITryOutSkin})
    UIManager::DecodeAhead(next);
  ahead.WantAll(tt::res::FolderPictures("Image/TryOutSkin"));
  for (const char* panel : UIName::all) UIManager::DecodeAhead(panel);
  ahead.WantAll(tt::res::FolderPictures("Image/SkinItems"));  // the shop's rows
  ahead.Want("Image/UI/icon_gift");
}

}  // namespace

void UILoading::Awake() {
  progress = Part<tt::Slider>("Progress");
  logo = Find("Logo");
}

void UILoading::Start() {
  QuorvaSDK::QuorvaApp::CustomEvent(CustomEventName::StartLoading, "1");
  progress->SetValueWithoutNotify(0);
  DecodeScreensAhead();
  Tweens().Value(element(), 0, 1, loadingSeconds, [this](float v) { progress->SetValue(v); }).OnComplete([this] {
    OnLoaded();
  });
  Tweens().Scale(logo, {1.04f, 1.04f}, 1.2f).Loops(-1, true).SetEase(tt::Ease::InOutSine);
  // Once per run even if a loading screen were made again: the bus runs a handler added
  // twice twice.
  EventManager::RemoveEvent(EventName::IsOrganic, &OnOrganicAnswer);
  EventManager::AddEvent(EventName::IsOrganic, &OnOrganicAnswer);
}

void UILoading::OnLoaded() {
  QuorvaSDK::QuorvaApp::CustomEvent(CustomEventName::LoadingFinish, "1");
  TryOpenUI(UIName::UILogin);
  // The HUD takes its title-screen places.
  try {
    UIManager::Instance().GetUIComponent<UIMainAllButton>(UIName::UIMainAllButton)->ChangeBtnPos(false);
  } catch (const std::exception& ex) {
    tt::log::Error("the loading screen could not show the HUD: {}", ex.what());
  }
  // What opened during loading stays in front of the title screen and the HUD, where the
  // player sees it: the announcement of an offer-wall credit reported at launch, and the
  // notice the attribution answer opened (on top). Neither would be brought back later.
  for (const char* early : {UIName::UITurntableGift, UIName::UINotice})
    if (UIManager::Instance().GetUIActive(early)) TryOpenUI(early);
  element()->Destroy();
}
