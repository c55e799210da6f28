#pragma once
// The frame loop: a window with real time, or headless on a fixed 1/60 s step. Each
// frame runs the scene's steps and draws it.
//
// A frame: onFrameStart, the calendar moved on, the scene's tick (its frame steps, starts,
// updates, sequences, animations and deferred destroys), onFrameEnd, then the drawing.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/log/FrameLog.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Scene.h"

namespace tt {

// The window's input, taken in place of the scene by a session recorder. Positions are
// in canvas units; the taker decides when and how each input reaches the scene.
class WindowInput {
 public:
  virtual ~WindowInput() = default;
  virtual void PointerDown(Vec2 canvas) = 0;
  virtual void PointerUp(Vec2 canvas) = 0;
  virtual void TypeText(const std::string& utf8) = 0;
  virtual void TypeBackspace() = 0;
  virtual void PressBack() = 0;
  // Runs before every frame of the fixed step, inputs applied here land on that frame.
  virtual void BeforeStep() = 0;
};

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
  // Draws the scene and writes it as a PNG (read before the frame is shown, as a window
  // needs); false when it cannot be written.
  bool SaveScreenshot(const std::string& path);
  // Runs the window until quit is asked; returns the exit code.
  int RunWindow();
  // One pass of the window loop: its events, the frames real time asks for, the drawing.
  // False once a quit is asked.
  bool RunWindowOnce();

  // While set, the window's input goes to `input` and the window runs on the fixed step
  // (as many steps as real time asks for), so each frame's game time is the one a script
  // replays. Focus and minimise are not passed on: a script cannot replay them.
  void TakeWindowInput(WindowInput* input) { windowInput = input; }
  // A script in a window: each fixed step is drawn and shown, and the window's events are
  // read so it stays alive; of them only closing the window counts.
  void ShowEveryStep(bool show) { showEveryStep = show; }
  // A headless run draws every step as a window would, so frame costs can be measured
  // without a display.
  void DrawEveryStep(bool draw) { drawEveryStep = draw; }
  // Every frame from now on gets a line in the log (nullptr stops it); the log, the
  // renderer and the scene note what each frame opened and decoded. The log stays the
  // caller's and must outlive its use here.
  void SetFrameLog(FrameLog* log);
  FrameLog* frameLog() const { return frames; }
  // The window loop's clock in seconds (SDL's performance counter unless set).
  void SetWindowClock(std::function<double()> clock) { windowClock = std::move(clock); }

  void RequestQuit() { quitRequested = true; }
  bool quitting() const { return quitRequested; }
  // Called once when the loop ends because of a quit (the app's quit notice).
  std::function<void()> onQuit;
  // Called at the start and at the end of each frame's logic (the end after the scene's
  // sequences, animations and deferred destroys, before the frame is drawn); either may
  // be empty.
  std::function<void()> onFrameStart;
  std::function<void()> onFrameEnd;

  // Pointer input in window pixels, for the window loop and tests.
  void PointerDownAt(float px, float py);
  void PointerMoveAt(float px, float py);
  void PointerUpAt(float px, float py);

 private:
  void Frame(float dt, bool draw);
  void HandleEvents();
  void PumpWindowEvents();
  double WindowSeconds() const;
  // Each window event that takes part in a window's input, sent to the scene or the taker.
  void Down(float px, float py);
  void Up(float px, float py);
  std::pair<float, float> WindowToOutput(int x, int y) const;
  Scene& sceneRef;
  std::unique_ptr<Renderer> output;
  bool quitRequested = false;
  WindowInput* windowInput = nullptr;
  bool showEveryStep = false;
  bool drawEveryStep = false;
  FrameLog* frames = nullptr;
  std::function<double()> windowClock;
  double lastWindowTime = -1;
  double stepDebt = 0;  // real time not yet run as fixed steps
};

}  // namespace tt
