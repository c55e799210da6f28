// The listeners as the SDK finds and calls them: their Java interface names, their
// callback fields, calls that do not fit, and the analytics name table.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "sdk/CustomEventName.h"
#include "sdk/QuorvaApp.h"
#include "sdk/SdkMainThreadQueue.h"

using namespace QuorvaSDK;

namespace {

// Checks the listeners from the side of the SDK, which finds them by Java interface name and calls
// them by method name with loosely typed arguments. Invoke matches a call against the listener and
// runs its callback field directly. Calls that arrive through SdkMainThreadQueue wait for Drain
// and also need a request opened on the listener, which is why the queue tests call OpenRequest
// first. The tests of the static entry share the process-wide main queue, so they reset it before
// and after.
TEST(SdkListeners, ImplementTheirJavaInterfacesByFullName) {
  // The prefix ends in $ because Java names a nested type Outer$Inner, and these interfaces are
  // nested in QuorvaVexa.
  const std::string p = "com.quorva.sdk.QuorvaVexa$";
  EXPECT_EQ(SDKCallbackListener(nullptr).javaInterface, p + "QuorvaVexaListener");
  EXPECT_EQ(GetGoldCashOutListener(nullptr).javaInterface, p + "OnGetGoldCashOutListener");
  EXPECT_EQ(CashoutCallbackListener(nullptr).javaInterface, p + "QuorvaCashoutListener");
  EXPECT_EQ(OnRewardListener(nullptr).javaInterface, p + "OnRewardListener");
  EXPECT_EQ(OnIntersListener(nullptr).javaInterface, p + "OnInterstitialListener");
  EXPECT_EQ(OnOfferwallListener(nullptr).javaInterface, p + "OnOfferwallListener");
  EXPECT_EQ(OnGetOfferwallListener(nullptr).javaInterface, p + "OnGetOfferwallListener");
}

// Callbacks are assigned after construction here, so Invoke has to read the field at the time of
// the call. Its result says whether the call fitted the listener, not whether a callback was set.
TEST(SdkListeners, RunTheirCallbackFieldWithTheArguments) {
  std::string seen;
  SDKCallbackListener attribution(nullptr);
  attribution.result = [&](const std::string& r, bool organic, const std::string& n, const std::string& a) {
    seen = r + (organic ? " organic " : " paid ") + n + " " + a;
  };
  EXPECT_TRUE(attribution.Invoke("onResult", {std::string("ok"), false, std::string("net"), std::string("grp")}));
  EXPECT_EQ(seen, "ok paid net grp");

  bool accepted = false;
  CashoutCallbackListener cashout([&](bool isok) { accepted = isok; });
  EXPECT_TRUE(cashout.Invoke("onResult", {true}));
  EXPECT_TRUE(accepted);

  int closed = 0;
  OnOfferwallListener wall(nullptr);
  wall.callbackClosed = [&] { ++closed; };
  EXPECT_TRUE(wall.Invoke("onClosed", {}));
  EXPECT_EQ(closed, 1);

  int32_t credited = 0;
  OnGetOfferwallListener credits(nullptr);
  credits.callbackCredited = [&](int32_t amount) { credited += amount; };
  EXPECT_TRUE(credits.Invoke("onCredited", {int32_t{250}}));
  EXPECT_EQ(credited, 250);

  // An unset callback is no fault.
  EXPECT_TRUE(OnRewardListener(nullptr).Invoke("onReward", {}));
}

// The four misfits are a text in place of the int, no argument, one argument too many, and a
// method this listener lacks. Only one request is open, so the last call can run only if none of
// them used it up.
TEST(SdkListeners, CallsThatDoNotFitRunNothing) {
  SdkMainThreadQueue queue;
  int32_t credited = 0;
  auto credits = std::make_shared<OnGetOfferwallListener>([&](int32_t amount) { credited += amount; });
  credits->OpenRequest();  // the calls that do not fit leave its request open for the one that does
  queue.Post(credits, "onCredited", {std::string("250")});
  queue.Post(credits, "onCredited", {});
  queue.Post(credits, "onCredited", {int32_t{1}, int32_t{2}});
  queue.Post(credits, "onClosed", {});
  queue.Post(credits, "onCredited", {int32_t{5}});
  // Drain counts the calls that ran, so five posts give 1.
  EXPECT_EQ(queue.Drain(), 1);
  EXPECT_EQ(credited, 5);
}

// The throwing listener is posted first on purpose. If its exception escaped Drain, the paying
// call behind it would be lost.
TEST(SdkListeners, AThrowingHandlerEndsOnlyItsOwnCall) {
  SdkMainThreadQueue queue;
  int rewards = 0;
  auto throwing = std::make_shared<OnRewardListener>([] { throw std::runtime_error("panel gone"); });
  auto paying = std::make_shared<OnRewardListener>([&] { ++rewards; });
  throwing->OpenRequest();
  paying->OpenRequest();
  queue.Post(throwing, "onReward", {});
  queue.Post(paying, "onReward", {});
  queue.Drain();
  EXPECT_EQ(rewards, 1);
}

// onIosResult takes no listener, so it goes to the newest instance. That link must neither keep
// the instance alive nor fall back to an older one once it is gone.
TEST(SdkListeners, TheStaticInstanceIsTheLatestConstructed) {
  SdkMainThreadQueue::Main().Reset();
  std::string got;
  auto first = std::make_shared<CashoutCallbackListener>([&](bool) { got += "first "; });
  auto second = std::make_shared<CashoutCallbackListener>([&](bool) { got += "second "; });
  // `first` gets a request too, so a call that wrongly reached it would run and add "first " to
  // the text.
  first->OpenRequest();
  second->OpenRequest();
  CashoutCallbackListener::onIosResult(true);
  SdkMainThreadQueue::Main().Drain();
  second.reset();
  CashoutCallbackListener::onIosResult(true);  // the latest is gone: nobody to call
  SdkMainThreadQueue::Main().Drain();
  EXPECT_EQ(got, "second ");
  SdkMainThreadQueue::Main().Reset();
}

// Pins the size of the table, its two ends and the exact spelling of three names. The set has 49
// entries as well, so no name occurs twice.
TEST(SdkListeners, AnalyticsNamesAreTheFortyNineMemberNames) {
  EXPECT_EQ(CustomEventName::all.size(), 49u);
  const std::set<std::string_view> unique(CustomEventName::all.begin(), CustomEventName::all.end());
  EXPECT_EQ(unique.size(), 49u);
  EXPECT_EQ(CustomEventName::all.front(), "StartLoading");
  EXPECT_EQ(CustomEventName::all.back(), "BubbleShowAdsSuccess");
  EXPECT_EQ(CustomEventName::ClickTagjoy, "ClickTagjoy");
  EXPECT_EQ(CustomEventName::InterstitialLevelFailde, "InterstitialLevelFailde");
  EXPECT_EQ(CustomEventName::ClickTryoutSkin, "ClickTryoutSkin");
}

}  // namespace
