#pragma once
// The in-process stand-in for the publisher SDK, the default bridge backend. It answers
// the game's calls the way the publisher's SDK does, from a worker thread of its own and
// after realistic delays: the attribution, rewarded videos and interstitials (shown as a
// short full-screen ad of its own), two offer walls whose completed offers are credited
// on the next GetOfferwall, the cash-out option list from a JSON file and cash-out
// answers. Every call is recorded in sdk-calls.jsonl and every analytics event in
// analytics.jsonl in the data folder.
//
// Everything but the worker runs on the main thread: CallStatic (the game calls the SDK
// from the main thread only), Update, the script lines and the presenter's presses.
#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/JavaBridge.h"
#include "sdk/SdkMainThreadQueue.h"
#include "sdk/standin/AdPresenter.h"
#include "sdk/standin/SdkJournal.h"
#include "sdk/standin/StandInSettings.h"
#include "sdk/standin/StandInWorker.h"

namespace QuorvaSDK {

class StandInSdk : public IJavaBridge {
 public:
  // `dataFolder` receives the two records (none when empty); the answers go to `queue`.
  // The worker's random source is seeded from `seed`.
  StandInSdk(StandInSettings settings, std::filesystem::path dataFolder, uint64_t seed,
             SdkMainThreadQueue& queue = SdkMainThreadQueue::Main());
  // Seeded from the game's random source (main thread), so --seed replays the timing.
  StandInSdk(StandInSettings settings, std::filesystem::path dataFolder);
  ~StandInSdk() override;

  bool CallStatic(std::string_view javaClass, std::string_view method, JavaArgs args) override;
  // Plays the ad and the headless offer wall on, then lets the worker answer what is due.
  void Update(double frameSeconds) override;

  // A script line "sdk WORD ...": organic yes|no, ads ready|none, reward yes|no,
  // cashout accept|refuse, credit ironsource|tapjoy AMOUNT, closead, walls close|stay,
  // closewall, twice. False with `error` set for a line it does not take.
  bool HandleScriptLine(std::string_view line, std::string& error);

  // The presenter that draws the ad and the walls (an observer; null for none).
  void SetPresenter(IAdPresenter* presenter);

  // The player's presses. CloseAd is refused (false) while the close button is disabled.
  bool CloseAd();
  bool CompleteOffer(std::size_t index);
  void CloseOfferwall();
  // Leaves a credit that the wall's next GetOfferwall reports (what completing an offer does).
  // One GetOfferwall is answered by one report: the credits waiting then, added up (as many
  // as 32 bits hold; the rest wait for the next).
  void Credit(OfferWallType wall, int32_t amount);

  // The answers that can pay or count something, one kind each.
  enum class AnswerKind { Reward, Cashout, InterstitialClose, WallClose, Credit };
  static constexpr std::size_t answerKinds = 5;
  // The next answer of every kind arrives twice, the copy `twiceGap` seconds after the
  // first (an SDK that reports again, late): what the script line "sdk twice" does.
  void Twice();

  // How many analytics events of this name the game sent (CUSTOM and LEVEL alike).
  int EventsSent(std::string_view name) const;

  std::optional<AdView> Ad() const;
  std::optional<OfferwallView> Offerwall() const;
  const StandInSettings& Settings() const { return settings; }
  double Now() const { return worker.Now(); }

  // The answer delays, in seconds of the SDK clock: the lowest and highest the worker draws.
  struct Delay {
    double min;
    double max;
  };
  static constexpr Delay attributionDelay{0.3, 1.2};
  static constexpr Delay optionsDelay{0.2, 0.6};
  static constexpr Delay cashoutDelay{0.5, 1.5};
  static constexpr Delay creditDelay{0.2, 0.5};
  static constexpr Delay adCallbackDelay{0.05, 0.15};
  // A headless run has nobody to close a wall: it reports closed after this long.
  static constexpr double headlessWallSeconds = 1.0;
  static constexpr double twiceGap = 0.5;

 private:
  struct ActiveAd {
    AdView view;
    std::shared_ptr<JavaProxy> listener;
    bool played = false;
  };
  struct ActiveWall {
    OfferWallType wall;
    std::shared_ptr<JavaProxy> listener;
    double secondsOpen = 0;
  };

  // Calls of the SDK's methods, with their arguments already checked.
  void Init(std::shared_ptr<JavaProxy> listener);
  void Event(const std::string& kind, const std::string& name, const std::string& value);
  void Cashout(const std::string& data, std::shared_ptr<JavaProxy> listener);
  void GetGoldCashOut(std::shared_ptr<JavaProxy> listener);
  void ShowAd(AdKind kind, std::shared_ptr<JavaProxy> listener);
  void ShowOfferwall(OfferWallType wall, std::shared_ptr<JavaProxy> listener);
  void GetOfferwall(OfferWallType wall, std::shared_ptr<JavaProxy> listener);

  void SendAttribution();
  // The worker calls `method` of `listener` after a delay: recorded, then handed to the
  // main thread through the queue; twice when "sdk twice" asked for the kind.
  void Answer(AnswerKind kind, Delay delay, std::shared_ptr<JavaProxy> listener, std::string method, JavaArgs args);
  void UpdateAd(double seconds);
  void EndAd();
  void ShowAdState();
  void ShowWallState();
  std::vector<OfferView>& Offers(OfferWallType wall);

  StandInSettings settings;
  std::filesystem::path optionsFile;
  SdkMainThreadQueue& queue;
  SdkJournal journal;
  std::shared_ptr<JavaProxy> attributionListener;
  // Bumped by every attribution answer sent: an answer still on its way when a newer one
  // is sent is dropped, so the newest attribution is the one the game ends with.
  std::atomic<uint64_t> attributionGeneration{0};
  std::optional<ActiveAd> ad;
  std::optional<ActiveWall> wall;
  std::array<std::vector<OfferView>, 2> offers;
  std::array<std::vector<int32_t>, 2> pendingCredits;
  std::array<bool, answerKinds> twiceNext{};
  std::map<std::string, int, std::less<>> eventsSent;
  IAdPresenter* presenter = nullptr;
  // Last: its thread runs answers that use the members above, so it stops first.
  StandInWorker worker;
};

}  // namespace QuorvaSDK
