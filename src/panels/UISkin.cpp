#include "panels/UISkin.h"

#include <cstdint>
#include <string>

#include "data/DataManager.h"
#include "frame/EventName.h"

void UISkin::Awake() {
  tiles.Attach(Find("BG/Scroll View/Viewport/trsSkinGrid"), "ItemSkin");
  btnClose = Part<tt::Button>("BG/btnClose");
  txtBalance = Part<tt::Text>("BG/Balance/txtBalance");
}

void UISkin::OnEnable() {
  GrowIn();
  RefreshBalance();
  // The tiles are made on the first frame; later showings refresh them.
  if (tiles.size() > 0) Refresh();
}

void UISkin::Start() {
  // None of the shop's buttons plays a sound.
  OnClick(
      btnClose, [this] { Close(); }, ClickSound::None);
  Refresh();
  Listen(EventName::ChangeSkin, [this] { Refresh(); });
  // The balance, and the price badges it reaches or not.
  Listen(EventName::OnPlayerDataChange, [this] {
    RefreshBalance();
    Refresh();
  });
}

void UISkin::Refresh() {
  tiles.Show(DataManager::Instance().allSkinInfo,
             [](ItemSkin& tile, const SkinInfo& skin, size_t) { tile.SetData(skin); });
}

void UISkin::RefreshBalance() {
  txtBalance->SetText(std::to_string(static_cast<int64_t>(DataManager::Instance().playerData.coin)));
}
