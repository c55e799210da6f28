#include "panels/UITryOutSkin.h"

#include <string>

#include "data/DataManager.h"
#include "frame/DataPath.h"
#include "frame/EventName.h"
#include "platform/log/Log.h"
#include "platform/ui/Scene.h"
#include "sdk/AdGates.h"
#include "sdk/CustomEventName.h"
#include "sdk/QuorvaApp.h"

void UITryOutSkin::Awake() {
  imgIcon = Part<tt::Image>("BG/imgIcon");
  Part<tt::Text>("BG/txtTips");
  btnClose = Part<tt::Button>("BG/btnClose");
  btnTryOut = Part<tt::Button>("BG/btnTryOut");
}

void UITryOutSkin::OnEnable() {
  QuorvaSDK::QuorvaApp::CustomEvent(CustomEventName::OpenTryOutSkin, "1");
  GrowIn();
  offeredSkinId = DataManager::Instance().GetTryoutSkinId();
  btnTryOut->interactable = offeredSkinId >= 0;
  if (offeredSkinId < 0) {
    // The play screen only opens the offer while a skin is left; opened by name it offers nothing.
    tt::log::Warn("skin try-out: every skin is owned; nothing is offered");
    imgIcon->SetSprite("");
    return;
  }
  imgIcon->SetSprite(std::string(DataPath::TryOutSKinIconPath) + std::to_string(offeredSkinId + 1));
}

void UITryOutSkin::Start() {
  // None of the offer's buttons plays a sound.
  OnClick(
      btnClose, [this] { CloseOffer(); }, ClickSound::None);
  OnClick(
      btnTryOut, [this] { OnTryOut(); }, ClickSound::None);
  Listen(EventName::ChangeSkin, [this] { CloseOffer(); });
}

void UITryOutSkin::CloseOffer() {
  // A skin changed while the offer is away leaves it away.
  if (element()->activeSelf()) Close();
}

void UITryOutSkin::OnTryOut() {
  const int32_t skinId = offeredSkinId;
  if (skinId < 0) {
    tt::log::Warn("skin try-out: no skin is offered; the press does nothing");
    return;
  }
  // One video per press: a second press in the same frame, or while the SDK still holds
  // the video asked for, asks for none.
  const long frame = element()->scene() ? element()->scene()->frameCount() : -1;
  if (frame == pressFrame || !videoAsked.expired()) {
    tt::log::Info("skin try-out: a video is asked for already");
    return;
  }
  pressFrame = frame;
  auto granted = std::make_shared<bool>(false);
  videoAsked = granted;
  AdGates::RewardedAd(*this,
                      {.pay =
                           [skinId, granted] {
                             // A video pays its try-out once, however often the SDK reports it.
                             if (*granted) {
                               tt::log::Warn("skin try-out: the video's reward came again; it was granted already");
                               return;
                             }
                             *granted = true;
                             GrantTryOut(skinId);
                           }},
                      {.buttonSound = false});
}

void UITryOutSkin::GrantTryOut(int32_t skinId) {
  QuorvaSDK::QuorvaApp::CustomEvent(CustomEventName::ClickTryoutSkin, "1");
  PlayerData& player = DataManager::Instance().playerData;
  player.isTryOutSkin = true;
  player.tryOutSkinId = skinId;
  EventManager::MainThreadDispatchEvent(EventName::ChangeSkin);
}
