// One payment per report: a listener's step runs once for each time the game handed the
// listener to the SDK, whichever way the report comes back (the queue a backend posts
// to, or the latest-instance entry of a native host); a report more is logged and runs
// nothing. The attribution is the one listener the SDK may tell again.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/QuorvaApp.h"
#include "sdk/SdkMainThreadQueue.h"
#include "support/LogCapture.h"
#include "tests/sdk/FakeBridge.h"

using namespace QuorvaSDK;

namespace {

// Counts how often a listener's callback runs against how often the listener was handed over. Each
// QuorvaApp call that takes a listener opens a request on it, a fitting report uses one up, and a
// report that finds none is refused with a warning containing this text. The first suite tries
// this on every kind of listener, the second varies hand-overs and reports on one kind, and the
// single tests cover exceptions, the static entry and a missing bridge. Requests are opened only
// while a bridge is installed, so the tests set up a fake one before handing anything over.
constexpr const char* refusedLine = "answers no request";

// `handOver` returns the listener as its base type, so one test body can post to any kind.
// `method` and `args` must fit that listener, or the report would count as a misfit and leave the
// request open.
struct ListenerCase {
  const char* name;
  // Builds the listener with `step` as its callback and hands it to the SDK through the
  // game's call for it.
  std::function<std::shared_ptr<JavaProxy>(std::function<void()> step)> handOver;
  const char* method;
  JavaArgs args;
  int runsAfterTwoReports;
};

// The table is a static inside the function, so it is built on first use and does not depend on
// the initialisation order of other globals.
const std::vector<ListenerCase>& ListenerCases() {
  static const std::vector<ListenerCase> cases{
      {"reward",
       [](auto step) {
         // Here the step already has the callback's signature. Other rows wrap it in a lambda that
         // drops the arguments, since the test only counts runs.
         auto l = std::make_shared<OnRewardListener>(step);
         QuorvaApp::ShowRewardVideoAd(l);
         return l;
       },
       "onReward",
       {},
       1},
      {"cashOutAnswer",
       [](auto step) {
         auto l = std::make_shared<CashoutCallbackListener>([step](bool) { step(); });
         QuorvaApp::Cashout(CashOutData{"United States", "US", 1, 100000, 1, 10}, 100000, 1, 10, 1, l);
         return l;
       },
       "onResult",
       {true},
       1},
      {"optionList",
       [](auto step) {
         auto l = std::make_shared<GetGoldCashOutListener>([step](std::vector<CashOutData>) { step(); });
         QuorvaApp::GetGoldCashOut(l);
         return l;
       },
       "onResult",
       {std::string("[]")},
       1},
      {"interstitialClose",
       [](auto step) {
         auto l = std::make_shared<OnIntersListener>(step);
         QuorvaApp::ShowInterstitialAd(l);
         return l;
       },
       "onClosed",
       {},
       1},
      {"wallClose",
       [](auto step) {
         auto l = std::make_shared<OnOfferwallListener>(step);
         QuorvaApp::ShowOfferwall(OfferWallType::Tapjoy, l);
         return l;
       },
       "onClosed",
       {},
       1},
      {"credit",
       [](auto step) {
         auto l = std::make_shared<OnGetOfferwallListener>([step](int32_t) { step(); });
         QuorvaApp::GetOfferwall(OfferWallType::Ironsource, l);
         return l;
       },
       "onCredited",
       {int32_t{300}},
       1},
      {"attributionIsToldAgain",
       [](auto step) {
         // The exception to the rule: the SDK may report attribution again, so both reports run
         // and no refusal is logged.
         auto l = std::make_shared<SDKCallbackListener>(
             [step](const std::string&, bool, const std::string&, const std::string&) { step(); });
         QuorvaApp::Init(QuorvaConfig(), l);
         return l;
       },
       "onResult",
       {std::string("success"), false, std::string("n"), std::string("a")},
       2},
  };
  return cases;
}

class SdkOneReport : public testing::TestWithParam<ListenerCase> {};

// Within one frame both reports are queued before either runs, so the first must have used up the
// request by the time the second is reached. A frame later the first has already been drained.
// Both orders must give the same result.
TEST_P(SdkOneReport, ASecondReportRunsNothingAndIsLogged) {
  const ListenerCase& c = GetParam();
  for (const bool sameFrame : {true, false}) {
    SCOPED_TRACE(sameFrame ? "in one frame" : "a frame later");
    sdktest::ScopedFakeBridge bridge;
    SdkMainThreadQueue queue;
    int runs = 0;
    auto listener = c.handOver([&runs] { ++runs; });
    // Opened after the hand-over, so lines logged by the QuorvaApp call itself are not searched.
    LogCapture log;
    queue.Post(listener, c.method, c.args);
    if (!sameFrame) queue.Drain();
    queue.Post(listener, c.method, c.args);
    queue.Drain();
    EXPECT_EQ(runs, c.runsAfterTwoReports);
    // A refusal must be logged exactly when the second report did not run. For attribution the
    // warning has to be absent.
    EXPECT_EQ(log.Has(refusedLine, spdlog::level::warn), c.runsAfterTwoReports == 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Listeners, SdkOneReport, testing::ValuesIn(ListenerCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The rule on its own, for a listener handed over `handOvers` times that gets `reports`.
enum class Report { Fits, Misfit };

// `runs` and `refused` are the counts after the listed reports have been drained, before the extra
// report that the test adds at the end.
struct RuleCase {
  const char* name;
  int handOvers;
  std::vector<Report> reports;
  int runs;
  int refused;
};

class SdkOneReportRule : public testing::TestWithParam<RuleCase> {};

// Requests add up: handing the same listener over twice allows two runs, even if no report came in
// between.
TEST_P(SdkOneReportRule, RunsAStepOncePerRequest) {
  const RuleCase& c = GetParam();
  sdktest::ScopedFakeBridge bridge;
  SdkMainThreadQueue queue;
  int runs = 0;
  // The interstitial gate hands one listener over again for every interstitial.
  auto listener = std::make_shared<OnIntersListener>([&] { ++runs; });
  for (int i = 0; i < c.handOvers; ++i) QuorvaApp::ShowInterstitialAd(listener);
  LogCapture log;
  // A misfit passes an int to onClosed, which takes no arguments.
  for (Report r : c.reports) queue.Post(listener, "onClosed", r == Report::Fits ? JavaArgs{} : JavaArgs{int32_t{1}});
  queue.Drain();
  EXPECT_EQ(runs, c.runs);
  EXPECT_EQ(log.Matching(refusedLine, spdlog::level::warn).size(), static_cast<std::size_t>(c.refused));
  // A report that comes a frame later still finds no request.
  queue.Post(listener, "onClosed", {});
  queue.Drain();
  EXPECT_EQ(runs, c.handOvers);
}

// With two hand-overs and three reports, two run and one is refused. A misfit neither uses a
// request nor counts as refused: misfit, fit, fit gives one run and one refusal, and two misfits
// give none of either.
INSTANTIATE_TEST_SUITE_P(
    Cases, SdkOneReportRule,
    testing::Values(RuleCase{"oneRequestOneReport", 1, {Report::Fits}, 1, 0},
                    RuleCase{"aReportThatComesAgain", 1, {Report::Fits, Report::Fits}, 1, 1},
                    RuleCase{"aReportNeverAskedFor", 0, {Report::Fits}, 0, 1},
                    RuleCase{"handedOverTwiceTwoReports", 2, {Report::Fits, Report::Fits, Report::Fits}, 2, 1},
                    RuleCase{"replayedThreeTimes", 1, {Report::Fits, Report::Fits, Report::Fits, Report::Fits}, 1, 3},
                    RuleCase{"aMisfitLeavesTheRequestOpen", 1, {Report::Misfit, Report::Fits, Report::Fits}, 1, 1},
                    RuleCase{"onlyMisfits", 1, {Report::Misfit, Report::Misfit}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The request is spent even though the step fails partway. Keeping it open would let the second
// report repeat whatever the step had done before the exception.
TEST(SdkOneReportRule, AStepThatThrowsIsNotRunAgain) {
  sdktest::ScopedFakeBridge bridge;
  SdkMainThreadQueue queue;
  int entered = 0;
  auto listener = std::make_shared<OnRewardListener>([&] {
    // Counted before the throw, so the number shows entries into the step and not completed runs.
    ++entered;
    throw std::runtime_error("half paid");
  });
  QuorvaApp::ShowRewardVideoAd(listener);
  queue.Post(listener, "onReward", {});
  queue.Post(listener, "onReward", {});
  queue.Drain();
  EXPECT_EQ(entered, 1);
}

// onIosResult posts to the main queue, so that queue has to be drained, not a local one. Draining
// in each round makes the second and third reports arrive a frame later. The two listeners are
// called in turn and must keep separate requests.
TEST(SdkOneReportRule, HoldsForTheLatestInstanceOfANativeHost) {
  SdkMainThreadQueue::Main().Reset();
  sdktest::ScopedFakeBridge bridge;
  int rewards = 0, answers = 0;
  auto reward = std::make_shared<OnRewardListener>([&] { ++rewards; });
  auto cashout = std::make_shared<CashoutCallbackListener>([&](bool) { ++answers; });
  QuorvaApp::ShowRewardVideoAd(reward);
  QuorvaApp::Cashout(CashOutData{}, 0, 1, 1, 1, cashout);
  for (int i = 0; i < 3; ++i) {
    OnRewardListener::onIosResult();
    CashoutCallbackListener::onIosResult(true);
    SdkMainThreadQueue::Main().Drain();
  }
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(answers, 1);
  SdkMainThreadQueue::Main().Reset();
}

// No SDK received the listener, so no report can be owed. An open request here would let a stray
// report run the callback later.
TEST(SdkOneReportRule, WithNoSdkNoRequestIsOpened) {
  auto previous = JavaBridge::Install(nullptr);
  auto listener = std::make_shared<OnRewardListener>(nullptr);
  QuorvaApp::ShowRewardVideoAd(listener);
  EXPECT_EQ(listener->OpenRequests(), 0);
  // Install returned the bridge it replaced. It is put back so that later tests in the same
  // process do not run without one.
  JavaBridge::Install(std::move(previous));
}

}  // namespace
