// Frame costs: a frame of 300 images and 50 texts with running animations at 540x960 in
// the software renderer (drawn, and updated only), what its parts cost (the spinning
// sprites, the fading texts, the rest), heap allocations per steady frame (ours and
// SDL's), and process start to the first drawn frame. Prints figures; asserts nothing.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include "platform/loop/FrameLoop.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Scene.h"
#include "support/CountingMalloc.h"
#include "support/CountingSdl.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Stats {
  double median, p95;
};
Stats Summarise(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return {v[v.size() / 2], v[std::min(v.size() - 1, v.size() * 95 / 100)]};
}

// The elements of the parts measured apart.
struct Parts {
  std::vector<tt::Element*> spinning, fading;
};

Parts Populate(tt::Scene& scene) {
  Parts parts;
  const char* sprites[] = {"Image/Skins/0/cube_1", "Image/Skins/0/cube_7", "Image/Skins/0/cube_12",
                           "Image/UI/btn_green",   "Image/UI/icon_coin",   "Image/Skins/cover"};
  tt::Element* bg = scene.root()->CreateChild("bg");
  bg->rect.anchorMin = {0, 0};
  bg->rect.anchorMax = {1, 1};
  bg->rect.sizeDelta = {0, 0};
  bg->AddComponent<tt::Image>()->SetSprite("Image/Skins/0/bg");
  for (int i = 0; i < 299; ++i) {
    tt::Element* e = scene.root()->CreateChild("img" + std::to_string(i));
    e->rect.sizeDelta = {120, 132};
    e->SetLocalPosition({static_cast<float>((i % 15) * 70 - 490), static_cast<float>((i / 15) * 80 - 800)});
    e->AddComponent<tt::Image>()->SetSprite(sprites[i % 6]);
    // A third move, a third pulse in scale, a few spin: all loop for ever.
    if (i % 3 == 0)
      scene.tweens().MoveLocal(e, e->LocalPosition() + tt::Vec2{40, 30}, 1.3f).Loops(-1, true);
    else if (i % 3 == 1)
      scene.tweens().Scale(e, {1.15f, 1.15f}, 0.8f).Loops(-1, true);
    else if (i % 15 == 2) {
      scene.tweens().Rotate(e, 360, 2.0f).Loops(-1);
      parts.spinning.push_back(e);
    }
  }
  for (int i = 0; i < 50; ++i) {
    tt::Element* e = scene.root()->CreateChild("txt" + std::to_string(i));
    e->rect.sizeDelta = {300, 60};
    e->SetLocalPosition({static_cast<float>((i % 5) * 200 - 400), static_cast<float>((i / 5) * 150 - 700)});
    auto* t = e->AddComponent<tt::Text>();
    t->SetText("Level " + std::to_string(i + 1));
    t->fontSize = 44;
    scene.tweens().Fade(t, 0.3f, 1.0f).Loops(-1, true);
    parts.fading.push_back(e);
  }
  return parts;
}

void Show(const std::vector<tt::Element*>& elements, bool on) {
  for (tt::Element* e : elements) e->SetActive(on);
}

// A part's cost is the whole frame's less the frame without it. The frames with and
// without each part take turns, so a change in the machine's load weighs on all alike.
void PrintParts(tt::FrameLoop& loop, const Parts& parts) {
  enum { kAll, kNoSpinning, kNoFading, kRest, kKinds };
  std::vector<double> ms[kKinds];
  for (int i = 0; i < 200; ++i)
    for (int kind = 0; kind < kKinds; ++kind) {
      Show(parts.spinning, kind == kAll || kind == kNoFading);
      Show(parts.fading, kind == kAll || kind == kNoSpinning);
      auto t0 = Clock::now();
      loop.StepFixed(true);
      ms[kind].push_back(Ms(Clock::now() - t0));
    }
  Show(parts.spinning, true);
  Show(parts.fading, true);
  double all = Summarise(ms[kAll]).median;
  std::printf(
      "  parts (median, frames taking turns): %zu spinning sprites %.3f ms, %zu fading texts %.3f ms, "
      "the rest %.3f ms\n",
      parts.spinning.size(), all - Summarise(ms[kNoSpinning]).median, parts.fading.size(),
      all - Summarise(ms[kNoFading]).median, Summarise(ms[kRest]).median);
}

// A sprite whose size changes on every frame (a panel popping open) is drawn at a size
// not seen before each time: what that costs in SDL's allocations and in time.
void PrintResizing() {
  tt::Scene scene;
  tt::FrameLoop loop(scene, tt::Renderer::CreateHeadless(540, 960));
  tt::Element* e = scene.root()->CreateChild("popping");
  e->rect.sizeDelta = {600, 660};
  e->AddComponent<tt::Image>()->SetSprite("Image/UI/btn_green");
  scene.tweens().Scale(e, {1.6f, 1.6f}, 2.0f).Loops(-1, true);
  for (int i = 0; i < 240; ++i) loop.StepFixed(true);  // one whole loop of the size, to be steady
  std::vector<double> ms;
  long before = bench::SdlAllocations();
  for (int i = 0; i < 120; ++i) {
    auto t0 = Clock::now();
    loop.StepFixed(true);
    ms.push_back(Ms(Clock::now() - t0));
  }
  std::printf("  a sprite resized on every frame: median %.3f ms, SDL allocations per frame %.2f (goal 0)\n",
              Summarise(ms).median, static_cast<double>(bench::SdlAllocations() - before) / 120);
}

double StartupMs(const char* binary) {
  std::vector<double> runs;
  for (int i = 0; i < 15; ++i) {
    std::string dataDir = (std::filesystem::temp_directory_path() / "tiletray-bench-XXXXXX").string();
    if (!mkdtemp(dataDir.data())) return -1;
    const char* argv[] = {binary,  "--headless", "--exit-after-first-frame", "--data-dir", dataDir.c_str(), "--log",
                          "error", nullptr};
    auto t0 = Clock::now();
    pid_t pid;
    if (posix_spawn(&pid, binary, nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    runs.push_back(Ms(Clock::now() - t0));
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }
  return Summarise(runs).median;
}

}  // namespace

int main() {
  bench::CountSdlAllocations();
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  tt::Scene scene;
  tt::FrameLoop loop(scene, tt::Renderer::CreateHeadless(540, 960));
  Parts parts = Populate(scene);
  for (int i = 0; i < 30; ++i) loop.StepFixed(true);  // warm the caches

  std::vector<double> drawn, updated;
  long allocBefore = bench::HeapAllocations(), sdlBefore = bench::SdlAllocations();
  const int frames = 300;
  for (int i = 0; i < frames; ++i) {
    auto t0 = Clock::now();
    loop.StepFixed(true);
    drawn.push_back(Ms(Clock::now() - t0));
  }
  long allocDrawn = bench::HeapAllocations() - allocBefore, sdlDrawn = bench::SdlAllocations() - sdlBefore;
  allocBefore = bench::HeapAllocations();
  for (int i = 0; i < frames; ++i) {
    auto t0 = Clock::now();
    scene.Tick(tt::FrameLoop::kFixedStep);
    updated.push_back(Ms(Clock::now() - t0));
  }
  long allocUpdated = bench::HeapAllocations() - allocBefore;
  Stats d = Summarise(drawn), u = Summarise(updated);
  std::printf("frame of 300 images + 50 texts, animated, 540x960 software renderer\n");
  std::printf("  drawn:   median %.3f ms, p95 %.3f ms (goal p95 <= 8 ms)\n", d.median, d.p95);
  std::printf("  update:  median %.4f ms, p95 %.4f ms (goal <= 0.3 ms)\n", u.median, u.p95);
  std::printf("  heap allocations per steady frame: drawn %.2f, update only %.2f (goal 0)\n",
              static_cast<double>(allocDrawn) / frames, static_cast<double>(allocUpdated) / frames);
  std::printf("  SDL allocations per steady drawn frame: %.2f (goal 0)\n", static_cast<double>(sdlDrawn) / frames);
  PrintParts(loop, parts);
  PrintResizing();
  std::string binary = std::string(TT_BINARY_DIR) + "/tiletray";
  double startup = StartupMs(binary.c_str());
  if (startup >= 0)
    std::printf("process start to first drawn frame: median %.1f ms over 15 runs (goal <= 150 ms)\n", startup);
  return 0;
}
