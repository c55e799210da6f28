#pragma once
// The frame loop: a window with real time, or headless on a fixed 1/60 s step. Each
// frame runs the scene's steps and draws it.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/render/Renderer.h"
#include "platform/ui/Scene.h"

namespace tt {

class FrameLoop {
 public:
  static constexpr float kFixedStep = 1.0f / 60.0f;

  FrameLoop(Scene& scene, std::unique_ptr<Renderer> renderer);
  Scene& scene() { return sceneRef; }
  Renderer& renderer() { return *output; }

  // One fixed-step frame; draws only when asked (screenshots draw on demand).
  void StepFixed(bool draw = false);
  // Draws the scene as it stands into the output (and shows it in a window).
  void DrawFrame();
  // Runs the window until quit is asked; returns the exit code.
  int RunWindow();

  void RequestQuit() { quitRequested = true; }
  bool quitting() const { return quitRequested; }
  // Called once when the loop ends because of a quit (the app's quit notice).
  std::function<void()> onQuit;

  // Pointer input in window pixels, for the window loop and tests.
  void PointerDownAt(float px, float py);
  void PointerMoveAt(float px, float py);
  void PointerUpAt(float px, float py);

 private:
  void Frame(float dt, bool draw);
  void HandleEvents();
  std::pair<float, float> WindowToOutput(int x, int y) const;
  Scene& sceneRef;
  std::unique_ptr<Renderer> output;
  bool quitRequested = false;
};

}  // namespace tt
