#include "app/SoakSegment.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

#include <SDL.h>

#include "app/CommandLine.h"
#include "app/GameRun.h"
#include "app/SoakJournal.h"
#include "app/SoakLedger.h"
#include "app/SoakPlayer.h"
#include "data/DataManager.h"
#include "data/SaveCodec.h"
#include "data/SaveData.h"
#include "frame/Tool.h"
#include "frame/UIManager.h"
#include "frame/UIName.h"
#include "platform/core/Calendar.h"
#include "platform/core/Random.h"
#include "platform/log/FrameLog.h"
#include "platform/log/Log.h"
#include "platform/res/DecodeAhead.h"
#include "platform/store/Files.h"
#include "play/ItemCube.h"
#include "play/UIMain.h"
#include "sdk/SdkBackend.h"
#include "sdk/SdkSettings.h"

namespace {

// Steps without a level's end after which the player is taken to be stuck.
constexpr long long kStuckSteps = 5000;

// Appends whole lines with one write() each, which a SIGKILL cannot tear.
class LineFile {
 public:
  explicit LineFile(const std::filesystem::path& path)
      : fd(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644)) {}
  ~LineFile() {
    if (fd >= 0) ::close(fd);
  }
  LineFile(const LineFile&) = delete;
  LineFile& operator=(const LineFile&) = delete;
  void Write(const std::string& line) {
    const std::string whole = line + "\n";
    if (fd >= 0) (void)!::write(fd, whole.data(), whole.size());
  }
  bool Empty() const { return fd >= 0 && ::lseek(fd, 0, SEEK_END) == 0; }

 private:
  int fd;
};

long long DayOf(const tt::DateTime& t) { return tt::Calendar::ToSeconds(t) / 86400; }

UIMain* PlayScreen() {
  auto* main = dynamic_cast<UIMain*>(UIManager::Instance().FindUI(UIName::UIMain));
  return main && main->element()->activeInHierarchy() ? main : nullptr;
}

// The board's rules at rest: every tile dealt is on the board, in the tray or matched
// away, and the tray never rests on three of a kind.
std::string CheckTiles() {
  UIMain* main = PlayScreen();
  if (!main || main->Busy()) return "";
  const std::size_t board = main->BoardCubes().size(), tray = main->TrayCubes().size();
  if (board + tray + main->eliminatedCount != main->levelCubes.size())
    return "tiles dealt " + std::to_string(main->levelCubes.size()) + " but " + std::to_string(board) +
           " on the board + " + std::to_string(tray) + " in the tray + " + std::to_string(main->eliminatedCount) +
           " matched";
  std::map<int32_t, int> kinds;
  for (const ItemCube* c : main->TrayCubes())
    if (++kinds[c->ci.size] >= 3) return "the tray rests on three tiles of kind " + std::to_string(c->ci.size);
  return "";
}

std::string OutcomeShown() {
  UIManager& ui = UIManager::Instance();
  if (ui.GetUIActive(UIName::UILevelUpTip)) return "passed";
  if (ui.GetUIActive(UIName::UILevelFailde)) return "failed";
  return "";
}

std::string OpenPanels() {
  std::string s;
  for (const char* name : UIName::all)
    if (UIManager::Instance().GetUIActive(name)) s += std::string(s.empty() ? "" : " ") + name;
  return s;
}

uint64_t Mix(uint64_t a, uint64_t b) {
  std::seed_seq seq{static_cast<uint32_t>(a), static_cast<uint32_t>(a >> 32), static_cast<uint32_t>(b),
                    static_cast<uint32_t>(b >> 32)};
  std::mt19937_64 r(seq);
  return r();
}

// The record on disk, as the game was to load it (nullopt when there is none to read).
std::optional<PlayerData> SavedRecord(const std::filesystem::path& folder) {
  std::vector<uint8_t> bytes;
  if (!tt::store::ReadFile(folder / SaveData::PlayerDataFile, bytes)) return std::nullopt;
  auto decoded = DecodePlayerData(bytes);
  if (!decoded) return std::nullopt;
  return *decoded;
}

}  // namespace

std::string SoakState::Text() const {
  std::ostringstream s;
  s.precision(17);
  s << segment << " " << step << " " << levels << " " << passed << " " << failed << " " << lastLevelStep << " "
    << calendarSeconds << " " << gameSeconds << " " << killed;
  return s.str();
}

bool SoakState::Parse(const std::string& text, SoakState& out) {
  std::istringstream s(text);
  SoakState st;
  if (!(s >> st.segment >> st.step >> st.levels >> st.passed >> st.failed >> st.lastLevelStep >> st.calendarSeconds >>
        st.gameSeconds >> st.killed))
    return false;
  out = st;
  return true;
}

bool SoakOrganic(const SoakOptions& o, uint64_t seed) {
  std::mt19937_64 runRng(seed);
  return o.organic.value_or(std::uniform_int_distribution<int>(0, 1)(runRng) == 1);
}

int RunSoakSegment(const CommandLine& cl, const SoakOptions& o, uint64_t seed, const std::filesystem::path& folder) {
  SoakState state;
  if (!SoakState::Parse(o.segment, state)) {
    std::cerr << "tiletray: --soak-segment is not a soak's state: " << o.segment << "\n";
    return 2;
  }
  std::mt19937_64 rng(Mix(seed, static_cast<uint64_t>(state.segment)));
  std::uniform_real_distribution<double> chance(0, 1);
  const auto fail = [&](const std::string& what) {
    const std::string text = "soak broken at step " + std::to_string(state.step) + " (seed " + std::to_string(seed) +
                             ", segment " + std::to_string(state.segment) + "): " + what;
    LineFile(folder / "soak-break.txt").Write(text);
    std::cerr << text << std::endl;
    return kSoakBroken;
  };

  tt::Calendar::Set(tt::Calendar::FromSeconds(state.calendarSeconds));
  SoakJournal journal(folder);
  if (std::string error = journal.CheckFiles(state.killed != 0); !error.empty()) return fail(error);
  const std::optional<PlayerData> saved = SavedRecord(folder);
  journal.Listen();
  tt::Random::SeedGlobal(Mix(seed ^ 0x5eed, static_cast<uint64_t>(state.segment)));

  // The stand-in SDK's answers: the rules' own in steady mode, else drawn for the segment.
  const bool organic = SoakOrganic(o, seed);
  QuorvaSDK::SdkSettings sdk;
  if (!cl.sdkConfig.empty()) sdk.configFile = cl.sdkConfig;
  sdk.javaClassPath = cl.sdkJava;  // --sdk-java: the same answers from the SDK's Java class
  std::string ignored;
  sdk.ParseFlag("--sdk-organic", organic ? "yes" : "no", ignored);
  if (!o.steady) {
    sdk.ParseFlag("--sdk-ads", chance(rng) < 0.8 ? "ready" : "none", ignored);
    sdk.ParseFlag("--sdk-reward", chance(rng) < 0.85 ? "yes" : "no", ignored);
    sdk.ParseFlag("--sdk-cashout", chance(rng) < 0.7 ? "accept" : "refuse", ignored);
    sdk.ParseFlag("--sdk-ad-seconds", std::to_string(std::uniform_int_distribution<int>(0, 5)(rng)), ignored);
  }

  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  // Where the segment draws its frames, pictures are decoded ahead as in a window; stopped
  // once the run is gone.
  const bool drawing = o.drawEvery > 0;
  tt::res::DecodeAhead::Instance().SetEnabled(drawing);
  struct StopDecodingAhead {
    ~StopDecodingAhead() { tt::res::DecodeAhead::Instance().SetEnabled(false); }
  } stopDecodingAhead;
  if (drawing) tt::res::DecodeAhead::Instance().WantTemplate("Prefabs/UI/UILoading");
  // Each frame's figures and what it opened or decoded, read after the frame.
  const std::unique_ptr<tt::FrameLog> frameLog = tt::FrameLog::InMemory();
  {
    GameRun run(sdk, folder, tt::Renderer::CreateHeadless(cl.windowW, cl.windowH), true);
    PlayerData& player = DataManager::Instance().playerData;
    // The record the game loaded is the one on disk (or the first-use record when there is none).
    if (saved && !(*saved == player)) return fail("the loaded player record is not the one on disk");
    SoakLedger ledger(folder);
    if (std::string error = ledger.Resume(player); !error.empty()) return fail(error);
    if (!Tool::IsToday(player.lastSignDate)) ledger.TasksRenewed();
    DataManager::Instance().balanceLedger = &ledger;
    struct Uninstall {
      ~Uninstall() { DataManager::Instance().balanceLedger = nullptr; }
    } uninstall;
    LineFile progress(folder / "soak-progress.log");
    LineFile lost(folder / "soak-lost.log");
    if (ledger.lostAtResume > 0)
      lost.Write(std::to_string(state.segment) + " " + std::to_string(ledger.lostAtResume) + " " + ledger.lostReasons);
    if (journal.newerAtStart > 0) lost.Write(std::to_string(state.segment) + " newer-save");
    LineFile frames(folder / "soak-frames.log");
    std::optional<LineFile> trace;
    if (!o.trace.empty()) {
      trace.emplace(o.trace);
      if (trace->Empty())
        trace->Write(
            "level,outcome,game_seconds,day,coin,paypal,rewarded_ads,gameDays,AdViewsCoin,AdViewsPaypal,"
            "cashout_ad_views,record_level,promptNum,returnNum,refreshNum");
    }

    // Frame logic times in 10 µs buckets, and the drawn frames' whole times (input, logic,
    // drawing and presenting), written at each level's end.
    std::map<long long, long long> buckets, wholeBuckets;
    auto writeFrames = [&] {
      for (auto [tag, list] : {std::pair{"F", &buckets}, std::pair{"W", &wholeBuckets}}) {
        std::string line = tag;
        for (const auto& [b, n] : *list) line += " " + std::to_string(b) + ":" + std::to_string(n);
        if (!list->empty()) frames.Write(line);
        list->clear();
      }
    };
    tt::FrameLoop& loop = run.loop();
    loop.SetFrameLog(frameLog.get());
    const double dayStartedAt = state.gameSeconds;
    long long nextMorning = 0;
    // Frames a window would drop (input + logic + drawing + presenting over a sixtieth of a
    // second; an undrawn frame by its input and logic alone), and frames whose logic alone
    // took 100 ms or more, named by the action they were part of.
    LineFile slowLog(folder / "soak-slow.log");
    struct SlowFrame {
      long long frame;
      bool stall, drawn;
      double input, logic, draw, present;
      std::string events;
    };
    std::vector<SlowFrame> slow;
    long long segmentFrame = 0;
    const auto writeSlow = [&](const std::string& action) {
      for (const SlowFrame& f : slow) {
        char figures[160];
        if (f.drawn)
          std::snprintf(figures, sizeof figures, "%.1f ms (input %.1f, logic %.1f, draw %.1f, present %.1f)",
                        f.input + f.logic + f.draw + f.present, f.input, f.logic, f.draw, f.present);
        else
          std::snprintf(figures, sizeof figures, "%.1f ms (input %.1f, logic %.1f, undrawn)", f.input + f.logic,
                        f.input, f.logic);
        slowLog.Write(std::to_string(state.segment) + " " + std::to_string(state.step) + " " + std::to_string(f.frame) +
                      " " + (f.stall ? kSoakStall : kSoakDropped) + " " + figures + " " + action + " | " + f.events);
      }
      slow.clear();
    };
    // Which frames are drawn: every one, every Nth and those that open or show a panel with
    // the two after them, or none.
    int drawAfterPanel = 0;
    const auto drawThis = [&] {
      if (frameLog->Noted("open") || frameLog->Noted("show")) drawAfterPanel = 3;
      const bool draw =
          o.drawEvery == 1 || (o.drawEvery > 1 && (segmentFrame % o.drawEvery == 0 || drawAfterPanel > 0));
      if (drawAfterPanel > 0) --drawAfterPanel;
      return draw;
    };
    SoakPlayer* inputs = nullptr;  // the player, once it is made
    bool slowed = false;           // --soak-slow's frame has stalled
    double soakInputMs = 0;        // the segment's own opening of a panel between frames
    auto step = [&] {
      const bool lose = o.loseAtStep >= 0 && state.step >= o.loseAtStep;
      std::function<void()> frameEnd;
      if (lose) frameEnd = std::exchange(loop.onFrameEnd, nullptr);
      const double inputMs = std::exchange(soakInputMs, 0.0) + (inputs ? inputs->TakeInputMs() : 0.0);
      std::function<void()> frameStart;
      const bool stall = state.step == o.slowAtStep && !slowed;
      if (stall) {
        // Tests only: this frame's logic stalls.
        slowed = true;
        frameStart = loop.onFrameStart;
        loop.onFrameStart = [&frameStart] {
          if (frameStart) frameStart();
          std::this_thread::sleep_for(std::chrono::milliseconds(120));
        };
      }
      const auto t0 = std::chrono::steady_clock::now();
      loop.StepFixed();
      if (stall) loop.onFrameStart = std::move(frameStart);
      const auto us =
          std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0).count();
      if (lose) loop.onFrameEnd = std::move(frameEnd);
      ++buckets[us / 10];
      ++segmentFrame;
      const bool drawn = drawThis();
      if (drawn) {
        loop.DrawFrame();
        // The rest of the sixtieth of a second goes to the pictures being decoded ahead, as
        // a window waiting for the screen leaves it.
        const double left = tt::FrameLoop::kFixedStep * 1000.0 -
                            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        if (left > 0) tt::res::DecodeAhead::Instance().WaitWorker(left);
      }
      const double whole = inputMs + frameLog->logic() + frameLog->draw() + frameLog->present();
      if (drawn) ++wholeBuckets[static_cast<long long>(whole * 100)];
      if (whole > kSoakFrameBudgetMs || us >= 100000)
        slow.push_back({segmentFrame, us >= 100000, drawn, inputMs, frameLog->logic(), frameLog->draw(),
                        frameLog->present(), frameLog->events()});
      frameLog->ClearNotes();
      state.gameSeconds += tt::FrameLoop::kFixedStep;
      // The frame made entries (or the input before it did): once its saves are on disk
      // they are committed, and a kill from here on must not take them back.
      if (ledger.Entries() > ledger.Committed()) {
        if (lose && ledger.MovedAfter(ledger.Committed())) {
          ledger.Commit();
          std::cerr << "soak: --soak-lose: the frame's saves were skipped at step " << state.step << std::endl;
          ::_exit(kSoakKilledItself);
        }
        SaveData::Flush();
        ledger.Commit();
      }
    };
    step();  // the first frame: the scene's first-frame steps
    writeSlow("the segment's first frame");
    SoakPlayer soakPlayer(loop, run.game().uiRoot, step, o.player, rng());
    inputs = &soakPlayer;
    const long long quota = o.steady ? o.levels : std::uniform_int_distribution<long long>(1, 40)(rng);
    long long segmentLevels = 0;
    std::string shown = OutcomeShown();
    while (state.levels < o.levels && segmentLevels < quota && !loop.quitting()) {
      ++state.step;
      ledger.At(state.step, DayOf(tt::Calendar::Now()));
      if (!o.steady) {
        // The SDK changes its answers, offers credit, and the calendar jumps on.
        const double r = chance(rng);
        if (r < 0.01)
          QuorvaSDK::RunSdkScriptLine(chance(rng) < 0.8 ? "sdk ads ready" : "sdk ads none");
        else if (r < 0.02)
          QuorvaSDK::RunSdkScriptLine(chance(rng) < 0.85 ? "sdk reward yes" : "sdk reward no");
        else if (r < 0.03)
          QuorvaSDK::RunSdkScriptLine(chance(rng) < 0.7 ? "sdk cashout accept" : "sdk cashout refuse");
        else if (r < 0.035)
          QuorvaSDK::RunSdkScriptLine("sdk credit " + std::string(chance(rng) < 0.5 ? "ironsource " : "tapjoy ") +
                                      std::to_string(std::uniform_int_distribution<int>(1, 400)(rng)));
        else if (r < 0.04)
          tt::Calendar::Set(tt::Calendar::FromSeconds(tt::Calendar::ToSeconds(tt::Calendar::Now()) +
                                                      std::uniform_int_distribution<long long>(3600, 30 * 3600)(rng)));
        else if (r < 0.042)
          tt::Calendar::Set(tt::Calendar::FromSeconds(tt::Calendar::ToSeconds(tt::Calendar::Now()) +
                                                      86400 * std::uniform_int_distribution<long long>(1, 3)(rng)));
        else if (r < 0.044 && PlayScreen()) {
          // No screen leads to the ship's coin panel; a script opens it by name, and so does the soak.
          const auto t0 = std::chrono::steady_clock::now();
          UIManager::Instance().OpenUI(UIName::UISpaceShipCoin);
          soakInputMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        }
      } else if (o.dayMinutes > 0 && state.gameSeconds - dayStartedAt >= o.dayMinutes * 60) {
        // The day's play is over: the player closes the game and starts it again the next
        // morning (a start is where the game counts a day played).
        nextMorning = (DayOf(tt::Calendar::Now()) + 1) * 86400 + 8 * 3600;
        break;
      }
      const std::string action = soakPlayer.Act();
      tt::log::Debug("soak step {}: {}", state.step, action);
      writeSlow(action);
      if (state.step == o.breakAtStep) player.coin += 1;  // tests: a change no rule made

      const std::string now = OutcomeShown();
      if (!now.empty() && shown.empty()) {
        ++state.levels;
        ++segmentLevels;
        state.lastLevelStep = state.step;
        (now == "passed" ? state.passed : state.failed) += 1;
        writeFrames();
        if (trace) {
          std::ostringstream line;
          line.precision(10);
          const PlayerData& p = player;
          line << state.levels << "," << now << "," << state.gameSeconds << "," << DayOf(tt::Calendar::Now()) << ","
               << p.coin << "," << p.paypal << "," << ledger.adsPaid << "," << p.gameDays << "," << p.AdViewsCoin << ","
               << p.AdViewsPaypal << ","
               << (int64_t{p.AdViewsCoin} + p.AdViewsPaypal + p.refreshAdViews + p.turntableAdViews + p.promptAdViews)
               << "," << p.level << "," << p.promptNum << "," << p.returnNum << "," << p.refreshNum;
          trace->Write(line.str());
        }
      }
      shown = now;
      std::string fault = ledger.Check(player);
      if (fault.empty()) fault = CheckTiles();
      if (fault.empty() && state.step - state.lastLevelStep > kStuckSteps)
        fault = "no level ended in " + std::to_string(kStuckSteps) + " steps; open: " + OpenPanels() + "; " +
                soakPlayer.Describe();
      if (!fault.empty()) {
        writeFrames();
        return fail(fault + " (after: " + action + ")");
      }
      state.calendarSeconds = tt::Calendar::ToSeconds(tt::Calendar::Now());
      progress.Write("P " + state.Text());
    }
    // The normal way out: the app loses focus and quits, saving as it goes.
    run.Quit();
    writeFrames();
    if (std::string fault = ledger.Check(player); !fault.empty()) return fail(fault + " (at quit)");
    state.calendarSeconds = nextMorning > 0 ? nextMorning : tt::Calendar::ToSeconds(tt::Calendar::Now());
    progress.Write("P " + state.Text());
    progress.Write("Q " + std::to_string(state.segment));
  }
  SaveData::Flush();  // the last saves are journaled before the journal closes
  return kSoakSegmentDone;
}
