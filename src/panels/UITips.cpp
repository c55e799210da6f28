/*
 * Shows one message at a time: SetTips stops the previous animations, puts text and background
 * back to their starting look, then starts a rise and two delayed fades. The end of the text's
 * fade hides the panel.
 */
#include "panels/UITips.h"

#include "frame/UIManager.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Template.h"

void UITips::Awake() {
  tipBg = Find("tipBg");
  bgImage = Part<tt::Image>("tipBg");
  txtTips = Part<tt::Text>("tipBg/txtTips");
}

void UITips::Start() {
  UIManager::Instance().uiTips = this;
  tipBg->SetLocalPosition({0, 0});
}

void UITips::Reset() {
  tipBg->SetLocalPosition({0, 0});
  bgImage->color = tt::Color::White();
  txtTips->color = tt::Color::White();
}

void UITips::OnDisable() { Reset(); }

void UITips::SetTips(const std::string& text) {
  PanelTweens tweens = Tweens();
  // The previous message stops where it is; it does not complete (which would hide us).
  for (tt::TweenId id : {rise, bgFade, textFade})
    if (id) tweens.Kill(id, false);
  txtTips->SetText(text);
  // A fade starts from the alpha found when its delay ends, so without this a message replacing a
  // half-faded one would stay half transparent.
  Reset();
  rise = tweens.MoveLocal(tipBg, {0, 50}, 2.0f).SetEase(tt::Ease::OutQuad).id();
  bgFade = tweens.Fade(bgImage, 0, 1.0f).Delay(1.0f).SetEase(tt::Ease::Linear).id();
  textFade = tweens.Fade(txtTips, 0, 1.0f).Delay(1.0f).SetEase(tt::Ease::Linear).OnComplete([this] { Hide(); }).id();
}
