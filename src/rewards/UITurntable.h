#pragma once
// The lucky wheel: one free spin whenever the HUD's four-hour countdown has run out, any
// number more each paid by a rewarded ad. A spin turns the wheel for three seconds and
// opens the prize panel of the sector it lands on.
#include <atomic>
#include <cstdint>
#include <memory>

#include "frame/UIPanel.h"
#include "platform/anim/Tween.h"

class UITurntable : public UIPanel {
 public:
  const char* TypeName() const override { return "UITurntable"; }
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update(float dt) override;

  bool isSpinning = false;
  float spinAngle = 0;

  // What the SDK did with the ad asked for a spin. The SDK reports only a paying ad; an ad
  // that ends without paying is seen when the SDK lets go of the reward callback. Shared
  // with the callback, which may end on the SDK's thread.
  struct AdSpin {
    std::atomic<bool> paid = false;
    std::atomic<bool> ended = false;
  };

 private:
  void OnStart();
  void FreeSpin();
  void AdSpinRequest();
  void OnStartTruntable();
  void SpinWheel();
  void GivePrize();
  void ReleaseIfAdEndedUnpaid();
  void ShowImgPlay(bool show);

  tt::Element* imgPlay = nullptr;
  tt::Element* wheel = nullptr;
  // The wheel's "Lucky Wheel" ribbon stands aside while a prize panel, with a ribbon of
  // its own at the same height, is shown over the wheel.
  tt::Element* title = nullptr;
  void ShowTitle();
  tt::TweenId turn = 0;
  std::shared_ptr<AdSpin> adSpin;
  // Paid spins that arrived while the wheel was turning: each runs at a later press.
  int32_t owedSpins = 0;
};
