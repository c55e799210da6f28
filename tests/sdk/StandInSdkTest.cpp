// The stand-in SDK: its answers, their timing on the frame clock, its ads and walls, its
// records and its script lines.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/QuorvaApp.h"
#include "sdk/standin/StandInSdk.h"
#include "support/TempDir.h"

using namespace QuorvaSDK;

namespace {

constexpr double frame = 1.0 / 60;

// A stand-in with a queue of its own, driven frame by frame like the game drives it.
struct Rig {
  explicit Rig(StandInSettings settings = {}, std::filesystem::path folder = {}, uint64_t seed = 7)
      : sdk(std::move(settings), std::move(folder), seed, queue) {}

  // Frames of 1/60 s for about `seconds`; returns how many calls reached the listeners.
  int Run(double seconds) {
    int ran = 0;
    // Adding 0.5 rounds to the nearest frame. Without it a quotient a hair under 60 would be cut
    // to 59 and the run would end a frame early.
    for (int i = 0; i < static_cast<int>(seconds / frame + 0.5); ++i) {
      // Update comes first so that an answer falling due in this frame is delivered by the Drain
      // right after it, not one frame later.
      sdk.Update(frame);
      ran += queue.Drain();
    }
    return ran;
  }
  // As the game's calls reach a backend: their listeners wait for one report each.
  bool Call(std::string_view method, JavaArgs args) {
    // Has to come before the arguments are moved away on the next line.
    OpenRequests(args);
    return sdk.CallStatic("com.quorva.sdk.QuorvaVexa", method, std::move(args));
  }

  // Declared before sdk, which is constructed with it, so the queue is built first and destroyed
  // last.
  SdkMainThreadQueue queue;
  StandInSdk sdk;
};

StandInSettings Headless() {
  StandInSettings s;
  s.headless = true;
  return s;
}

std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  // Parsing throws on a malformed line, so a damaged record fails the test instead of being
  // skipped.
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

TEST(SdkStandIn, AttributionArrivesOnTheMainThreadAfterADelay) {
  StandInSettings settings = Headless();
  settings.organic = false;
  Rig rig(settings);
  int answers = 0;
  bool organic = true;
  std::thread::id where;
  auto listener = std::make_shared<SDKCallbackListener>(
      [&](const std::string&, bool isOrganic, const std::string&, const std::string&) {
        ++answers;
        organic = isOrganic;
        where = std::this_thread::get_id();
      });
  rig.Call("init", {QuorvaConfig().ToJson(), std::shared_ptr<JavaProxy>(listener)});
  // Stops two frames short of the shortest delay, which leaves room for rounding to whole frames.
  // The next run makes up the rest, so both together last exactly the longest delay.
  rig.Run(StandInSdk::attributionDelay.min - 2 * frame);
  EXPECT_EQ(answers, 0);
  rig.Run(StandInSdk::attributionDelay.max - StandInSdk::attributionDelay.min + 2 * frame);
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(organic);
  // The callback ran inside Drain, and so on the thread that drives the frames.
  EXPECT_EQ(where, std::this_thread::get_id());
}

// Each measurement builds a new rig, so the seed is the one thing the two runs have in common.
TEST(SdkStandIn, OneSeedGivesOneTiming) {
  auto framesUntilAnswer = [](uint64_t seed) {
    Rig rig(Headless(), {}, seed);
    bool answered = false;
    rig.Call("init",
             {std::string("{}"),
              std::shared_ptr<JavaProxy>(std::make_shared<SDKCallbackListener>(
                  [&](const std::string&, bool, const std::string&, const std::string&) { answered = true; }))});
    int frames = 0;
    // The limit, nearly 17 simulated seconds, ends the loop if no answer comes at all.
    while (!answered && frames < 1000) {
      rig.Run(frame);
      ++frames;
    }
    return frames;
  };
  EXPECT_EQ(framesUntilAnswer(42), framesUntilAnswer(42));
  // Two runs that both hit the limit would also compare equal, so this shows that an answer did
  // arrive.
  EXPECT_LT(framesUntilAnswer(42), 1000);
}

TEST(SdkStandIn, ChangingTheAttributionTellsTheListenerAgain) {
  Rig rig(Headless());
  std::vector<bool> answers;
  auto listener = std::make_shared<SDKCallbackListener>([&](const std::string&, bool isOrganic, const std::string&,
                                                            const std::string&) { answers.push_back(isOrganic); });
  std::string error;
  EXPECT_TRUE(rig.sdk.HandleScriptLine("sdk organic no", error));  // before init: the first answer
  rig.Call("init", {std::string("{}"), std::shared_ptr<JavaProxy>(listener)});
  rig.Run(2);
  EXPECT_TRUE(rig.sdk.HandleScriptLine("sdk organic yes", error));
  rig.Run(2);
  // The line given before init had no listener to tell. It only set the first answer, so there is
  // one false and not two.
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));
  // A change while the previous answer is on its way: the newest is the one that lands.
  EXPECT_TRUE(rig.sdk.HandleScriptLine("sdk organic no", error));
  rig.Run(StandInSdk::attributionDelay.min / 2);
  EXPECT_TRUE(rig.sdk.HandleScriptLine("sdk organic yes", error));
  rig.Run(StandInSdk::attributionDelay.min / 4);
  EXPECT_TRUE(rig.sdk.HandleScriptLine("sdk organic no", error));
  rig.Run(2);
  // By the last change just three quarters of the shortest delay had passed since the first, so
  // neither earlier answer had landed. Three changes therefore add a single entry.
  EXPECT_EQ(answers, (std::vector<bool>{false, true, false}));
}

// The settings and what the viewer does, then how many rewards the listener must get.
struct RewardCase {
  const char* name;
  bool adsReady;
  bool rewardPays;
  bool closeEarly;
  int rewards;
};

class SdkStandInRewarded : public testing::TestWithParam<RewardCase> {};

TEST_P(SdkStandInRewarded, PaysOnlyForAVideoWatchedToTheEnd) {
  const RewardCase& c = GetParam();
  StandInSettings settings;  // a window: the viewer closes the ad
  settings.adsReady = c.adsReady;
  settings.rewardPays = c.rewardPays;
  settings.adSeconds = 2;
  Rig rig(settings);
  int rewards = 0;
  EXPECT_EQ(rig.Call("RewardAdIsReady", {}), c.adsReady);
  rig.Call("ShowRewardVideoAd", {std::shared_ptr<JavaProxy>(std::make_shared<OnRewardListener>([&] { ++rewards; }))});
  // A request made while no ad is ready opens nothing, and the listener is then never paid.
  EXPECT_EQ(rig.sdk.Ad().has_value(), c.adsReady);
  if (c.closeEarly) {
    rig.Run(1);
    // One second into a two-second video the viewer may already close it, at the price of the
    // reward.
    EXPECT_TRUE(rig.sdk.CloseAd());
  }
  rig.Run(3);
  // Skipped when the ad was closed early or never opened. In the "rewardOff" case the video plays
  // to its end and can be closed, but it is not marked as rewarded.
  if (auto ad = rig.sdk.Ad()) {
    EXPECT_TRUE(ad->closeEnabled);
    EXPECT_EQ(ad->rewarded, c.rewards == 1);
    EXPECT_TRUE(rig.sdk.CloseAd());
  }
  // Gives a report still on its way time to arrive before the rewards are counted.
  rig.Run(1);
  EXPECT_EQ(rewards, c.rewards);
  EXPECT_FALSE(rig.sdk.Ad().has_value());
}

INSTANTIATE_TEST_SUITE_P(Cases, SdkStandInRewarded,
                         testing::Values(RewardCase{"watched", true, true, false, 1},
                                         RewardCase{"closedEarly", true, true, true, 0},
                                         RewardCase{"noAdReady", false, true, false, 0},
                                         RewardCase{"rewardOff", true, false, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SdkStandIn, HeadlessAdsEndByThemselvesAfterTheirTime) {
  StandInSettings settings = Headless();
  settings.adSeconds = 2;
  Rig rig(settings);
  int rewards = 0, closes = 0;
  rig.Call("ShowRewardVideoAd", {std::shared_ptr<JavaProxy>(std::make_shared<OnRewardListener>([&] { ++rewards; }))});
  rig.Run(1.5);
  EXPECT_EQ(rewards, 0);
  // Half a second is left at this point and it shows as 1, so the countdown rounds up and reads 0
  // only at the end.
  EXPECT_EQ(rig.sdk.Ad()->wholeSecondsLeft, 1);
  rig.Run(1);
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(rig.sdk.Ad().has_value());
  // A new ad can open here because the first has ended by itself; while one is showing, a second
  // request is ignored.
  rig.Call("ShowInterstitialAd", {std::shared_ptr<JavaProxy>(std::make_shared<OnIntersListener>([&] { ++closes; }))});
  rig.Run(2.5);
  EXPECT_EQ(closes, 1);
}

// With a length of zero the ad is over within the call itself, before any frame has run, and its
// reward is paid all the same.
TEST(SdkStandIn, AnAdOfNoLengthHasPlayedAtOnce) {
  StandInSettings settings = Headless();
  settings.adSeconds = 0;
  Rig rig(settings);
  int rewards = 0;
  rig.Call("ShowRewardVideoAd", {std::shared_ptr<JavaProxy>(std::make_shared<OnRewardListener>([&] { ++rewards; }))});
  EXPECT_FALSE(rig.sdk.Ad().has_value());
  rig.Run(0.5);
  EXPECT_EQ(rewards, 1);
}

TEST(SdkStandIn, AnInterstitialClosesOnlyOnceItHasPlayed) {
  StandInSettings settings;
  settings.adSeconds = 1;
  Rig rig(settings);
  int closes = 0;
  rig.Call("ShowInterstitialAd", {std::shared_ptr<JavaProxy>(std::make_shared<OnIntersListener>([&] { ++closes; }))});
  // Refused while it plays. A rewarded video differs here, since it may be closed at any time.
  EXPECT_FALSE(rig.sdk.CloseAd());
  rig.Run(1.2);
  EXPECT_TRUE(rig.sdk.Ad()->closeEnabled);
  // Reaching the end only enables the close button. In a window the listener hears nothing until
  // the ad is closed.
  EXPECT_EQ(closes, 0);
  EXPECT_TRUE(rig.sdk.CloseAd());
  rig.Run(0.5);
  EXPECT_EQ(closes, 1);
}

// Records what the UI layer is asked to draw.
struct FakePresenter : IAdPresenter {
  std::vector<std::string> seen;
  void ShowAd(const AdView& ad) override {
    seen.push_back("ad " + std::to_string(ad.wholeSecondsLeft) + (ad.closeEnabled ? " close" : "") +
                   (ad.rewarded ? " rewarded" : ""));
  }
  void HideAd() override { seen.push_back("hide ad"); }
  void ShowOfferwall(const OfferwallView& wall) override {
    int done = 0;
    // The completed flag adds 0 or 1, so the text reads as finished offers out of all, such as
    // "IronSource 1/3".
    for (const auto& offer : wall.offers) done += offer.completed;
    seen.push_back(wall.title + " " + std::to_string(done) + "/" + std::to_string(wall.offers.size()));
  }
  void HideOfferwall() override { seen.push_back("hide wall"); }
};

TEST(SdkStandIn, ThePresenterIsToldWhatToDraw) {
  StandInSettings settings;
  settings.adSeconds = 2;
  Rig rig(settings);
  FakePresenter presenter;
  rig.sdk.SetPresenter(&presenter);
  // A listener without a callback will do, because this test looks only at what is drawn.
  rig.Call("ShowRewardVideoAd", {std::shared_ptr<JavaProxy>(std::make_shared<OnRewardListener>(nullptr))});
  rig.Run(2.5);
  rig.sdk.CloseAd();
  rig.Call("ShowOfferwall", {int32_t{0}, std::shared_ptr<JavaProxy>(std::make_shared<OnOfferwallListener>(nullptr))});
  rig.sdk.CompleteOffer(0);
  rig.sdk.CloseOfferwall();
  rig.sdk.SetPresenter(nullptr);
  // The 2.5 seconds are 150 frames but give three ad entries: the presenter is told when the ad
  // opens and when the shown second changes, not on each frame. Completing an offer draws the wall
  // again with the new count.
  EXPECT_EQ(presenter.seen, (std::vector<std::string>{"ad 2 close", "ad 1 close", "ad 0 close rewarded", "hide ad",
                                                      "IronSource 0/3", "IronSource 1/3", "hide wall"}));
}

// One query, one report: the credits waiting on the wall come added up.
TEST(SdkStandIn, CreditsWaitForTheNextGetOfferwallOfTheirWall) {
  Rig rig(Headless());
  std::vector<int32_t> iron, tap;
  auto ask = [&](OfferWallType wall, std::vector<int32_t>& into) {
    rig.Call("GetOfferwall",
             {OfferWallNumber(wall), std::shared_ptr<JavaProxy>(std::make_shared<OnGetOfferwallListener>(
                                         [&into](int32_t amount) { into.push_back(amount); }))});
  };
  std::string error;
  ASSERT_TRUE(rig.sdk.HandleScriptLine("sdk credit ironsource 300", error));
  ASSERT_TRUE(rig.sdk.HandleScriptLine("sdk credit ironsource 200", error));
  rig.Run(1);
  // A second has gone by and nothing was reported: credits are not pushed to the game, they wait
  // to be asked for.
  EXPECT_TRUE(iron.empty());
  ask(OfferWallType::Tapjoy, tap);
  ask(OfferWallType::Ironsource, iron);
  rig.Run(1);
  EXPECT_EQ(iron, (std::vector<int32_t>{500}));
  // A query to a wall without credits gets no report at all, not a report of zero.
  EXPECT_TRUE(tap.empty());
  ask(OfferWallType::Ironsource, iron);
  rig.Run(1);
  // The 500 was handed over by the first query, so asking again brings nothing.
  EXPECT_EQ(iron.size(), 1u);
  // A sum past 32 bits: what fits is reported, the rest waits for the next query.
  rig.sdk.Credit(OfferWallType::Tapjoy, 2147483000);
  rig.sdk.Credit(OfferWallType::Tapjoy, 600);
  rig.sdk.Credit(OfferWallType::Tapjoy, 47);
  rig.sdk.Credit(OfferWallType::Tapjoy, 1000);
  ask(OfferWallType::Tapjoy, tap);
  rig.Run(1);
  ask(OfferWallType::Tapjoy, tap);
  rig.Run(1);
  // 2147483000 + 600 + 47 is exactly 2147483647, the largest int32_t. The further 1000 would
  // overflow it, so it comes with the second query.
  EXPECT_EQ(tap, (std::vector<int32_t>{2147483647, 1000}));
}

TEST(SdkStandIn, ACompletedOfferIsCreditedAfterTheWallCloses) {
  Rig rig;  // a window: the player completes an offer and closes the wall
  int closed = 0;
  std::vector<int32_t> credits;
  rig.Call("ShowOfferwall",
           {int32_t{1}, std::shared_ptr<JavaProxy>(std::make_shared<OnOfferwallListener>([&] { ++closed; }))});
  ASSERT_TRUE(rig.sdk.Offerwall().has_value());
  EXPECT_EQ(rig.sdk.Offerwall()->wall, OfferWallType::Tapjoy);
  // Read while the wall is open, since Offerwall() holds nothing once it has closed.
  const int32_t coins = rig.sdk.Offerwall()->offers[1].coins;
  EXPECT_TRUE(rig.sdk.CompleteOffer(1));
  // An offer counts once; completing it again is refused, so its coins cannot be credited twice.
  EXPECT_FALSE(rig.sdk.CompleteOffer(1));
  rig.Run(3);
  // In a window the wall stays open however long it is left, so the listener has heard nothing
  // after three seconds.
  EXPECT_EQ(closed, 0);
  rig.sdk.CloseOfferwall();
  rig.Run(0.5);
  EXPECT_EQ(closed, 1);
  // Closing the wall pays nothing by itself. The coins come with the next query, as script credits
  // do.
  rig.Call("GetOfferwall", {int32_t{1}, std::shared_ptr<JavaProxy>(std::make_shared<OnGetOfferwallListener>(
                                            [&](int32_t amount) { credits.push_back(amount); }))});
  rig.Run(1);
  EXPECT_EQ(credits, (std::vector<int32_t>{coins}));
}

TEST(SdkStandIn, AHeadlessWallReportsClosedByItselfUnlessToldToStay) {
  struct Case {
    const char* line;  // before the wall opens; null: none
    int closedAfterALongWait;
  };
  for (const Case c : {Case{nullptr, 1}, Case{"sdk walls close", 1}, Case{"sdk walls stay", 0}}) {
    SCOPED_TRACE(c.line ? c.line : "by default");
    Rig rig(Headless());
    std::string error;
    if (c.line) {
      ASSERT_TRUE(rig.sdk.HandleScriptLine(c.line, error)) << error;
    }
    int closed = 0;
    rig.Call("ShowOfferwall",
             {int32_t{0}, std::shared_ptr<JavaProxy>(std::make_shared<OnOfferwallListener>([&] { ++closed; }))});
    // Five seconds past the time a headless wall stays open, so a wall still open here is one that
    // was told to stay.
    rig.Run(StandInSdk::headlessWallSeconds + 5);
    EXPECT_EQ(closed, c.closedAfterALongWait);
    EXPECT_EQ(rig.sdk.Offerwall().has_value(), c.closedAfterALongWait == 0);
    // The player leaves the wall: it reports closed once.
    EXPECT_EQ(rig.sdk.HandleScriptLine("sdk closewall", error), c.closedAfterALongWait == 0) << error;
    rig.Run(1);
    // One report on either path: a wall that closed by itself is not reported again when "sdk
    // closewall" is refused, and one that stayed reports when the line closes it.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(rig.sdk.Offerwall().has_value());
  }
}

TEST(SdkStandIn, ShippedOptionListHasTheTenFlagCountries) {
  Rig rig(Headless());
  std::vector<CashOutData> list;
  int runs = 0;
  rig.Call("GetGoldCashOut",
           {std::shared_ptr<JavaProxy>(std::make_shared<GetGoldCashOutListener>([&](std::vector<CashOutData> got) {
             ++runs;
             list = std::move(got);
           }))});
  rig.Run(1);
  ASSERT_EQ(runs, 1);
  // A set, because a country may have several options in the list and should count once.
  std::set<std::string> codes;
  for (const auto& option : list) {
    codes.insert(option.abbr);
    EXPECT_FALSE(option.country.empty());
    EXPECT_GT(option.amount, 0);
    EXPECT_GT(option.gold, 0);
  }
  EXPECT_EQ(codes, (std::set<std::string>{"US", "GB", "CA", "AU", "DE", "FR", "BR", "MX", "PH", "IN"}));
}

TEST(SdkStandIn, ABrokenOptionFileReachesTheGameAsItIsAndIsDropped) {
  TempDir folder("sdk");
  StandInSettings settings = Headless();
  // Text in place of a number for gold spoils the first option alone. The second lacks several
  // fields and is kept nonetheless.
  settings.optionsFile = folder.Write("options.json", R"([{"country":"US","gold":"lots"},{"country":"GB","gold":5}])");
  Rig rig(settings);
  int runs = 0;
  std::vector<CashOutData> received;
  rig.Call("GetGoldCashOut",
           {std::shared_ptr<JavaProxy>(std::make_shared<GetGoldCashOutListener>([&](std::vector<CashOutData> list) {
             ++runs;
             received = std::move(list);
           }))});
  rig.Run(1);
  // The game drops the broken option and keeps the other.
  EXPECT_EQ(runs, 1);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].country, "GB");
}

// "sdk twice": the next answer of every kind comes twice, the copy later; the one after
// that comes once. The listeners here wait for three reports each, so that every report
// that reaches the game counts.
TEST(SdkStandIn, TwiceRepeatsTheNextAnswerOfEachKindOnce) {
  StandInSettings settings = Headless();
  settings.adSeconds = 0.5;
  Rig rig(settings);
  std::map<std::string, int> reports;
  // Takes arguments of whatever number and type, so one helper can serve all five kinds of
  // listener.
  auto counted = [&](const char* kind) { return [&reports, kind](auto&&...) { ++reports[kind]; }; };
  auto waiting = [](std::shared_ptr<JavaProxy> l) {
    // Two requests are opened here and Rig::Call opens the third. A listener waiting for a single
    // report could hide the second copy.
    l->OpenRequest();
    l->OpenRequest();
    return l;
  };
  auto reward = waiting(std::make_shared<OnRewardListener>(counted("reward")));
  auto closed = waiting(std::make_shared<OnIntersListener>(counted("interstitial")));
  auto cashout = waiting(std::make_shared<CashoutCallbackListener>(counted("cashout")));
  auto wall = waiting(std::make_shared<OnOfferwallListener>(counted("wall")));
  auto credit = waiting(std::make_shared<OnGetOfferwallListener>(counted("credit")));
  // Each kind is asked for once per round. The ads last half a second and get a second each, so
  // the first is gone before the next is requested.
  auto all = [&] {
    rig.Call("ShowRewardVideoAd", {reward});
    rig.Run(1);
    rig.Call("ShowInterstitialAd", {closed});
    rig.Run(1);
    rig.Call("CashOut",
             {CashOutData{"US", "US", 1, 100000}.ToJson(), int32_t{0}, int32_t{1}, int32_t{1}, 1.0, cashout});
    rig.Call("ShowOfferwall", {int32_t{0}, wall});
    // The credit has to be on the wall before the query, or there would be no report to repeat.
    rig.sdk.Credit(OfferWallType::Tapjoy, 40);
    rig.Call("GetOfferwall", {int32_t{1}, credit});
    // Covers the wall closing by itself and leaves two more seconds for the later copies.
    rig.Run(StandInSdk::headlessWallSeconds + 2);
  };
  std::string error;
  ASSERT_TRUE(rig.sdk.HandleScriptLine("sdk twice", error)) << error;
  all();
  const std::map<std::string, int> twice{
      {"reward", 2}, {"interstitial", 2}, {"cashout", 2}, {"wall", 2}, {"credit", 2}};
  EXPECT_EQ(reports, twice);
  all();
  // The second round adds one to each count, 2 + 1 = 3, so a single "sdk twice" is used up
  // separately by each kind.
  const std::map<std::string, int> thenOnce{
      {"reward", 3}, {"interstitial", 3}, {"cashout", 3}, {"wall", 3}, {"credit", 3}};
  EXPECT_EQ(reports, thenOnce);
}

struct CashoutCase {
  const char* name;
  bool accepts;
  std::string data;
  bool answer;
};

class SdkStandInCashout : public testing::TestWithParam<CashoutCase> {};

TEST_P(SdkStandInCashout, AnswersAsSet) {
  StandInSettings settings = Headless();
  settings.cashoutAccepts = GetParam().accepts;
  Rig rig(settings);
  std::vector<bool> answers;
  rig.Call("CashOut", {GetParam().data, int32_t{120000}, int32_t{15}, int32_t{1400}, 29.99,
                       std::shared_ptr<JavaProxy>(
                           std::make_shared<CashoutCallbackListener>([&](bool isok) { answers.push_back(isok); }))});
  rig.Run(2);
  // Comparing the whole list checks the answer and also that it came exactly once.
  EXPECT_EQ(answers, (std::vector<bool>{GetParam().answer}));
}

INSTANTIATE_TEST_SUITE_P(Cases, SdkStandInCashout,
                         testing::Values(CashoutCase{"accept", true, CashOutData{"US", "US", 1, 100000}.ToJson(), true},
                                         CashoutCase{"refuse", false, CashOutData{"US", "US", 1, 100000}.ToJson(),
                                                     false},
                                         CashoutCase{"unreadable", true, "not an option", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SdkStandIn, RecordsCallsWithMaskedConfigurationAndAnalytics) {
  TempDir folder("sdk");
  {
    Rig rig(Headless(), folder.Path());
    auto previous = JavaBridge::Install(nullptr);
    rig.Call("init",
             {QuorvaConfig("adjustsecret", "advtok", "acttok", "a1", "a2", "a3", "a4", "tapjoysecret", "").ToJson(),
              std::shared_ptr<JavaProxy>(std::make_shared<SDKCallbackListener>(nullptr))});
    rig.Call("Event", {std::string("CUSTOM"), std::string("OpenMain"), std::string("1")});
    rig.Call("Event", {std::string("LEVEL"), std::string("1-1"), std::string("PASS")});
    rig.Call("Vibrator", {JavaLongArray{100, 20}});
    // Long enough for the attribution answer to arrive, so that it is recorded as well, after the
    // calls.
    rig.Run(2);
    JavaBridge::Install(std::move(previous));
  }
  std::ifstream raw(folder.Path() / "sdk-calls.jsonl");
  // The raw text is searched as well as the parsed fields, so a secret in an unexpected place
  // would be found too.
  const std::string all((std::istreambuf_iterator<char>(raw)), std::istreambuf_iterator<char>());
  for (const char* secret : {"adjustsecret", "advtok", "acttok", "tapjoysecret"})
    EXPECT_EQ(all.find(secret), std::string::npos) << secret;

  const auto calls = Lines(folder.Path() / "sdk-calls.jsonl");
  // Four calls and at least one answer. An assertion, because the lines below index into the list.
  ASSERT_GE(calls.size(), 5u);
  EXPECT_EQ(calls[0]["call"], "init");
  EXPECT_EQ(calls[0]["args"][0]["adjust_token"], "***");
  EXPECT_EQ(calls[0]["args"][0]["tapjoy_offerwall"], "");
  // Empty values stay empty instead of being masked, so the record still tells which keys were
  // set.
  EXPECT_EQ(calls[0]["args"][0]["ironsource_appkey"], "");
  EXPECT_EQ(calls[0]["args"][1]["listener"], "com.quorva.sdk.QuorvaVexa$QuorvaVexaListener");
  // Index 3 because the two Event calls are recorded here too, besides having their own lines in
  // the analytics file.
  EXPECT_EQ(calls[3]["call"], "Vibrator");
  EXPECT_EQ(calls[3]["args"][0], nlohmann::json::array({100, 20}));
  EXPECT_EQ(calls.back()["answer"], "onResult");

  const auto events = Lines(folder.Path() / "analytics.jsonl");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["kind"], "CUSTOM");
  EXPECT_EQ(events[0]["name"], "OpenMain");
  EXPECT_EQ(events[0]["value"], "1");
  EXPECT_EQ(events[1]["kind"], "LEVEL");
  EXPECT_EQ(events[1]["name"], "1-1");
  EXPECT_EQ(events[1]["value"], "PASS");
}

TEST(SdkStandIn, CallsThatDoNotFitAreIgnored) {
  Rig rig(Headless());
  int rewards = 0;
  EXPECT_FALSE(rig.sdk.CallStatic("com.other.Sdk", "RewardAdIsReady", {}));
  // An ad is ready here, so false comes from the surplus argument and not from the state of the
  // ads.
  EXPECT_FALSE(rig.Call("RewardAdIsReady", {int32_t{1}}));
  EXPECT_FALSE(rig.Call("NoSuchMethod", {}));
  // A listener of the wrong interface is not called back.
  rig.Call("ShowRewardVideoAd", {std::shared_ptr<JavaProxy>(std::make_shared<OnIntersListener>([&] { ++rewards; }))});
  rig.Call("ShowOfferwall", {int32_t{7}, std::shared_ptr<JavaProxy>(std::make_shared<OnOfferwallListener>(nullptr))});
  // The listener of the wrong interface stopped the ad from opening in the first place, and 7 is
  // not the number of a wall.
  EXPECT_FALSE(rig.sdk.Ad().has_value());
  EXPECT_FALSE(rig.sdk.Offerwall().has_value());
  rig.Run(5);
  EXPECT_EQ(rewards, 0);
}

struct LineCase {
  const char* line;
  bool ok;
};

class SdkStandInScriptLines : public testing::TestWithParam<LineCase> {};

TEST_P(SdkStandInScriptLines, AreTakenOrRefusedWithAReason) {
  Rig rig(Headless());
  std::string error;
  EXPECT_EQ(rig.sdk.HandleScriptLine(GetParam().line, error), GetParam().ok) << error;
  // The reason is filled in exactly when a line is refused, so a caller can print it without
  // checking anything else.
  EXPECT_EQ(error.empty(), GetParam().ok);
}

// Runs of spaces count as one, and surplus words are refused. A credit may be zero or as large as
// 2147483647, but not one more, negative or fractional. "sdk closead" and "sdk closewall" fail
// because a fresh rig has nothing open to close.
INSTANTIATE_TEST_SUITE_P(
    Cases, SdkStandInScriptLines,
    testing::Values(LineCase{"sdk organic yes", true}, LineCase{"sdk organic no", true},
                    LineCase{"sdk ads ready", true}, LineCase{"sdk ads none", true}, LineCase{"sdk reward no", true},
                    LineCase{"sdk cashout refuse", true}, LineCase{"sdk  credit   tapjoy  0", true},
                    LineCase{"sdk credit ironsource 2147483647", true}, LineCase{"sdk organic maybe", false},
                    LineCase{"sdk organic", false}, LineCase{"sdk ads ready now", false},
                    LineCase{"sdk credit ironsource -5", false}, LineCase{"sdk credit ironsource 2147483648", false},
                    LineCase{"sdk credit fyber 10", false}, LineCase{"sdk credit tapjoy 1.5", false},
                    LineCase{"sdk closead", false}, LineCase{"sdk walls stay", true}, LineCase{"sdk walls close", true},
                    LineCase{"sdk walls", false}, LineCase{"sdk walls open", false}, LineCase{"sdk closewall", false},
                    LineCase{"sdk closewall now", false}, LineCase{"sdk twice", true},
                    LineCase{"sdk twice reward", false}, LineCase{"sdk", false}, LineCase{"sdk dance", false},
                    LineCase{"tap BG/BtnGet", false}));

TEST(SdkStandIn, ScriptLinesChangeTheAnswers) {
  Rig rig(Headless());
  std::string error;
  ASSERT_TRUE(rig.sdk.HandleScriptLine("sdk ads none", error));
  // The line takes effect at once, with no frame run in between, and covers both kinds of ad.
  EXPECT_FALSE(rig.Call("RewardAdIsReady", {}));
  EXPECT_FALSE(rig.Call("InterstitialIsReady", {}));
  ASSERT_TRUE(rig.sdk.HandleScriptLine("sdk ads ready", error));
  EXPECT_TRUE(rig.Call("InterstitialIsReady", {}));
  rig.Call("ShowInterstitialAd", {std::shared_ptr<JavaProxy>(std::make_shared<OnIntersListener>(nullptr))});
  EXPECT_FALSE(rig.sdk.HandleScriptLine("sdk closead", error));  // not played yet
  rig.Call("ShowRewardVideoAd", {std::shared_ptr<JavaProxy>(std::make_shared<OnRewardListener>(nullptr))});
  // The request for a video was dropped, not queued, and the interstitial already showing is left
  // as it was.
  EXPECT_EQ(rig.sdk.Ad()->kind, AdKind::Interstitial);  // one ad at a time
}

struct FlagCase {
  const char* flag;
  const char* value;
  bool ok;
};

class SdkStandInFlags : public testing::TestWithParam<FlagCase> {};

TEST_P(SdkStandInFlags, AreTakenOrRefused) {
  StandInSettings settings;
  std::string error;
  // IsFlag looks at the name alone, so it says yes even in the cases whose value is then refused.
  EXPECT_TRUE(StandInSettings::IsFlag(GetParam().flag));
  EXPECT_EQ(settings.ParseFlag(GetParam().flag, GetParam().value, error), GetParam().ok);
  EXPECT_EQ(error.empty(), GetParam().ok);
}

// Words are matched in their exact case, so "No" is refused. The number of seconds must be the
// whole text, which rules out "5s", and must be a real number within limits: 0 is allowed, while
// -1, nan and 99999 are not.
INSTANTIATE_TEST_SUITE_P(
    Cases, SdkStandInFlags,
    testing::Values(FlagCase{"--sdk-organic", "no", true}, FlagCase{"--sdk-organic", "No", false},
                    FlagCase{"--sdk-ads", "none", true}, FlagCase{"--sdk-ads", "", false},
                    FlagCase{"--sdk-reward", "yes", true}, FlagCase{"--sdk-cashout", "refuse", true},
                    FlagCase{"--sdk-cashout", "deny", false}, FlagCase{"--sdk-options", "x.json", true},
                    FlagCase{"--sdk-options", "", false}, FlagCase{"--sdk-ad-seconds", "0.5", true},
                    FlagCase{"--sdk-ad-seconds", "0", true}, FlagCase{"--sdk-ad-seconds", "-1", false},
                    FlagCase{"--sdk-ad-seconds", "5s", false}, FlagCase{"--sdk-ad-seconds", "nan", false},
                    FlagCase{"--sdk-ad-seconds", "99999", false}));

TEST(SdkStandIn, FlagsSetTheBehaviour) {
  StandInSettings settings;
  std::string error;
  ASSERT_TRUE(settings.ParseFlag("--sdk-organic", "no", error));
  ASSERT_TRUE(settings.ParseFlag("--sdk-ads", "none", error));
  ASSERT_TRUE(settings.ParseFlag("--sdk-reward", "no", error));
  ASSERT_TRUE(settings.ParseFlag("--sdk-cashout", "refuse", error));
  ASSERT_TRUE(settings.ParseFlag("--sdk-ad-seconds", "7.5", error));
  EXPECT_FALSE(settings.organic);
  EXPECT_FALSE(settings.adsReady);
  EXPECT_FALSE(settings.rewardPays);
  EXPECT_FALSE(settings.cashoutAccepts);
  EXPECT_DOUBLE_EQ(settings.adSeconds, 7.5);
  EXPECT_FALSE(StandInSettings::IsFlag("--seed"));
}

}  // namespace
