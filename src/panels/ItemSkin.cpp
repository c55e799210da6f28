#include "panels/ItemSkin.h"

#include <stdexcept>
#include <string>

#include "data/BalanceLedger.h"
#include "data/DataManager.h"
#include "data/SaveData.h"
#include "frame/DataPath.h"
#include "frame/EventName.h"
#include "frame/UIManager.h"
#include "platform/log/Log.h"

namespace {

using enum SkinState::Value;

void ShowTip(const std::string& text) {
  if (UIManager* manager = UIManager::TryInstance())
    manager->ShowTips(text);
  else
    tt::log::Warn("tip \"{}\" not shown: no panel manager", text);
}

}  // namespace

void ItemSkin::Awake() {
  // The tile's root is both its button and its icon.
  icon = element()->Get<tt::Image>();
  button = element()->Get<tt::Button>();
  if (!icon || !button) throw std::runtime_error("ItemSkin: the tile's root needs its icon image and its button");
  imgBgCoin = Part<tt::Image>("imgBgCoin")->element();
  txtCoin = Part<tt::Text>("imgBgCoin/txtCoin");
  imgCheck = Part<tt::Image>("imgCheck")->element();
  imgOwned = Part<tt::Image>("imgOwned")->element();
  imgMask = Part<tt::Image>("imgMask")->element();
  txtLevel = Part<tt::Text>("imgMask/txtLevel");
  imgIsNext = Part<tt::Image>("imgIsNext")->element();
}

// The shop's tiles play no button sound.
// The tile plays no sound.
void ItemSkin::Start() {
  UIPanel::OnClick(
      button, [this] { OnPress(); }, UIPanel::ClickSound::None);
}

SkinInfo* ItemSkin::LiveSkin(int32_t skinId) {
  for (SkinInfo& skin : DataManager::Instance().allSkinInfo)
    if (skin.id == skinId) return &skin;
  return nullptr;
}

void ItemSkin::SetData(const SkinInfo& info) {
  shownId = info.id;
  icon->SetSprite(std::string(DataPath::SkinIconPath) + std::to_string(info.id + 1));
  SkinInfo* live = LiveSkin(info.id);
  if (live) UnlockByLevel(*live);
  ShowState(live ? *live : info);
  txtCoin->SetText(std::to_string(info.coin));
  txtLevel->SetText("LEVEL:" + std::to_string(info.level));
}

// The shop shows its tiles in catalogue order, so one showing unlocks every skin the
// level has reached and marks the first one beyond as next.
void ItemSkin::UnlockByLevel(SkinInfo& skin) {
  DataManager& data = DataManager::Instance();
  if ((skin.state != Locked && skin.state != LockedNext) || data.playerData.level < skin.level) return;
  const int32_t id = skin.id;
  data.ChangeSkinState(id, ForSale);
  if (id >= static_cast<int32_t>(data.allSkinInfo.size()) - 1) return;
  // Only a damaged skin list holds an owned skin after a locked one: it stays the player's.
  if (const SkinInfo* next = LiveSkin(id + 1); next && next->state >= Owned) {
    tt::log::Warn("skin {} is owned already; it is not marked as the next to unlock", id + 1);
    return;
  }
  data.ChangeSkinState(id + 1, LockedNext);
}

void ItemSkin::ShowState(const SkinInfo& skin) {
  const bool locked = skin.state == Locked || skin.state == LockedNext;
  imgBgCoin->SetActive(skin.state == ForSale);
  imgOwned->SetActive(skin.state == Owned);
  imgCheck->SetActive(skin.state == InUse);
  imgMask->SetActive(locked);
  imgIsNext->SetActive(skin.state == LockedNext);
  button->interactable = skin.state != InUse;
  // A press that cannot succeed still answers with its tip; the tile says so first. A
  // purchase needs more coins than the price (PurchaseBlocked).
  element()->disabledLook = locked;
  imgBgCoin->disabledLook = skin.state == ForSale && !Affordable(skin, DataManager::Instance().playerData.coin);
}

bool ItemSkin::Affordable(const SkinInfo& skin, float coin) { return coin > static_cast<float>(skin.coin); }

// Every step reads the skin's state as it is at the press, not as the tile last drew it.
void ItemSkin::OnPress() {
  const int32_t id = shownId;
  SkinInfo* skin = LiveSkin(id);
  if (!skin) {
    tt::log::Warn("skin shop: skin {} is not in the catalogue; the press does nothing", id);
    return;
  }
  DataManager& data = DataManager::Instance();
  PlayerData& player = data.playerData;
  if (skin->state == Locked || skin->state == LockedNext) {
    ShowTip("It's not unlocked yet");
  } else if (skin->state == ForSale) {
    // An equal balance is not enough, so a purchase always leaves a coin or more.
    if (Affordable(*skin, player.coin)) {
      BalanceChange change(BalanceReason::SkinBought, id);
      player.coin -= static_cast<float>(skin->coin);
      data.CheckSkinByID(id);
      // The skin list was saved with the purchase; the coins go with it.
      SaveData::SavePlayerData();
      EventManager::DispatchEvent(EventName::OnPlayerDataChange);
      EventManager::DispatchEvent(EventName::ChangeSkin);
    } else {
      ShowTip("insufficient coins");
    }
  }
  skin = LiveSkin(id);
  if (skin && skin->state == Owned) {
    data.CheckSkinByID(id);
    SaveData::SavePlayerData();
    EventManager::DispatchEvent(EventName::ChangeSkin);
  }
}
