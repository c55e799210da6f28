#pragma once
// A tile of the skin shop: the skin's card, with its lock and level while it is locked,
// its price while it is for sale (greyed while the coins do not reach it), an "owned" pill
// once it is the player's, and a check mark while it is in use. Skins unlock by
// level as the shop shows them; an unlocked one is bought with coins, an owned one is
// chosen for free.
#include <cstdint>

#include "data/Records.h"
#include "frame/UIPanel.h"

class ItemSkin : public UIPanel {
 public:
  const char* TypeName() const override { return "ItemSkin"; }
  void Awake() override;
  void Start() override;

  // Shows that skin and unlocks it when the player's level has reached it.
  void SetData(const SkinInfo& info);
  int32_t skinId() const { return shownId; }

  // The catalogue's entry of that skin, or null: the tile only shows it, the presses
  // change the catalogue's own entry.
  static SkinInfo* LiveSkin(int32_t skinId);
  // A balance buys the skin only above its price: an equal one leaves no coin.
  static bool Affordable(const SkinInfo& skin, float coin);

 private:
  void UnlockByLevel(SkinInfo& skin);
  void ShowState(const SkinInfo& skin);
  void OnPress();

  int32_t shownId = -1;
  tt::Image* icon = nullptr;
  tt::Button* button = nullptr;
  tt::Element* imgBgCoin = nullptr;
  tt::Text* txtCoin = nullptr;
  tt::Element* imgCheck = nullptr;
  tt::Element* imgOwned = nullptr;
  tt::Element* imgMask = nullptr;
  tt::Text* txtLevel = nullptr;
  tt::Element* imgIsNext = nullptr;
};
