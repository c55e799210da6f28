// Stacked panels: a drawn frame (logic and drawing, 540x960, software renderer) of the play
// screen with its board laid and 1, 2, 6 and 24 panels open over it, each panel's own
// opening animations finished; and the heap allocations of such a steady frame, counted
// at malloc, drawn and logic only, and of the whole game's logic-only frame. Prints min / median / max; asserts
// nothing.
//
//   bench_panels [ROUNDS] [--window]   rounds of the stacks, one after another (default 5);
//   --window draws in a 540x960 window (run it under a display, Xvfb say, with
//   SDL_RENDER_VSYNC=0) through the window's renderer instead of the headless one
//   (SDL_RENDER_DRIVER=software for SDL's software renderer in the window);
//   --only N measures the stack of N panels alone (to profile it)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/GameBehaviours.h"
#include "app/GameRun.h"
#include "data/DataManager.h"
#include "data/SaveData.h"
#include "frame/AudioController.h"
#include "frame/EventManager.h"
#include "frame/UIManager.h"
#include "frame/UIName.h"
#include "platform/audio/Audio.h"
#include "platform/log/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/store/DataFolder.h"
#include "platform/ui/Scene.h"
#include "play/UIMain.h"
#include "sdk/SdkSettings.h"
#include "support/CountingMalloc.h"

namespace {

using Clock = std::chrono::steady_clock;
double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Panels stacked over the play screen, in the order they are opened.
const char* const kStack[] = {UIName::UIPause,
                              UIName::UISetting,
                              UIName::UICoinBonus,
                              UIName::UICashBonus,
                              UIName::UIDailyTask,
                              UIName::UISignIn,
                              UIName::UITurntable,
                              UIName::UISkin,
                              UIName::UITryOutSkin,
                              UIName::UIOffers,
                              UIName::UILevelUpTip,
                              UIName::UILevelFailde,
                              UIName::UITips,
                              UIName::UINotice,
                              UIName::UIPropTips,
                              UIName::UISpaceShipCoin,
                              UIName::UISpaceShipPaypal,
                              UIName::UITurntableGift,
                              UIName::UITurntableProp,
                              UIName::UIWithdarwCoin,
                              UIName::UIWithdarwPaypal,
                              UIName::UIWithdrawalRecord,
                              UIName::UIRewardAnimation,
                              UIName::UILogin};

bool inWindow = false;
std::string driverName;  // the window renderer's

std::unique_ptr<tt::Renderer> MakeRenderer() {
  if (!inWindow) return tt::Renderer::CreateHeadless(540, 960);
  std::string error;
  auto r = tt::Renderer::CreateWindowed(540, 960, error);
  if (!r) {
    std::fprintf(stderr, "no window: %s\n", error.c_str());
    std::exit(1);
  }
  return r;
}

struct Stack {
  explicit Stack(int panels) {
    audio = tt::Audio::OpenSilent("bench");
    controller = std::make_unique<AudioController>(*audio);
    ApplySceneAudioSettings(*controller);
    loop = std::make_unique<tt::FrameLoop>(scene, MakeRenderer());
    manager = UIManager::CreateUnder(scene.root(), controller.get());
    loop->StepFixed();
    DataManager::Instance().playerData = PlayerData{};
    DataManager::Instance().playerData.level = 5;
    manager->OpenUI(UIName::UIMain);
    Run(UIMain::LayingWait + UIMain::FlyInSeconds + 0.5f);
    for (int i = 0; i < panels && i < static_cast<int>(std::size(kStack)); ++i) {
      manager->OpenUI(kStack[i]);
      if (manager->FindUI(kStack[i])) ++opened;
    }
    Run(3);                                              // the panels' opening animations
    for (int i = 0; i < 30; ++i) loop->StepFixed(true);  // warm the caches
    SDL_RendererInfo info;
    if (driverName.empty() && SDL_GetRendererInfo(loop->renderer().sdl(), &info) == 0) driverName = info.name;
  }
  ~Stack() { EventManager::RemoveAllEvents(); }
  void Run(float seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) loop->StepFixed(true);
  }
  std::unique_ptr<tt::Audio> audio;
  std::unique_ptr<AudioController> controller;
  // The loop's renderer outlives the scene, whose texts hold its textures.
  std::unique_ptr<tt::FrameLoop> loop;
  tt::Scene scene;
  UIManager* manager = nullptr;
  int opened = 0;
};

struct Figures {
  std::vector<double> medians;
  double allocDrawn = 0, allocLogic = 0;
  // A drawn frame's allocations by where they are made: the drawing (ours, and SDL's
  // queueing of it), the present (SDL's flush of the queue to the driver, and the
  // driver's swap), and those of every thread of the process across the whole frame.
  double allocDrawing = 0, allocPresent = 0, allocAllThreads = 0;
  int opened = 0;
  int laidFromKept = 0, measured = 0;  // frames laid from the kept pixels of their still start
};

void Measure(int panels, Figures& out) {
  Stack s(panels);
  out.opened = s.opened;
  const int frames = 240;
  std::vector<double> drawn;
  drawn.reserve(frames);
  long before = bench::HeapAllocations();
  for (int i = 0; i < frames; ++i) {
    auto t0 = Clock::now();
    s.loop->StepFixed(true);
    drawn.push_back(Ms(Clock::now() - t0));
    out.laidFromKept += s.scene.laidFromKept();
    ++out.measured;
  }
  out.allocDrawn = static_cast<double>(bench::HeapAllocations() - before) / frames;
  before = bench::HeapAllocations();
  for (int i = 0; i < frames; ++i) s.loop->StepFixed(false);
  out.allocLogic = static_cast<double>(bench::HeapAllocations() - before) / frames;
  // The same frames in their parts, as the loop draws one.
  tt::Renderer& r = s.loop->renderer();
  long drawing = 0, present = 0;
  const long process = bench::ProcessHeapAllocations();
  for (int i = 0; i < frames; ++i) {
    s.loop->StepFixed(false);
    long at = bench::HeapAllocations();
    r.BeginFrame();
    s.scene.Draw(r);
    drawing += bench::HeapAllocations() - at;
    at = bench::HeapAllocations();
    r.EndFrame();
    present += bench::HeapAllocations() - at;
  }
  out.allocDrawing = static_cast<double>(drawing) / frames;
  out.allocPresent = static_cast<double>(present) / frames;
  out.allocAllThreads = static_cast<double>(bench::ProcessHeapAllocations() - process) / frames;
  std::sort(drawn.begin(), drawn.end());
  out.medians.push_back(drawn[drawn.size() / 2]);
}

// A logic-only frame of the whole game (its SDK answers, save store and panels) on the
// title screen, once the loading screen is over.
double GameLogicAllocations(const std::filesystem::path& dataFolder) {
  GameRun run(QuorvaSDK::SdkSettings{}, dataFolder, tt::Renderer::CreateHeadless(540, 960), true);
  for (int i = 0; i < 7 * 60; ++i) run.loop().StepFixed();
  const int frames = 600;
  const long before = bench::HeapAllocations();
  for (int i = 0; i < frames; ++i) run.loop().StepFixed();
  const double perFrame = static_cast<double>(bench::HeapAllocations() - before) / frames;
  run.Quit();
  return perFrame;
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 5, only = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--window")
      inWindow = true;
    else if (std::string(argv[i]) == "--only" && i + 1 < argc)
      only = std::atoi(argv[++i]);
    else
      rounds = std::max(1, std::atoi(argv[i]));
  }
  if (!inWindow) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  tt::log::SetLevel(spdlog::level::err);
  std::string dir = (std::filesystem::temp_directory_path() / "tiletray-bench-panels-XXXXXX").string();
  if (!mkdtemp(dir.data())) return 1;
  tt::store::SetDataFolder(dir);
  RegisterGameBehaviours();
  const int counts[] = {1, 2, 6, 24};
  Figures figures[std::size(counts)];
  // Rounds interleave the stacks, so a slow moment of the machine falls on all of them.
  for (int round = 0; round < rounds; ++round)
    for (std::size_t i = 0; i < std::size(counts); ++i)
      if (only == 0 || counts[i] == only) Measure(counts[i], figures[i]);
  std::printf(
      "drawn frame (logic and drawing) of the play screen under stacked panels, 540x960 %s;\n"
      "medians of 240 frames, min / median / max over %d rounds\n",
      inWindow ? ("window, " + driverName).c_str() : "software renderer", rounds);
  double one = 0;
  for (std::size_t i = 0; i < std::size(counts); ++i) {
    std::vector<double> m = figures[i].medians;
    if (m.empty()) continue;
    std::sort(m.begin(), m.end());
    const double median = m[m.size() / 2];
    if (one == 0) one = median;
    std::printf("  %2d panels (%2d opened): %.3f / %.3f / %.3f ms, %.2fx one panel; laid from kept pixels %.0f%%\n",
                counts[i], figures[i].opened, m.front(), median, m.back(), median / one,
                100.0 * figures[i].laidFromKept / std::max(1, figures[i].measured));
    std::printf(
        "      heap allocations a frame: drawn %.2f (drawing %.2f, present %.2f; every thread %.2f), logic only %.2f\n",
        figures[i].allocDrawn, figures[i].allocDrawing, figures[i].allocPresent, figures[i].allocAllThreads,
        figures[i].allocLogic);
  }
  if (only == 0)
    std::printf("  the whole game on its title screen, logic only: %.2f heap allocations a frame\n",
                GameLogicAllocations(dir));
  std::printf("  goals: six panels <= 1.2x one; 0 allocations a steady frame, drawn and logic only\n");
  SaveData::Flush();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return 0;
}
