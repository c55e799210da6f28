#include "rewards/TurntablePrizePanel.h"

#include "frame/UIManager.h"
#include "platform/ui/Scene.h"
#include "rewards/TurntableData.h"

void TurntablePrizePanel::FindPrizeParts() {
  body = Find("BG");
  imgDynamic = Part<tt::Image>("ImgDynamic");
  btnGet = Part<tt::Button>("BG/BtnGet");
  btnClose = Part<tt::Button>("BG/BtnClose");
}

std::string TurntablePrizePanel::IconPath() { return "Image/RewardIcon/" + TurntableData::GetPropType; }

void TurntablePrizePanel::PlaySound(AudioSourceType sound) {
  UIManager* manager = UIManager::TryInstance();
  if (manager && manager->audioController) manager->audioController->SetPlaySource(sound);
}

void TurntablePrizePanel::ResetIcon(tt::Image* alsoShowing) {
  tt::Element* icon = imgDynamic->element();
  icon->SetLocalPosition({0, 0});
  icon->localScale = {1, 1};
  for (tt::Image* image : {imgDynamic, alsoShowing}) {
    if (!image) continue;
    image->SetSprite(IconPath());
    image->SetNativeSize();
  }
}

void TurntablePrizePanel::FlyPrize(tt::Vec2 target, std::function<void()> credit) {
  if (inFlight) return;
  inFlight = true;
  btnGet->interactable = false;
  btnClose->interactable = false;
  tt::Element* icon = imgDynamic->element();
  icon->SetActive(true);
  const float seconds = UIManager::Instance().animatorTime;
  tt::Tweens& tweens = element()->scene()->tweens();
  tweens.Scale(body, {0, 0}, seconds);
  tweens.Scale(icon, {0, 0}, seconds);
  tweens.MoveLocal(icon, target, seconds).OnComplete([this, credit = std::move(credit)] {
    credit();
    btnGet->interactable = true;
    btnClose->interactable = true;
    imgDynamic->element()->SetActive(false);
    inFlight = false;
    Hide();
  });
}
