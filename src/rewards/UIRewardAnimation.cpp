#include "rewards/UIRewardAnimation.h"

#include <string>

#include "frame/UIManager.h"
#include "platform/log/Log.h"
#include "platform/ui/Scene.h"

RewardFlyIn RewardFlyInFor(int32_t iconId) {
  switch (iconId) {
    case 1: return {"Coin", "trsCoinPoint", AudioSourceType::GetCoin};
    case 2: return {"Paypal", "trsPaypalPoint", AudioSourceType::GetPaypal};
    case 3: return {"Refresh", "trsRefreshPoint", std::nullopt};
    case 4: return {"Prompt", "trsPromptPoint", std::nullopt};
    case 5: return {"Return", "trsReturnPoint", std::nullopt};
    default: return {"Coin", "trsCoinPoint", std::nullopt};
  }
}

void UIRewardAnimation::Awake() {
  imgRewardIcon = Part<tt::Image>("imgRewardIcon");
  for (const char* anchor : {"trsCoinPoint", "trsPaypalPoint", "trsRefreshPoint", "trsPromptPoint", "trsReturnPoint"})
    Find(anchor);
  startPosition = imgRewardIcon->element()->WorldPosition();
}

void UIRewardAnimation::OnEnable() {
  tt::Element* icon = imgRewardIcon->element();
  element()->scene()->tweens().Kill(icon, false);
  icon->SetWorldPosition(startPosition);
  icon->localScale = {1, 1};
  icon->SetActive(false);
}

void UIRewardAnimation::SetIconId(int32_t iconId) {
  const RewardFlyIn flyIn = RewardFlyInFor(iconId);
  if (iconId < 1 || iconId > 5) tt::log::Warn("reward fly-in: icon id {} is not a reward; the coin icon flies", iconId);
  tt::Element* icon = imgRewardIcon->element();
  PanelTweens tweens = Tweens();
  // A second reward while one is in the air starts a flight of its own: the first one's
  // end must not hide the panel under it.
  tweens.Kill(icon, false);
  icon->SetWorldPosition(startPosition);
  icon->localScale = {1, 1};
  imgRewardIcon->SetSprite(std::string("Image/RewardIcon/") + flyIn.iconName);
  imgRewardIcon->SetNativeSize();
  icon->SetActive(true);
  tweens.Scale(icon, {0, 0}, flightSeconds);
  tweens.MoveWorld(icon, Find(flyIn.anchorPath)->WorldPosition(), flightSeconds).OnComplete([this, flyIn] {
    UIManager* manager = UIManager::TryInstance();
    if (flyIn.arrivalSound && manager && manager->audioController)
      manager->audioController->SetPlaySource(*flyIn.arrivalSound);
    Hide();
  });
}
