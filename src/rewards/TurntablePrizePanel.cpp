/*
 * Credits a wheel prize to the player record and flies its icon away. The prize is read from
 * TurntableData's static fields: prizeOwed lets it be paid once, and prizeSerial, compared with
 * shownSerial, keeps a panel from paying a prize it does not show. FindPrizeParts must run before
 * ResetIcon and FlyPrize, which use the parts it stores.
 */
#include "rewards/TurntablePrizePanel.h"

#include "data/BalanceLedger.h"
#include "data/DataManager.h"
#include "frame/EventName.h"
#include "frame/UIManager.h"
#include "platform/log/Log.h"
#include "platform/ui/Scene.h"
#include "rewards/TurntableData.h"

void TurntablePrizePanel::FindPrizeParts() {
  body = Find("BG");
  imgDynamic = Part<tt::Image>("ImgDynamic");
  btnGet = Part<tt::Button>("BG/BtnGet");
  btnClose = Part<tt::Button>("BG/BtnClose");
}

bool TurntablePrizePanel::CreditOwedPrize() {
  if (!TurntableData::prizeOwed) return false;
  BalanceChange change(BalanceReason::WheelPrize);
  PlayerData& player = DataManager::Instance().playerData;
  const std::string& type = TurntableData::GetPropType;
  const int32_t count = TurntableData::GetPropCount;
  if (type == "Coin") {
    player.coin += static_cast<float>(count);
  } else if (type == "Return") {
    player.returnNum += count;
  } else if (type == "Prompt") {
    player.promptNum += count;
  } else if (type == "Refresh") {
    player.refreshNum += count;
  } else {
    tt::log::Warn("wheel prize: \"{}\" is no prize; nothing credited", type);
    return false;
  }
  // Cleared before the event goes out, so a listener that leads back here finds nothing owed.
  TurntableData::prizeOwed = false;
  EventManager::DispatchEvent(EventName::OnPlayerDataChange);
  tt::log::Debug("wheel prize: {} {} credited", count, type);
  return true;
}

bool TurntablePrizePanel::CreditShownPrize() {
  // With 4 shown and 5 the latest, the shared type and count already describe prize 5.
  if (shownSerial != TurntableData::prizeSerial) {
    tt::log::Info("wheel prize: a newer prize than the one shown is owed; it is paid on its own panel");
    return false;
  }
  return CreditOwedPrize();
}

void TurntablePrizePanel::PrizeLanded() {
  // The flight's end opens the panel again for the new prize.
  if (inFlight) return;
  // An announcement in front: its button turns the panel to the prize.
  if (!closing() && ShowsAnnouncement()) {
    element()->SetAsLastSibling();
    return;
  }
  // Still showing the prize before (credited by now), or shrinking away: shown anew.
  if (!closing()) Hide();
  TryOpenUI(TypeName());
}

std::string TurntablePrizePanel::IconPath() { return "Image/RewardIcon/" + TurntableData::GetPropType; }

void TurntablePrizePanel::PlaySound(AudioSourceType sound) {
  UIManager* manager = UIManager::TryInstance();
  if (manager && manager->audioController) manager->audioController->SetPlaySource(sound);
}

void TurntablePrizePanel::ResetIcon(tt::Image* alsoShowing) {
  tt::Element* icon = imgDynamic->element();
  // Undoes the last flight, which leaves the icon moved to its target and scaled to nothing.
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
  PanelTweens tweens = Tweens();
  tweens.Scale(body, {0, 0}, seconds);
  tweens.Scale(icon, {0, 0}, seconds);
  // The three tweens last equally long; this one carries the completion, so the credit comes at
  // the end of the flight and the buttons stay off until then.
  tweens.MoveLocal(icon, target, seconds).OnComplete([this, credit = std::move(credit)] {
    credit();
    btnGet->interactable = true;
    btnClose->interactable = true;
    imgDynamic->element()->SetActive(false);
    // Cleared before the reopening below, since PrizeLanded and FlyPrize return at once while it
    // is set.
    inFlight = false;
    Hide();
    // A prize won during the flight is shown now.
    if (TurntableData::prizeOwed && shownSerial != TurntableData::prizeSerial &&
        ShowsPrizeType(TurntableData::GetPropType))
      TryOpenUI(TypeName());
  });
}
