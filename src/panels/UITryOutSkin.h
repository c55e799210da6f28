#pragma once
// The skin try-out offer: a skin the player does not own, tried for free for a rewarded
// video. Opened by the play screen at the start of every fifth level; the try-out runs
// until the play screen ends it two levels later or a skin is chosen in the shop.
#include <cstdint>
#include <memory>

#include "frame/UIPanel.h"

class UITryOutSkin : public UIPanel {
 public:
  const char* TypeName() const override { return "UITryOutSkin"; }
  void Awake() override;
  void OnEnable() override;
  void Start() override;

  // The skin picked at the last showing, -1 when none is left to offer.
  int32_t offeredSkinId = -1;

  // What the reward of the video grants: the try-out of that skin. It runs when the SDK
  // reports the reward, also after the offer has gone, so it holds no panel.
  static void GrantTryOut(int32_t skinId);

 private:
  void OnTryOut();
  void CloseOffer();

  tt::Image* imgIcon = nullptr;
  tt::Button* btnClose = nullptr;
  tt::Button* btnTryOut = nullptr;
  // Alive while the SDK holds the video asked for by the last press.
  std::weak_ptr<void> videoAsked;
  long pressFrame = -1;
};
