#pragma once
// The stand-in SDK's screens in the game window: a full-screen ad of its own (a
// countdown, then a close button) and the offer walls as a list of offers. They lie on
// top of every panel, as the publisher's ads do.
#include "platform/ui/Element.h"
#include "sdk/standin/AdPresenter.h"

namespace QuorvaSDK {

class StandInSdk;

class AdScreen : public IAdPresenter {
 public:
  // canvas: the scene's root; the screens are its last children ("SdkAd", "SdkOfferwall").
  AdScreen(tt::Element* canvas, StandInSdk& sdk);

  void ShowAd(const AdView& ad) override;
  void HideAd() override;
  void ShowOfferwall(const OfferwallView& wall) override;
  void HideOfferwall() override;

 private:
  tt::Element* BuildAd();
  tt::Element* canvas;
  StandInSdk& sdk;
  tt::Element* ad = nullptr;
  tt::Element* wall = nullptr;
};

}  // namespace QuorvaSDK
