#pragma once
// The skin shop: one tile per skin of the catalogue, in catalogue order, in a grid that
// scrolls. Opened from the title screen.
#include "frame/UIPanel.h"
#include "panels/ItemSkin.h"
#include "platform/ui/RowList.h"

class UISkin : public UIPanel {
 public:
  const char* TypeName() const override { return "UISkin"; }
  void Awake() override;
  void OnEnable() override;
  void Start() override;

  size_t tileCount() const { return tiles.size(); }
  ItemSkin& tile(size_t i) const { return tiles[i]; }

 private:
  void Refresh();
  void RefreshBalance();
  tt::RowList<ItemSkin> tiles;
  tt::Button* btnClose = nullptr;
  // The player's coins, so a price can be weighed without leaving the shop.
  tt::Text* txtBalance = nullptr;
};
