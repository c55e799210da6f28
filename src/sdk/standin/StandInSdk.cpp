/*
 * Plays the part of an ad, offer wall and cash-out SDK inside the game process. CallStatic
 * journals a call, checks its arguments and passes it to a handler, which changes the ad, wall or
 * credit state or schedules a callback on the worker. A due callback is journaled and posted to
 * the queue with its listener. Update moves the countdowns on and then the worker's clock, so
 * nothing plays or falls due without it. Player presses and script lines go through the same ad
 * and wall functions, and the presenter is only told what to draw.
 */
#include "sdk/standin/StandInSdk.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <utility>

#include "data/CashOutData.h"
#include "platform/core/Random.h"
#include "platform/log/Log.h"
#include "platform/res/ResourceRoot.h"
#include "sdk/JavaNames.h"

namespace QuorvaSDK {
namespace {

// Slot of the wall in both offers and pendingCredits. A value other than Tapjoy shares slot 0 with
// Ironsource, so another wall needs its own index here and larger arrays.
constexpr std::size_t WallIndex(OfferWallType wall) { return wall == OfferWallType::Tapjoy ? 1 : 0; }

std::string_view WallTitle(OfferWallType wall) { return wall == OfferWallType::Tapjoy ? "Tapjoy" : "IronSource"; }

std::optional<OfferWallType> WallWord(std::string_view word) {
  if (word == "ironsource") return OfferWallType::Ironsource;
  if (word == "tapjoy") return OfferWallType::Tapjoy;
  return std::nullopt;
}

// The listener argument when it implements the interface the method calls back.
std::shared_ptr<JavaProxy> ListenerOf(const std::shared_ptr<JavaProxy>& proxy, std::string_view javaInterface,
                                      std::string_view method) {
  // The interface name must match exactly, and a null proxy is turned away like a wrong one. The
  // callers then drop the call, so the game gets no callback.
  if (proxy && proxy->javaInterface == javaInterface) return proxy;
  tt::log::Warn("stand-in SDK: {} needs a {} listener; call ignored", method, javaInterface);
  return nullptr;
}

// Splits at runs of spaces and tabs, so "sdk  credit tapjoy 50" gives four words. The words are
// views into the line and are valid only as long as its text is.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    // Blanks at the end of the line leave an empty stretch here, which must not count as a word
    // because the script verbs check the exact word count.
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

std::filesystem::path DefaultOptionsFile() {
  if (auto found = tt::res::Find("sdk/cashout-options", {".json"})) return *found;
  // Nothing was found, but a path is still returned so that ReadOptions can name it in its
  // warning.
  return tt::res::Root() / "sdk" / "cashout-options.json";
}

// The option list as the publisher's server would send it: the file's text as it is, so
// that a broken file reaches the game's own checks.
std::string ReadOptions(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    tt::log::Warn("stand-in SDK: no cash-out option list at {}; answering with an empty list", file.string());
    // An empty JSON array keeps the answer parseable, and the listener still gets its onResult
    // when the file cannot be opened.
    return "[]";
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// The settings parameter is moved from in the first initializer, so everything after it reads
// this->settings. optionsFile depends on that member and must stay declared after it.
StandInSdk::StandInSdk(StandInSettings settings, std::filesystem::path dataFolder, uint64_t seed,
                       SdkMainThreadQueue& queue)
    : settings(std::move(settings)),
      optionsFile(this->settings.optionsFile.empty() ? DefaultOptionsFile() : this->settings.optionsFile),
      queue(queue),
      journal(dataFolder),
      worker(seed) {
  offers[WallIndex(OfferWallType::Ironsource)] = {
      {"Reach level 20 in Gem Quarry", 300, false},
      {"Install and open Farm Days", 120, false},
      {"Answer a short survey", 200, false},
  };
  offers[WallIndex(OfferWallType::Tapjoy)] = {
      {"Play Word Town for 10 minutes", 150, false},
      {"Sign up for Recipe Box", 250, false},
      {"Watch a video", 20, false},
  };
  tt::log::Info("stand-in SDK: organic {}, ads {}, reward {}, cash-out {}, ads play {} s{}",
                this->settings.organic ? "yes" : "no", this->settings.adsReady ? "ready" : "none",
                this->settings.rewardPays ? "yes" : "no", this->settings.cashoutAccepts ? "accept" : "refuse",
                this->settings.adSeconds, this->settings.headless ? " and end by themselves" : "");
}

// Draws one number from the game's global random engine as the worker's seed, which shifts the
// sequence for whatever draws from that engine afterwards.
StandInSdk::StandInSdk(StandInSettings settings, std::filesystem::path dataFolder)
    : StandInSdk(std::move(settings), std::move(dataFolder), tt::Random::Global().Engine()()) {}

StandInSdk::~StandInSdk() = default;

bool StandInSdk::CallStatic(std::string_view javaClass, std::string_view method, JavaArgs args) {
  // Journaled before any check, so calls to an unknown class or method, or with misfit arguments,
  // are on record too. It must also come before TakeArgs gets hold of the arguments.
  journal.Call(worker.Now(), javaClass, method, args);
  if (javaClass != JavaNames::sdkClass) {
    tt::log::Warn("stand-in SDK: no class {}", javaClass);
    return false;
  }
  using Proxy = std::shared_ptr<JavaProxy>;
  // Shared exit for a wrong number or type of arguments: it warns and returns the false that
  // CallStatic gives back.
  auto misfit = [&] {
    tt::log::Warn("stand-in SDK: {} called with arguments that are not its parameters; ignored", method);
    return false;
  };
  if (method == "init") {
    auto a = TakeArgs<std::string, Proxy>(args);
    if (!a) return misfit();
    if (auto l = ListenerOf(std::get<1>(*a), JavaNames::resultListener, method)) Init(std::move(l));
    // False is also the result of a call that was carried out. Only the two readiness queries
    // return a meaningful value; results of the other calls arrive through listeners.
    return false;
  }
  if (method == "Event") {
    auto a = TakeArgs<std::string, std::string, std::string>(args);
    if (!a) return misfit();
    Event(std::get<0>(*a), std::get<1>(*a), std::get<2>(*a));
    return false;
  }
  if (method == "CashOut") {
    // The three integers and the double must be present with these types for the call to be
    // accepted, but only the data text and the listener are used.
    auto a = TakeArgs<std::string, int32_t, int32_t, int32_t, double, Proxy>(args);
    if (!a) return misfit();
    if (auto l = ListenerOf(std::get<5>(*a), JavaNames::cashoutListener, method))
      Cashout(std::get<0>(*a), std::move(l));
    return false;
  }
  if (method == "GetGoldCashOut") {
    auto a = TakeArgs<Proxy>(args);
    if (!a) return misfit();
    if (auto l = ListenerOf(std::get<0>(*a), JavaNames::goldCashOutListener, method)) GetGoldCashOut(std::move(l));
    return false;
  }
  if (method == "ShowRewardVideoAd" || method == "ShowInterstitialAd") {
    const bool rewarded = method == "ShowRewardVideoAd";
    auto a = TakeArgs<Proxy>(args);
    if (!a) return misfit();
    auto l =
        ListenerOf(std::get<0>(*a), rewarded ? JavaNames::rewardListener : JavaNames::interstitialListener, method);
    if (l) ShowAd(rewarded ? AdKind::RewardedVideo : AdKind::Interstitial, std::move(l));
    return false;
  }
  if (method == "RewardAdIsReady" || method == "InterstitialIsReady") {
    if (!args.empty()) return misfit();
    return settings.adsReady;
  }
  if (method == "ShowOfferwall" || method == "GetOfferwall") {
    const bool show = method == "ShowOfferwall";
    auto a = TakeArgs<int32_t, Proxy>(args);
    if (!a) return misfit();
    // The wall number comes from the game as a plain integer, so it is checked before it can
    // select a slot in the arrays.
    const auto which = OfferWallFromNumber(std::get<0>(*a));
    if (!which) {
      tt::log::Warn("stand-in SDK: {} for an unknown wall {}; ignored", method, std::get<0>(*a));
      return false;
    }
    // The two calls share their parameters but not their listener interface: showing reports the
    // close, getting reports the credit.
    auto l = ListenerOf(std::get<1>(*a), show ? JavaNames::offerwallListener : JavaNames::getOfferwallListener, method);
    if (!l) return false;
    if (show)
      ShowOfferwall(*which, std::move(l));
    else
      GetOfferwall(*which, std::move(l));
    return false;
  }
  if (method == "Vibrator") {
    auto a = TakeArgs<JavaLongArray>(args);
    if (!a) return misfit();
    std::string pattern;
    for (int64_t ms : std::get<0>(*a)) pattern += (pattern.empty() ? "" : ", ") + std::to_string(ms);
    tt::log::Info("stand-in SDK: vibrate {{{}}}", pattern);
    return false;
  }
  tt::log::Warn("stand-in SDK: no method {}", method);
  return false;
}

void StandInSdk::Update(double frameSeconds) {
  // A negative, infinite or NaN frame time counts as zero, so it can neither turn the countdowns
  // back nor finish them at once.
  if (frameSeconds < 0 || !std::isfinite(frameSeconds)) frameSeconds = 0;
  // The ad and the wall go before the worker, so a callback they schedule is timed from the clock
  // as it stood before this frame's Advance.
  UpdateAd(frameSeconds);
  if (wall && settings.headless && settings.headlessWallsClose) {
    wall->secondsOpen += frameSeconds;
    // With frames of 0.4 s the wall reaches 0.4, 0.8 and then 1.2, and closes on the third.
    // CloseOfferwall empties wall, so nothing may use it after this call.
    if (wall->secondsOpen >= headlessWallSeconds) CloseOfferwall();
  }
  worker.Advance(frameSeconds);
}

// --- Calls

void StandInSdk::Init(std::shared_ptr<JavaProxy> listener) {
  // Kept after the first answer because the script line "sdk organic" reports to it again. A later
  // init replaces it.
  attributionListener = std::move(listener);
  SendAttribution();
}

void StandInSdk::SendAttribution() {
  const bool organic = settings.organic;
  // Each sending takes the next number. If a change is sent as 2 while 1 is still waiting, the
  // callback for 1 finds 2 in the counter and drops itself. The counter is atomic because the
  // worker reads it while the main thread raises it.
  const uint64_t generation = attributionGeneration.fetch_add(1) + 1;
  JavaArgs args{std::string("success"), organic, std::string(organic ? "Organic" : "Stand-in Network"),
                std::string(organic ? "" : "stand-in")};
  // The lambda holds its own copy of the listener, so an init that replaces the member does not
  // redirect an answer already scheduled.
  worker.Schedule(worker.Now(), attributionDelay.min, attributionDelay.max,
                  [this, generation, listener = attributionListener, args = std::move(args)]() mutable {
                    if (generation != attributionGeneration.load()) return;
                    // The journal comes first because Post is handed the listener and the
                    // arguments by move.
                    journal.Answer(worker.Now(), listener->javaInterface, "onResult", args);
                    queue.Post(std::move(listener), "onResult", std::move(args));
                  });
}

void StandInSdk::Event(const std::string& kind, const std::string& name, const std::string& value) {
  // An event of another kind is missing from the analytics record and from the counts, though its
  // call is already in the call record.
  if (kind != "CUSTOM" && kind != "LEVEL") {
    tt::log::Warn("stand-in SDK: event of unknown kind {}; not recorded", kind);
    return;
  }
  journal.Analytics(worker.Now(), kind, name, value);
  ++eventsSent[name];
}

int StandInSdk::EventsSent(std::string_view name) const {
  const auto found = eventsSent.find(name);
  return found == eventsSent.end() ? 0 : found->second;
}

void StandInSdk::Cashout(const std::string& data, std::shared_ptr<JavaProxy> listener) {
  // The server refuses a request whose option it cannot read.
  const bool readable = CashOutData::FromJson(data).has_value();
  Answer(AnswerKind::Cashout, cashoutDelay, std::move(listener), "onResult", {readable && settings.cashoutAccepts});
}

void StandInSdk::GetGoldCashOut(std::shared_ptr<JavaProxy> listener) {
  // Read by the worker when it answers, as a server reads its list when asked.
  const double issued = worker.Now();
  // Schedules directly instead of through Answer, because the file is to be read at delivery. This
  // answer therefore has no AnswerKind and "sdk twice" does not affect it.
  worker.Schedule(issued, optionsDelay.min, optionsDelay.max, [this, listener = std::move(listener)]() mutable {
    JavaArgs args{ReadOptions(optionsFile)};
    journal.Answer(worker.Now(), listener->javaInterface, "onResult", args);
    queue.Post(std::move(listener), "onResult", std::move(args));
  });
}

void StandInSdk::ShowAd(AdKind kind, std::shared_ptr<JavaProxy> listener) {
  const char* what = kind == AdKind::RewardedVideo ? "rewarded video" : "interstitial";
  // Neither refusal calls the listener back; the game sees only that no ad appears.
  if (!settings.adsReady) {
    tt::log::Info("stand-in SDK: no {} ready; nothing shown", what);
    return;
  }
  if (ad) {
    tt::log::Info("stand-in SDK: an ad is already showing; {} not shown", what);
    return;
  }
  AdView view;
  view.kind = kind;
  view.secondsLeft = settings.adSeconds;
  view.wholeSecondsLeft = static_cast<int>(std::ceil(settings.adSeconds));
  // A rewarded video can be closed from the start, at the price of the reward. An interstitial has
  // to play out first.
  view.closeEnabled = kind == AdKind::RewardedVideo;
  ad = ActiveAd{view, std::move(listener), false};
  tt::log::Info("stand-in SDK: {} shown for {} s", what, settings.adSeconds);
  ShowAdState();
  // An ad of no length has played at once.
  if (settings.adSeconds <= 0) UpdateAd(0);
}

void StandInSdk::ShowOfferwall(OfferWallType which, std::shared_ptr<JavaProxy> listener) {
  // One wall at a time: a second request leaves the open wall and its listener in place, and the
  // new listener hears nothing.
  if (wall) {
    tt::log::Info("stand-in SDK: the {} wall is already open", WallTitle(wall->wall));
    return;
  }
  wall = ActiveWall{which, std::move(listener), 0};
  tt::log::Info("stand-in SDK: {} wall opened", WallTitle(which));
  ShowWallState();
}

void StandInSdk::GetOfferwall(OfferWallType which, std::shared_ptr<JavaProxy> listener) {
  auto& pending = pendingCredits[WallIndex(which)];
  // With no credit waiting the listener is not called at all, rather than told of zero coins.
  if (pending.empty()) return;
  // One report answers the request; the credits are added up, as many as 32 bits hold.
  int64_t sum = 0;
  // Credits are taken oldest first, up to the first that would not fit. With 2147483647 and then
  // 20 waiting, this query reports 2147483647 and the 20 stays for the next. The 64-bit sum lets
  // the check itself pass the 32-bit limit without overflow.
  std::size_t taken = 0;
  while (taken < pending.size() && sum + pending[taken] <= std::numeric_limits<int32_t>::max()) sum += pending[taken++];
  pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(taken));
  if (!pending.empty())
    tt::log::Info("stand-in SDK: {} credits of the {} wall wait for its next query: their sum passes 32 bits",
                  pending.size(), WallTitle(which));
  Answer(AnswerKind::Credit, creditDelay, std::move(listener), "onCredited", {static_cast<int32_t>(sum)});
}

// --- Answers

void StandInSdk::Answer(AnswerKind kind, Delay delay, std::shared_ptr<JavaProxy> listener, std::string method,
                        JavaArgs args) {
  if (!listener) return;
  // Everything but this is captured by value, so the lambda can be scheduled twice: each scheduled
  // copy moves out of its own captures only.
  auto send = [this, listener, method, args]() mutable {
    journal.Answer(worker.Now(), listener->javaInterface, method, args);
    queue.Post(std::move(listener), std::move(method), std::move(args));
  };
  // Reads and clears the flag in one step, so only the first answer of this kind after Twice is
  // doubled. The flag stays set until such an answer is sent.
  const bool twice = std::exchange(twiceNext[static_cast<std::size_t>(kind)], false);
  worker.Schedule(worker.Now(), delay.min, delay.max, send);
  if (!twice) return;
  tt::log::Info("stand-in SDK: {}.{} will arrive twice", listener->javaInterface, method);
  // The copy gets the same delay range moved up by twiceGap: an ad callback due within 0.05 to
  // 0.15 s has its copy due within 0.55 to 0.65 s.
  worker.Schedule(worker.Now(), delay.min + twiceGap, delay.max + twiceGap, std::move(send));
}

void StandInSdk::Twice() {
  twiceNext.fill(true);
  tt::log::Info("stand-in SDK: the next reward, cash-out answer, ad close, wall close and credit arrive twice");
}

// --- The ad

void StandInSdk::UpdateAd(double seconds) {
  // Once played, an ad may stay on screen waiting for its close button. Without this check each
  // further frame would send the reward again.
  if (!ad || ad->played) return;
  AdView& view = ad->view;
  view.secondsLeft = std::max(0.0, view.secondsLeft - seconds);
  const int whole = static_cast<int>(std::ceil(view.secondsLeft));
  // The presenter is called only when the shown number changes. From 5.0 s, a frame of 0.5 leaves
  // 4.5, still shown as 5; the next leaves 4.0, and the ad is redrawn with 4.
  const bool changed = whole != view.wholeSecondsLeft;
  view.wholeSecondsLeft = whole;
  if (view.secondsLeft > 0) {
    if (changed) ShowAdState();
    return;
  }
  // Played to the end.
  ad->played = true;
  view.closeEnabled = true;
  if (view.kind == AdKind::RewardedVideo && settings.rewardPays) {
    view.rewarded = true;
    // The reward is sent when the countdown ends, not when the ad is closed. The listener is
    // copied because the ad is still active and EndAd uses it later.
    Answer(AnswerKind::Reward, adCallbackDelay, ad->listener, "onReward", {});
  }
  if (settings.headless) {
    // EndAd resets ad, which leaves the view reference dangling, so nothing may read it from here
    // on.
    EndAd();
  } else {
    ShowAdState();
  }
}

bool StandInSdk::CloseAd() {
  if (!ad || !ad->view.closeEnabled) return false;
  EndAd();
  return true;
}

void StandInSdk::EndAd() {
  // The ad is moved out and cleared before anything is called, so Ad() is already empty when the
  // presenter hides it, and a new ad could start.
  ActiveAd ended = std::move(*ad);
  ad.reset();
  // Only an interstitial reports its close. The listener of a rewarded video hears of the reward
  // or of nothing.
  if (ended.view.kind == AdKind::Interstitial) {
    Answer(AnswerKind::InterstitialClose, adCallbackDelay, std::move(ended.listener), "onClosed", {});
  } else if (!ended.view.rewarded) {
    tt::log::Info("stand-in SDK: rewarded video ended before the reward; nothing paid");
  }
  if (presenter) presenter->HideAd();
}

void StandInSdk::ShowAdState() {
  if (presenter && ad) presenter->ShowAd(ad->view);
}

std::optional<AdView> StandInSdk::Ad() const {
  if (!ad) return std::nullopt;
  return ad->view;
}

// --- The offer walls

std::vector<OfferView>& StandInSdk::Offers(OfferWallType which) { return offers[WallIndex(which)]; }

bool StandInSdk::CompleteOffer(std::size_t index) {
  if (!wall) return false;
  auto& list = Offers(wall->wall);
  // The completed mark makes each offer pay once. It lives in the SDK's own list, not in the open
  // wall, so it is still there when the wall is opened again.
  if (index >= list.size() || list[index].completed) return false;
  list[index].completed = true;
  // The coins only wait here: the third Tapjoy offer leaves 20, which the game receives when it
  // next calls GetOfferwall for that wall.
  Credit(wall->wall, list[index].coins);
  ShowWallState();
  return true;
}

void StandInSdk::Credit(OfferWallType which, int32_t amount) {
  pendingCredits[WallIndex(which)].push_back(amount);
  tt::log::Info("stand-in SDK: {} coins waiting on the {} wall", amount, WallTitle(which));
}

void StandInSdk::CloseOfferwall() {
  if (!wall) return;
  ActiveWall closed = std::move(*wall);
  // Cleared before the presenter is called, as in EndAd. Credits still waiting are kept, since
  // they belong to the wall's slot and not to its being open.
  wall.reset();
  Answer(AnswerKind::WallClose, adCallbackDelay, std::move(closed.listener), "onClosed", {});
  if (presenter) presenter->HideOfferwall();
}

void StandInSdk::ShowWallState() {
  // The check on wall also guarantees that Offerwall() returns a value to dereference.
  if (presenter && wall) presenter->ShowOfferwall(*Offerwall());
}

std::optional<OfferwallView> StandInSdk::Offerwall() const {
  if (!wall) return std::nullopt;
  // Holds a copy of the offers, so a view kept by the caller does not show later completions.
  return OfferwallView{wall->wall, std::string(WallTitle(wall->wall)), offers[WallIndex(wall->wall)]};
}

void StandInSdk::SetPresenter(IAdPresenter* newPresenter) {
  presenter = newPresenter;
  // A presenter set while an ad or a wall is open gets its current state at once instead of
  // waiting for the next change.
  ShowAdState();
  ShowWallState();
}

// --- Script lines

bool StandInSdk::HandleScriptLine(std::string_view line, std::string& error) {
  const auto words = Words(line);
  if (words.empty() || words[0] != "sdk") {
    error = "not an sdk line";
    return false;
  }
  const std::string_view verb = words.size() > 1 ? words[1] : std::string_view();
  // Serves the verbs that set one setting. The word goes through the parser of the matching
  // settings flag, so both accept the same words, while the error is worded for the script line.
  auto two = [&](std::string_view flag) {
    if (words.size() != 3) {
      error = "sdk " + std::string(verb) + " takes one word";
      return false;
    }
    std::string flagError;
    if (!settings.ParseFlag(flag, words[2], flagError)) {
      error = "sdk " + std::string(verb) + ": '" + std::string(words[2]) + "' is not one of its words";
      return false;
    }
    return true;
  };
  if (verb == "organic") {
    // Remembered so that repeating the current value sends no second attribution. Before init
    // there is no listener, and the new value simply goes out with the first answer.
    const bool before = settings.organic;
    if (!two("--sdk-organic")) return false;
    // The attribution can change while the game runs: the SDK tells its listener again.
    if (attributionListener && settings.organic != before) SendAttribution();
    return true;
  }
  if (verb == "ads") return two("--sdk-ads");
  if (verb == "reward") return two("--sdk-reward");
  if (verb == "cashout") return two("--sdk-cashout");
  if (verb == "credit") {
    const auto which = words.size() == 4 ? WallWord(words[2]) : std::nullopt;
    int32_t amount = -1;
    if (which) {
      const auto w = words[3];
      const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), amount);
      // The whole word must be a number that fits: "12x" stops before its end and 2147483648 is
      // out of range, so both become -1 and are refused below. Zero is accepted.
      if (ec != std::errc() || end != w.data() + w.size()) amount = -1;
    }
    if (!which || amount < 0) {
      error = "sdk credit takes ironsource or tapjoy and a whole number of coins from 0 to 2147483647";
      return false;
    }
    Credit(*which, amount);
    return true;
  }
  if (verb == "walls") {
    if (words.size() != 3 || (words[2] != "close" && words[2] != "stay")) {
      error = "sdk walls takes close or stay";
      return false;
    }
    // Takes effect only in a headless run, where Update closes the wall by itself.
    settings.headlessWallsClose = words[2] == "close";
    return true;
  }
  if (verb == "closewall") {
    if (words.size() != 2) {
      error = "sdk closewall takes no word";
      return false;
    }
    // CloseOfferwall does nothing when no wall is open, so the script's error has to be raised
    // here.
    if (!wall) {
      error = "sdk closewall: no offer wall is open";
      return false;
    }
    CloseOfferwall();
    return true;
  }
  if (verb == "closead") {
    if (words.size() != 2) {
      error = "sdk closead takes no word";
      return false;
    }
    // Checked apart from CloseAd, whose false would not tell a missing ad from one that cannot be
    // closed yet.
    if (!ad) {
      error = "sdk closead: no ad is showing";
      return false;
    }
    if (!CloseAd()) {
      error = "sdk closead: the ad cannot be closed yet";
      return false;
    }
    return true;
  }
  if (verb == "twice") {
    if (words.size() != 2) {
      error = "sdk twice takes no word";
      return false;
    }
    Twice();
    return true;
  }
  error = "unknown sdk line; sdk takes organic, ads, reward, cashout, credit, closead, walls, closewall or twice";
  return false;
}

}  // namespace QuorvaSDK
