/*
 * Turns SDL events and elapsed time into scene ticks and drawings. RunWindow repeats
 * RunWindowOnce, which reads the events, measures the time since the last pass and runs one Frame
 * of that length. While windowInput is set, it runs as many fixed steps as the time covers
 * instead, then draws once. StepFixed enters the same Frame with a constant step, so scripted and
 * windowed runs share one order of logic and drawing. Both event readers and RequestQuit set
 * quitRequested, which ends the window loop.
 */
#include "platform/loop/FrameLoop.h"

#include <algorithm>
#include <chrono>

#include <SDL.h>

#include "platform/core/Calendar.h"
#include "platform/log/Log.h"
#include "platform/res/DecodeAhead.h"

namespace tt {

FrameLoop::FrameLoop(Scene& scene, std::unique_ptr<Renderer> renderer) : sceneRef(scene), output(std::move(renderer)) {}

namespace {

using Clock = std::chrono::steady_clock;
double Ms(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

}  // namespace

void FrameLoop::SetFrameLog(FrameLog* log) {
  frames = log;
  output->SetFrameLog(log);
  sceneRef.SetFrameLog(log);
}

void FrameLoop::Frame(float dt, bool draw) {
  // The clock is read only while a log is set; otherwise the empty time points are never used.
  const Clock::time_point t0 = frames ? Clock::now() : Clock::time_point{};
  if (frames) frames->BeginFrame();
  if (onFrameStart) onFrameStart();
  // A set calendar runs on with game time, so scripted dates move with their waits.
  Calendar::Advance(dt);
  sceneRef.Tick(dt);
  if (onFrameEnd) onFrameEnd();
  // The logic time covers both hooks, the calendar and the tick, but not the drawing, which
  // DrawFrame reports itself through AddDraw.
  if (frames) frames->EndLogic(sceneRef.frameCount(), sceneRef.time(), Ms(t0, Clock::now()));
  if (draw) DrawFrame();
}

void FrameLoop::DrawFrame() {
  const Clock::time_point t0 = frames ? Clock::now() : Clock::time_point{};
  output->BeginFrame();
  sceneRef.Draw(*output);
  // Splits the cost in two: t0 to t1 is the scene issuing its drawing, t1 onwards is the renderer
  // finishing the frame.
  const Clock::time_point t1 = frames ? Clock::now() : Clock::time_point{};
  output->EndFrame();
  if (frames) frames->AddDraw(Ms(t0, t1), Ms(t1, Clock::now()));
}

bool FrameLoop::SaveScreenshot(const std::string& path) {
  const Clock::time_point t0 = frames ? Clock::now() : Clock::time_point{};
  output->BeginFrame();
  sceneRef.Draw(*output);
  const Clock::time_point t1 = frames ? Clock::now() : Clock::time_point{};
  const bool saved = output->SavePng(path);
  output->EndFrame();
  if (frames) {
    // Here the second part also includes writing the PNG, so a screenshot's frame shows up as far
    // slower than a plain one.
    frames->AddDraw(Ms(t0, t1), Ms(t1, Clock::now()));
    frames->Note("screenshot", path);
  }
  return saved;
}

void FrameLoop::StepFixed(bool draw) {
  // Read even without a log, because the time left for decoding is worked out from it.
  const Clock::time_point t0 = Clock::now();
  Frame(kFixedStep, draw || showEveryStep || drawEveryStep);
  // A script's step drawn as a window draws its frames leaves the rest of its sixtieth of a
  // second to the pictures being decoded ahead, as a window waiting for the screen does.
  if (drawEveryStep || showEveryStep) {
    // In milliseconds: a step is about 16.7, so one that took 5 leaves the worker about 11.7, and
    // one that took 20 leaves nothing and skips the wait.
    const double left = kFixedStep * 1000.0 - Ms(t0, Clock::now());
    if (left > 0) res::DecodeAhead::Instance().WaitWorker(left);
  }
  if (showEveryStep) PumpWindowEvents();
}

void FrameLoop::PointerDownAt(float px, float py) { sceneRef.PointerDown(output->ScreenToCanvas({px, py})); }
void FrameLoop::PointerMoveAt(float px, float py) { sceneRef.PointerMove(output->ScreenToCanvas({px, py})); }
void FrameLoop::PointerUpAt(float px, float py) { sceneRef.PointerUp(output->ScreenToCanvas({px, py})); }

// Both branches convert to canvas units, so the taker and the scene get the same position for the
// same press.
void FrameLoop::Down(float px, float py) {
  if (windowInput)
    windowInput->PointerDown(output->ScreenToCanvas({px, py}));
  else
    PointerDownAt(px, py);
}

void FrameLoop::Up(float px, float py) {
  if (windowInput)
    windowInput->PointerUp(output->ScreenToCanvas({px, py}));
  else
    PointerUpAt(px, py);
}

std::pair<float, float> FrameLoop::WindowToOutput(int x, int y) const {
  // Window coordinates are in points; on a high-density screen the output has more pixels.
  int ww = 0, wh = 0;
  // With a window 800 points wide and an output of 1600 pixels, sx is 2 and x = 100 becomes 200. A
  // size of zero falls back to a scale of 1 instead of dividing by it.
  SDL_GetWindowSize(output->window(), &ww, &wh);
  float sx = ww > 0 ? static_cast<float>(output->width()) / ww : 1;
  float sy = wh > 0 ? static_cast<float>(output->height()) / wh : 1;
  return {x * sx, y * sy};
}

void FrameLoop::HandleEvents() {
  SDL_Event ev;
  // SDL gives finger positions as fractions of the window, so they are multiplied by the output
  // size and need no WindowToOutput.
  int w = output->width(), h = output->height();
  // A recorded session replays taps, typing and the Back key only; drags and the app's
  // focus and pause notices are not passed on while it records.
  const bool recording = windowInput != nullptr;
  while (SDL_PollEvent(&ev)) {
    switch (ev.type) {
      case SDL_QUIT: quitRequested = true; break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Touches also arrive as mouse events; they are taken from the finger events.
        if (ev.button.button == SDL_BUTTON_LEFT && ev.button.which != SDL_TOUCH_MOUSEID) {
          auto [px, py] = WindowToOutput(ev.button.x, ev.button.y);
          if (ev.type == SDL_MOUSEBUTTONDOWN)
            Down(px, py);
          else
            Up(px, py);
        }
        break;
      case SDL_MOUSEMOTION:
        if (ev.motion.which != SDL_TOUCH_MOUSEID && !recording) {
          auto [px, py] = WindowToOutput(ev.motion.x, ev.motion.y);
          PointerMoveAt(px, py);
        }
        break;
      case SDL_FINGERDOWN: Down(ev.tfinger.x * w, ev.tfinger.y * h); break;
      case SDL_FINGERMOTION:
        if (!recording) PointerMoveAt(ev.tfinger.x * w, ev.tfinger.y * h);
        break;
      case SDL_FINGERUP: Up(ev.tfinger.x * w, ev.tfinger.y * h); break;
      case SDL_KEYDOWN:
        // A held key acts once: the repeats SDL sends are dropped before either Back or Backspace
        // is looked at.
        if (ev.key.repeat) break;
        if (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK) {
          if (recording)
            windowInput->PressBack();
          else
            sceneRef.PressBack();
        } else if (ev.key.keysym.sym == SDLK_BACKSPACE) {
          if (recording)
            windowInput->TypeBackspace();
          else
            sceneRef.TypeBackspace();
        }
        break;
      case SDL_TEXTINPUT:
        if (recording)
          windowInput->TypeText(ev.text.text);
        else
          sceneRef.TypeText(ev.text.text);
        break;
      case SDL_WINDOWEVENT:
        // Done before the recording check, so the output still follows the window's size while a
        // session is recorded.
        if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) output->Resize(ev.window.data1, ev.window.data2);
        if (recording) break;
        switch (ev.window.event) {
          case SDL_WINDOWEVENT_FOCUS_GAINED: sceneRef.SendFocus(true); break;
          case SDL_WINDOWEVENT_FOCUS_LOST: sceneRef.SendFocus(false); break;
          case SDL_WINDOWEVENT_MINIMIZED: sceneRef.SendPause(true); break;
          case SDL_WINDOWEVENT_RESTORED: sceneRef.SendPause(false); break;
          default: break;
        }
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        if (!recording) sceneRef.SendPause(true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        if (!recording) sceneRef.SendPause(false);
        break;
      default: break;
    }
  }
}

// Empties the queue as HandleEvents does, but drops taps and keys, so a user's input cannot
// disturb a running script.
void FrameLoop::PumpWindowEvents() {
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    if (ev.type == SDL_QUIT) quitRequested = true;
    if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
      output->Resize(ev.window.data1, ev.window.data2);
  }
}

double FrameLoop::WindowSeconds() const {
  if (windowClock) return windowClock();
  // Both counts are converted before dividing, since a whole-number division would lose the
  // fraction of a second.
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

bool FrameLoop::RunWindowOnce() {
  HandleEvents();
  if (quitRequested) return false;
  const double now = WindowSeconds();
  // lastWindowTime starts at -1, so the first pass counts as no time instead of everything since
  // the clock began.
  const double elapsed = lastWindowTime < 0 ? 0 : now - lastWindowTime;
  lastWindowTime = now;
  // A long stall (a dragged window) counts as a tenth of a second, not as a jump.
  const float dt = static_cast<float>(std::clamp(elapsed, 0.0, 0.1));
  if (!windowInput) {
    Frame(dt, true);
    return !quitRequested;
  }
  // The debt carries over between passes. With dt = 0.04 and no earlier debt, two steps of 1/60
  // run and about 0.0067 s stays for the next pass; a pass owing less than a step runs none.
  stepDebt += dt;
  while (stepDebt >= kFixedStep && !quitRequested) {
    stepDebt -= kFixedStep;
    windowInput->BeforeStep();
    Frame(kFixedStep, false);
  }
  // Drawn once however many steps ran, so catching up costs only logic.
  DrawFrame();
  return !quitRequested;
}

int FrameLoop::RunWindow() {
  while (RunWindowOnce()) {
  }
  // Reached only through RunWindow; a caller driving RunWindowOnce itself has to send the quit
  // notice.
  if (onQuit) onQuit();
  return 0;
}

}  // namespace tt
