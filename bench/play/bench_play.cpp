// Play screen costs: a frame of the largest shipped layout fully laid under the play
// screen's chrome, drawn at 540x960 in the software renderer and as logic alone (with heap
// allocations per steady frame); the screen's first frame, where the tile pool fills; a level
// start through the end of the laying and the tile objects it makes; and levels 1 to 20 autoplayed headless against
// real time. Prints figures; asserts nothing.
//
//   bench_play                  all of it (the autoplay on the first core the caller
//                               gives it: taskset -c N bench_play)
//   bench_play --game-time S    runs QA script S in this process as the game does and
//                               prints its game time and wall time (used by the above)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/GameBehaviours.h"
#include "app/GameRun.h"
#include "app/GameScene.h"
#include "data/DataManager.h"
#include "data/LevelManager.h"
#include "data/SaveData.h"
#include "frame/AudioController.h"
#include "frame/EventManager.h"
#include "frame/UIManager.h"
#include "frame/UIName.h"
#include "platform/audio/Audio.h"
#include "platform/core/Random.h"
#include "platform/log/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/store/DataFolder.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Scene.h"
#include "play/ItemPool.h"
#include "play/UIMain.h"
#include "sdk/SdkSettings.h"
#include "support/CountingMalloc.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Stats {
  double median, p95, p99;
};
Stats Summarise(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  auto at = [&](std::size_t percent) { return v[std::min(v.size() - 1, v.size() * percent / 100)]; };
  return {v[v.size() / 2], at(95), at(99)};
}

// A data folder of the run's own, so no save of the person running it is touched.
std::filesystem::path MakeTempFolder() {
  std::string dir = (std::filesystem::temp_directory_path() / "tiletray-bench-play-XXXXXX").string();
  if (!mkdtemp(dir.data())) return {};
  return dir;
}

// The shipped layout of the most slots.
int32_t LargestLayout(std::size_t& slots) {
  int32_t best = 1;
  slots = 0;
  for (int32_t layout = 1; layout <= LayoutCount; ++layout)
    if (std::optional<LevelData> level = LoadPlayableLevel(layout); level && level->lstCD.size() > slots) {
      slots = level->lstCD.size();
      best = layout;
    }
  return best;
}

// The largest layout that the pool's idle tiles cover alone.
int32_t LargestLayoutWithin(std::size_t limit, std::size_t& slots) {
  int32_t best = 1;
  slots = 0;
  for (int32_t layout = 1; layout <= StoryLevelCount; ++layout)
    if (std::optional<LevelData> level = LoadPlayableLevel(layout);
        level && level->lstCD.size() <= limit && level->lstCD.size() > slots) {
      slots = level->lstCD.size();
      best = layout;
    }
  return best;
}

// Puts the player on a level that plays the layout.
void PlayLayout(int32_t layout) {
  PlayerData& player = DataManager::Instance().playerData;
  if (layout <= StoryLevelCount) {
    player.level = layout;
  } else {
    player.level = StoryLevelCount + 1;
    LevelManager::Instance().LevelId = layout;
  }
}

// The panel manager as the game's scene builds it, with the play screen opened on it.
struct PlayBench {
  PlayBench() {
    audio = tt::Audio::OpenSilent("bench");
    controller = std::make_unique<AudioController>(*audio);
    ApplySceneAudioSettings(*controller);
    loop = std::make_unique<tt::FrameLoop>(scene, tt::Renderer::CreateHeadless(540, 960));
    manager = UIManager::CreateUnder(scene.root(), controller.get());
    loop->StepFixed();
  }
  ~PlayBench() {
    loop.reset();
    EventManager::RemoveAllEvents();
  }
  // Frames of game time without drawing.
  void Run(float seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) scene.Tick(tt::FrameLoop::kFixedStep);
  }
  std::unique_ptr<tt::Audio> audio;
  std::unique_ptr<AudioController> controller;
  tt::Scene scene;
  std::unique_ptr<tt::FrameLoop> loop;
  UIManager* manager = nullptr;
};

void FrameAndLevelStart() {
  std::size_t slots = 0, smallSlots = 0;
  const int32_t layout = LargestLayout(slots);
  const int32_t smallLayout = LargestLayoutWithin(128, smallSlots);

  PlayBench b;
  DataManager::Instance().playerData = PlayerData{};
  PlayLayout(layout);
  // The screen's first frame: the pool fills and the first level is dealt.
  b.manager->OpenUI(UIName::UIMain);
  const auto firstFrame = Clock::now();
  b.scene.Tick(tt::FrameLoop::kFixedStep);
  const double firstFrameMs = Ms(Clock::now() - firstFrame);
  b.Run(UIMain::LayingWait + UIMain::FlyInSeconds + 0.5f);
  auto* main = b.manager->GetUIComponent<UIMain>(UIName::UIMain);
  if (!main || main->BoardCubes().size() != slots) {
    std::printf("the play screen did not lay layout %d (%zu tiles)\n", layout, main ? main->BoardCubes().size() : 0);
    return;
  }
  for (int i = 0; i < 30; ++i) b.loop->StepFixed(true);  // warm the caches

  const int frames = 600;
  std::vector<double> drawn, logic;
  drawn.reserve(frames);  // the figures' own storage is not the frame's
  logic.reserve(frames * 5);
  long allocBefore = bench::HeapAllocations();
  for (int i = 0; i < frames; ++i) {
    auto t0 = Clock::now();
    b.loop->StepFixed(true);
    drawn.push_back(Ms(Clock::now() - t0));
  }
  long allocDrawn = bench::HeapAllocations() - allocBefore;
  allocBefore = bench::HeapAllocations();
  for (int i = 0; i < frames * 5; ++i) {
    auto t0 = Clock::now();
    b.scene.Tick(tt::FrameLoop::kFixedStep);
    logic.push_back(Ms(Clock::now() - t0));
  }
  long allocLogic = bench::HeapAllocations() - allocBefore;
  Stats d = Summarise(drawn), u = Summarise(logic);
  std::printf("play screen, layout %d (%zu tiles, the most of the shipped layouts) laid, 540x960 software renderer\n",
              layout, slots);
  std::printf("  drawn:  median %.3f ms, p95 %.3f ms (goal p95 <= 8.3 ms)\n", d.median, d.p95);
  std::printf("  logic:  median %.4f ms, p99 %.4f ms (goal p99 <= 0.33 ms)\n", u.median, u.p99);
  std::printf("  heap allocations per steady frame: drawn %.2f, logic only %.2f (goal 0)\n",
              static_cast<double>(allocDrawn) / frames, static_cast<double>(allocLogic) / (frames * 5));

  // Level starts as the restart event runs them, timed to the end of the laying.
  auto levelStarts = [&](int32_t startLayout, std::size_t tiles, const char* what) {
    std::vector<double> call, laid;
    long made = 0;
    const int runs = 15;
    for (int i = 0; i < runs; ++i) {
      PlayLayout(startLayout);
      const int64_t before = main->itemPool->CreatedCount();
      auto t0 = Clock::now();
      main->RestartGame();
      call.push_back(Ms(Clock::now() - t0));
      int guard = 0;
      while (main->Busy() && ++guard < 600) b.scene.Tick(tt::FrameLoop::kFixedStep);
      laid.push_back(Ms(Clock::now() - t0));
      if (i > 0) made += main->itemPool->CreatedCount() - before;  // the first follows another layout
    }
    Stats c = Summarise(call), l = Summarise(laid);
    std::printf(
        "  level start, %s (layout %d, %zu tiles): RestartGame %.3f ms, through the laying %.2f ms (%.1f s of game time, logic only); medians\n",
        what, startLayout, tiles, c.median, l.median, UIMain::LayingWait);
    std::printf("    tile objects made per start: %.1f (goal 0)\n", static_cast<double>(made) / (runs - 1));
  };
  std::printf(
      "  the play screen's first frame: %.2f ms of logic (logic only), its pool filled to %d tiles "
      "(the most a shipped layout deals; poolCapacity %d), %lld tile objects made\n",
      firstFrameMs, main->itemPool->Capacity(), main->itemPool->poolCapacity,
      static_cast<long long>(main->itemPool->CreatedCount()));
  levelStarts(layout, slots, "largest layout");
  levelStarts(smallLayout, smallSlots, "largest layout within 128 tiles");
  // The largest after a small one, one start each, on the screen as it is after the above.
  const int64_t before = main->itemPool->CreatedCount();
  for (int32_t next : {smallLayout, layout, smallLayout, layout}) {
    PlayLayout(next);
    main->RestartGame();
    for (int guard = 0; main->Busy() && guard < 600; ++guard) b.scene.Tick(tt::FrameLoop::kFixedStep);
  }
  std::printf("  small and largest layouts in turn, 4 starts: %lld tile objects made (goal 0)\n",
              static_cast<long long>(main->itemPool->CreatedCount() - before));
}

// Runs a QA script as the game's headless run does, and prints its game time and wall time.
int GameTime(const char* script) {
  std::filesystem::path dataFolder = MakeTempFolder();
  tt::log::SetLevel(spdlog::level::err);
  tt::store::SetDataFolder(dataFolder);
  tt::Random::SeedGlobal(7);
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  int code = 0;
  {
    GameRun run(QuorvaSDK::SdkSettings{}, dataFolder, tt::Renderer::CreateHeadless(540, 960), true);
    auto t0 = Clock::now();
    code = run.RunScript(script);
    double wall = Ms(Clock::now() - t0) / 1000;
    std::printf("%d %.3f %.3f\n", code, run.game().scene.time(), wall);
    run.Quit();
  }
  SaveData::Flush();
  std::error_code ec;
  std::filesystem::remove_all(dataFolder, ec);
  return code;
}

// Runs argv and returns its standard output, or "" when it cannot be run.
std::string Capture(std::vector<std::string> args) {
  int fds[2];
  if (pipe(fds) != 0) return "";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid;
  int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  std::string out;
  char buf[4096];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(n));
  close(fds[0]);
  if (spawned != 0) return "";
  int status = 0;
  waitpid(pid, &status, 0);
  return out;
}

// The core the autoplay runs on: the caller's, taken from the cores this benchmark may run
// on (taskset -c N bench_play), the first of them when it was given several.
std::string CallersCore() {
  cpu_set_t cpus;
  CPU_ZERO(&cpus);
  if (sched_getaffinity(0, sizeof cpus, &cpus) == 0)
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
      if (CPU_ISSET(cpu, &cpus)) return std::to_string(cpu);
  return "0";
}

// Levels 1 to 20 autoplayed by the game binary on one core, timed by /usr/bin/time; the game
// time comes from the same script run in this process.
void AutoplaySpeed(const char* self) {
  const std::string script = std::string(TT_SOURCE_DIR) + "/tests/scripts/autoplay-twenty.tts";
  const std::string core = CallersCore();
  std::string inProcess = Capture({"taskset", "-c", core, self, "--game-time", script});
  int code = -1;
  double gameSeconds = 0, ownWall = 0;
  if (std::sscanf(inProcess.c_str(), "%d %lf %lf", &code, &gameSeconds, &ownWall) != 3 || code != 0) {
    std::printf("autoplay of levels 1-20: the script did not pass in process (%s)\n", inProcess.c_str());
    return;
  }
  std::filesystem::path dataFolder = MakeTempFolder();
  const std::string timing = (dataFolder / "time.txt").string();
  const std::string binary = std::string(TT_BINARY_DIR) + "/tiletray";
  Capture({"/usr/bin/time", "-f", "%e %U %S %M", "-o", timing, "taskset", "-c", core, binary, "--headless", "--seed",
           "7", "--data-dir", (dataFolder / "data").string(), "--log", "error", "--script", script});
  double wall = 0, user = 0, sys = 0;
  long maxKb = 0;
  std::FILE* f = std::fopen(timing.c_str(), "r");
  // time's own first line may be a notice of a non-zero exit; the figures are the last line.
  char line[256];
  bool read = false;
  while (f && std::fgets(line, sizeof line, f))
    if (std::sscanf(line, "%lf %lf %lf %ld", &wall, &user, &sys, &maxKb) == 4) read = true;
  if (f) std::fclose(f);
  std::error_code ec;
  std::filesystem::remove_all(dataFolder, ec);
  std::printf("autoplay of levels 1-20 from the title screen, headless, one core (taskset -c %s)\n", core.c_str());
  std::printf("  game time %.1f s; in process %.2f s wall: %.0fx real time\n", gameSeconds, ownWall,
              gameSeconds / ownWall);
  if (read && wall > 0)
    std::printf(
        "  tiletray under /usr/bin/time: %.2f s wall (user %.2f s, sys %.2f s, %ld MB peak): %.0fx real time (goal >= 50x)\n",
        wall, user, sys, maxKb / 1024, gameSeconds / wall);
  else
    std::printf("  tiletray under /usr/bin/time could not be timed\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--game-time") return GameTime(argv[2]);
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  tt::log::SetLevel(spdlog::level::err);
  std::filesystem::path dataFolder = MakeTempFolder();
  tt::store::SetDataFolder(dataFolder);
  RegisterGameBehaviours();
  FrameAndLevelStart();
  SaveData::Flush();
  std::error_code ec;
  std::filesystem::remove_all(dataFolder, ec);
  AutoplaySpeed(argv[0]);
  return 0;
}
