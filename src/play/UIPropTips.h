#pragma once
// The prop panel, opened when a prop runs out: the prop's picture and what it does, and
// three ways to get one more (coins, cash for a non-organic player, a rewarded ad), each
// of which uses the prop at once.
#include <cstdint>

#include "data/PlayerData.h"
#include "data/Records.h"
#include "frame/UIManager.h"
#include "play/OutcomePanel.h"
#include "play/PropPurchase.h"

class UIPropTips : public OutcomePanel, public PropTipsPanel {
 public:
  const char* TypeName() const override { return "UIPropTips"; }
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void SetData(int propId) override;
  void OnDestroy() override;

  PropInfo propInfo;

  // The player record's count of a prop (1 Refresh, 2 Prompt, 3 Return), or null.
  static int32_t* PropCount(PlayerData& player, int32_t propId);

 private:
  void OnSpendByCoin();
  void OnSpendByPaypal();
  void OnPlay();
  void TakeBought(PropPurchase paid);
  // The buttons whose price the balances do not reach look disabled (a press still
  // answers with the tip that says why).
  void ShowAffordable();
  tt::Image* imgIcon = nullptr;
  tt::Text* txtTips = nullptr;
  tt::Text* txtCoin = nullptr;
  tt::Text* txtPaypal = nullptr;
  tt::Element* btnSpendByPaypal = nullptr;
  tt::Element* btnSpendByCoin = nullptr;
};
