// The save store's ad-view note reaches the SDK as its custom event once the SDK has
// connected the analytics, and goes nowhere before.
#include <gtest/gtest.h>

#include "data/AnalyticsSink.h"
#include "data/DataManager.h"
#include "data/SaveData.h"
#include "sdk/SdkAnalytics.h"
#include "tests/sdk/Describe.h"
#include "tests/sdk/FakeBridge.h"

namespace {

TEST(SdkAnalytics, TheAdViewNoteGoesOutAsACustomEventOnceConnected) {
  sdktest::ScopedFakeBridge bridge;
  AnalyticsSink previous = InstallAnalyticsSink(nullptr);
  DataManager::ResetForTests();
  DataManager::Instance().playerData.passLv = 3;
  DataManager::Instance().playerData.refreshAdViews = 1;
  SaveData store;

  store.SendAdViewNote();
  EXPECT_TRUE(bridge->calls.empty()) << "nothing is connected yet";

  QuorvaSDK::ConnectAnalytics();
  store.SendAdViewNote();
  ASSERT_EQ(bridge->calls.size(), 1u);
  EXPECT_EQ(bridge->calls[0].method, "Event");
  EXPECT_EQ(sdktest::Describe(bridge->calls[0].args),
            "'CUSTOM'; 'NoteData'; 'lv=3&cad=0&pad=0&scad=0&spad=0&tad=0&wad=0&fad=1&pcdAd=0'");

  InstallAnalyticsSink(std::move(previous));
  DataManager::ResetForTests();
}

}  // namespace
