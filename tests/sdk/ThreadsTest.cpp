// The hand-over of the SDK's listener calls to the main thread. Built and run under
// ThreadSanitizer too (the suite name selects these tests there): the handlers change
// plain, unlocked state, as the game's handlers change the player record, so any call
// that ran off the main thread would be reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "data/PlayerData.h"
#include "frame/EventManager.h"
#include "sdk/JavaBridge.h"
#include "sdk/OnGetOfferwallListener.h"
#include "sdk/OnRewardListener.h"
#include "sdk/QuorvaApp.h"
#include "sdk/SdkMainThreadQueue.h"
#include "sdk/SdkStartup.h"
#include "sdk/standin/StandInSdk.h"

using namespace QuorvaSDK;

namespace {

constexpr int producers = 4;
constexpr int callsPerProducer = 25000;  // 100,000 in all

TEST(SdkThreads, OneHundredThousandCallsFromFourThreadsAllRunOnTheMainThread) {
  SdkMainThreadQueue queue;
  // The call list is shared by the whole process, so entries from an earlier test would spoil the
  // exact count of 100,000 checked at the end.
  EventManager::calllist().Clear();
  const std::thread::id mainThread = std::this_thread::get_id();
  PlayerData player;
  int32_t offerCoinTotal = 0;
  std::vector<CashOutData> options;
  const SdkStartupState state{player, offerCoinTotal, options};
  int rewards = 0;
  int offMain = 0;
  auto credits = std::make_shared<OnGetOfferwallListener>([&](int32_t amount) {
    if (std::this_thread::get_id() != mainThread) ++offMain;
    UIManagerSdk::OnOfferWallCredited(state, amount);
  });
  auto reward = std::make_shared<OnRewardListener>([&] {
    if (std::this_thread::get_id() != mainThread) ++offMain;
    ++rewards;
    ++player.AdViewsCoin;
  });

  // Every call answers a request of its own: the listeners were handed over as often.
  for (int i = 0; i < producers * callsPerProducer / 2; ++i) {
    // A report runs a handler only if it answers an open request, so 50,000 are opened on each
    // listener before any producer starts.
    credits->OpenRequest();
    reward->OpenRequest();
  }

  std::atomic<int> finished{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < producers; ++t) {
    // t is copied because the loop changes it while the threads start; the locals taken by
    // reference outlive the threads, which are joined below.
    threads.emplace_back([&, t] {
      for (int i = 0; i < callsPerProducer; ++i) {
        // Even calls credit 1 to 4 coins, odd calls pay a reward.
        if (i % 2 == 0)
          queue.Post(credits, "onCredited", {int32_t(1 + (i + t) % 4)});
        else
          queue.Post(reward, "onReward", {});
      }
      // Counted after the last Post, so once all four have counted, no further call can arrive.
      finished.fetch_add(1);
    });
  }
  int ran = 0;
  // The frame loop drains while the producers are still calling.
  while (finished.load() < producers) {
    ran += queue.Drain();
    std::this_thread::yield();
  }
  for (auto& thread : threads) thread.join();
  // Picks up calls posted between the loop's last Drain and the final count; without it ran could
  // fall short of 100,000.
  ran += queue.Drain();

  int64_t expectedCoins = 0;
  // Producers 0 and 2 alternate between 1 and 3 coins, 25,000 each in all; producers 1 and 3
  // between 2 and 4, 37,500 each: 125,000 together.
  for (int t = 0; t < producers; ++t)
    for (int i = 0; i < callsPerProducer; i += 2) expectedCoins += 1 + (i + t) % 4;
  const int halfOfAll = producers * callsPerProducer / 2;
  EXPECT_EQ(ran, producers * callsPerProducer);
  EXPECT_EQ(offMain, 0);
  EXPECT_EQ(rewards, halfOfAll);
  EXPECT_EQ(player.AdViewsCoin, halfOfAll);
  EXPECT_EQ(offerCoinTotal, expectedCoins);
  EXPECT_EQ(static_cast<int64_t>(player.coin), expectedCoins);  // whole numbers below 2^24: exact in a float
  EXPECT_TRUE(player.isFinishOffers);
  EXPECT_EQ(queue.Pending(), 0u);
  EXPECT_EQ(EventManager::calllist().Size(), static_cast<std::size_t>(2 * halfOfAll));
  EventManager::calllist().Clear();
}

TEST(SdkThreads, CallsAfterQuittingBeganAreDroppedQuietly) {
  SdkMainThreadQueue queue;
  std::atomic<int> runs{0};
  auto reward = std::make_shared<OnRewardListener>([&] { runs.fetch_add(1); });
  std::atomic<bool> go{false};
  std::thread producer([&] {
    while (!go.load()) std::this_thread::yield();
    for (int i = 0; i < 20000; ++i) queue.Post(reward, "onReward", {});
  });
  // These are still waiting when quitting begins, so Pending at 0 shows that BeginQuit discards
  // queued calls as well as later ones.
  for (int i = 0; i < 100; ++i) queue.Post(reward, "onReward", {});
  go.store(true);
  queue.BeginQuit();
  producer.join();
  EXPECT_EQ(queue.Pending(), 0u);
  EXPECT_EQ(queue.Drain(), 0);
  EXPECT_EQ(runs.load(), 0);
}

TEST(SdkThreads, TheStandInsAnswersComeFromItsWorkerAndRunOnTheMainThread) {
  SdkMainThreadQueue queue;
  StandInSettings settings;
  settings.headless = true;
  settings.adSeconds = 0.5;
  StandInSdk sdk(settings, {}, 3, queue);
  const std::thread::id mainThread = std::this_thread::get_id();
  int credited = 0, rewards = 0, offMain = 0;
  // 250 coins for each wall, credited one at a time before any listener asks; the single report
  // per query has to carry the wall's whole sum.
  for (int i = 0; i < 500; ++i) sdk.Credit(i % 2 ? OfferWallType::Tapjoy : OfferWallType::Ironsource, 1);
  auto counting = [&](int& into) {
    return [&into, &offMain, mainThread] {
      if (std::this_thread::get_id() != mainThread) ++offMain;
      ++into;
    };
  };
  int reports = 0;
  auto onCredit = [&, count = counting(reports)](int32_t amount) {
    count();
    credited += amount;
  };
  auto call = [&](std::string_view method, JavaArgs args) {
    OpenRequests(args);
    sdk.CallStatic("com.quorva.sdk.QuorvaVexa", method, std::move(args));
  };
  call("GetOfferwall", {int32_t{0}, std::shared_ptr<JavaProxy>(std::make_shared<OnGetOfferwallListener>(onCredit))});
  call("GetOfferwall", {int32_t{1}, std::shared_ptr<JavaProxy>(std::make_shared<OnGetOfferwallListener>(onCredit))});
  for (int ad = 0; ad < 20; ++ad) {
    call("ShowRewardVideoAd", {std::shared_ptr<JavaProxy>(std::make_shared<OnRewardListener>(counting(rewards)))});
    for (int f = 0; f < 60; ++f) {
      sdk.Update(1.0 / 60);
      queue.Drain();
    }
  }
  EXPECT_EQ(credited, 500);
  EXPECT_EQ(reports, 2);  // one report answers each wall's query
  EXPECT_EQ(rewards, 20);
  EXPECT_EQ(offMain, 0);
}

TEST(SdkThreads, ANativeHostCallingTheLatestListenerWhileListenersComeAndGo) {
  // onIosResult reaches the process-wide queue, so this test cannot use one of its own; resetting
  // it here and at the end keeps tests apart.
  SdkMainThreadQueue::Main().Reset();
  constexpr int hostCalls = 20000;
  std::atomic<bool> done{false};
  std::thread host([&] {
    for (int i = 0; i < hostCalls; ++i) OnRewardListener::onIosResult();
    done.store(true);
  });
  int rewards = 0;
  int built = 0;
  while (!done.load() || built < 100) {
    auto listener = std::make_shared<OnRewardListener>([&] { ++rewards; });
    listener->OpenRequest();
    ++built;
    SdkMainThreadQueue::Main().Drain();
  }
  host.join();
  SdkMainThreadQueue::Main().Drain();  // the host's last calls: their listener is gone, so none runs
  // How many host calls meet a live listener depends on timing, so only the ceiling is fixed: with
  // one request each, 300 listeners pay at most 300 rewards.
  EXPECT_LE(rewards, std::min(hostCalls, built));
  auto last = std::make_shared<OnRewardListener>([&] { ++rewards; });
  last->OpenRequest();
  const int before = rewards;
  // With the host joined nothing races: one call to a live listener must pay exactly once, which
  // the ceiling above, met even by 0 rewards, cannot show.
  OnRewardListener::onIosResult();
  SdkMainThreadQueue::Main().Drain();
  EXPECT_EQ(rewards, before + 1);
  SdkMainThreadQueue::Main().Reset();
}

}  // namespace
