// The stand-in's screens in the game window: the ad's countdown and close button, and
// the offer wall's list, pressed through the real hit test.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/render/Renderer.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Scene.h"
#include "sdk/JavaBridge.h"
#include "sdk/OnOfferwallListener.h"
#include "sdk/OnRewardListener.h"
#include "sdk/SdkMainThreadQueue.h"
#include "sdk/standin/AdScreen.h"
#include "sdk/standin/StandInSdk.h"

namespace {

using namespace QuorvaSDK;

struct AdRig {
  AdRig() : sdk(StandInSettings{}, {}, 7, queue), screen(scene.root(), sdk) { sdk.SetPresenter(&screen); }
  // The SDK outlives the screen during destruction, so it must let go of the presenter first.
  ~AdRig() { sdk.SetPresenter(nullptr); }
  void Run(double seconds) {
    // Adding 0.5 rounds to the nearest frame, so 0.2 s is 12 frames even if the product comes out
    // slightly below 12.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
      // The order matters: the SDK moves on, its queued reports are delivered, and then the scene
      // ticks with their effects in place.
      sdk.Update(1.0 / 60);
      queue.Drain();
      scene.Tick(1.0f / 60);
    }
  }
  // As the game's calls reach a backend: their listeners wait for one report each.
  void Call(std::string_view method, JavaArgs args) {
    // Must come before the arguments are moved into the call, as they are not usable here
    // afterwards.
    OpenRequests(args);
    sdk.CallStatic("com.quorva.sdk.QuorvaVexa", method, std::move(args));
  }
  void Tap(const char* path) {
    tt::Element* e = scene.root()->Find(path);
    ASSERT_NE(e, nullptr) << path;
    tt::Vec2 c = e->WorldPosition();
    scene.PointerDown(c);
    scene.PointerUp(c);
  }
  tt::Scene scene;
  SdkMainThreadQueue queue;
  StandInSdk sdk;
  AdScreen screen;
};

TEST(SdkAdScreen, ARewardedVideoCountsDownThenItsCloseButtonPays) {
  AdRig rig;
  int rewards = 0;
  rig.Call("ShowRewardVideoAd", {std::shared_ptr<JavaProxy>(std::make_shared<OnRewardListener>([&] { ++rewards; }))});
  rig.Run(0.2);
  tt::Element* ad = rig.scene.root()->Find("SdkAd");
  ASSERT_NE(ad, nullptr);
  EXPECT_TRUE(ad->activeInHierarchy());
  EXPECT_EQ(rig.scene.root()->child(rig.scene.root()->childCount() - 1), ad) << "on top of everything";
  EXPECT_NE(ad->Find("Countdown")->Get<tt::Text>()->text().find("Reward in"), std::string::npos);
  // The ad's length is read from the settings, with half a second to spare, so the test follows a
  // changed duration.
  rig.Run(rig.sdk.Settings().adSeconds + 0.5);
  ASSERT_TRUE(ad->Find("BtnClose")->activeInHierarchy());
  rig.Tap("SdkAd/BtnClose");
  rig.Run(1.0);
  // The reward arrives after the close button is pressed, and once.
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(ad->activeInHierarchy());
}

TEST(SdkAdScreen, AnOfferWallListsOffersAndCompletingOneMarksItDone) {
  AdRig rig;
  int closed = 0;
  rig.Call("ShowOfferwall",
           {int32_t{0}, std::shared_ptr<JavaProxy>(std::make_shared<OnOfferwallListener>([&] { ++closed; }))});
  rig.Run(0.2);
  ASSERT_NE(rig.scene.root()->Find("SdkOfferwall/BG/Offer0/BtnGo"), nullptr);
  rig.Tap("SdkOfferwall/BG/Offer0/BtnGo");
  rig.Run(0.1);
  // Completing an offer leaves the wall open, so its state can still be read. The label must agree
  // with that state.
  ASSERT_TRUE(rig.sdk.Offerwall().has_value());
  EXPECT_TRUE(rig.sdk.Offerwall()->offers[0].completed);
  EXPECT_EQ(rig.scene.root()->Find("SdkOfferwall/BG/Offer0/BtnGo/Label")->Get<tt::Text>()->text(), "Done");
  rig.Tap("SdkOfferwall/BG/BtnClose");
  rig.Run(1.0);
  // The offer wall is removed from the scene when closed, unlike the ad, whose element stays and
  // is only hidden.
  EXPECT_EQ(rig.scene.root()->Find("SdkOfferwall"), nullptr);
  EXPECT_EQ(closed, 1);
}

}  // namespace
