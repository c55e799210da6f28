#include "platform/loop/FrameLoop.h"

#include <algorithm>

#include <SDL.h>

#include "platform/core/Calendar.h"
#include "platform/log/Log.h"

namespace tt {

FrameLoop::FrameLoop(Scene& scene, std::unique_ptr<Renderer> renderer) : sceneRef(scene), output(std::move(renderer)) {}

void FrameLoop::Frame(float dt, bool draw) {
  // A set calendar runs on with game time, so scripted dates move with their waits.
  Calendar::Advance(dt);
  sceneRef.Tick(dt);
  if (draw) DrawFrame();
}

void FrameLoop::DrawFrame() {
  output->BeginFrame();
  sceneRef.Draw(*output);
  output->EndFrame();
}

void FrameLoop::StepFixed(bool draw) { Frame(kFixedStep, draw); }

void FrameLoop::PointerDownAt(float px, float py) { sceneRef.PointerDown(output->ScreenToCanvas({px, py})); }
void FrameLoop::PointerMoveAt(float px, float py) { sceneRef.PointerMove(output->ScreenToCanvas({px, py})); }
void FrameLoop::PointerUpAt(float px, float py) { sceneRef.PointerUp(output->ScreenToCanvas({px, py})); }

std::pair<float, float> FrameLoop::WindowToOutput(int x, int y) const {
  // Window coordinates are in points; on a high-density screen the output has more pixels.
  int ww = 0, wh = 0;
  SDL_GetWindowSize(output->window(), &ww, &wh);
  float sx = ww > 0 ? static_cast<float>(output->width()) / ww : 1;
  float sy = wh > 0 ? static_cast<float>(output->height()) / wh : 1;
  return {x * sx, y * sy};
}

void FrameLoop::HandleEvents() {
  SDL_Event ev;
  int w = output->width(), h = output->height();
  while (SDL_PollEvent(&ev)) {
    switch (ev.type) {
      case SDL_QUIT: quitRequested = true; break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Touches also arrive as mouse events; they are taken from the finger events.
        if (ev.button.button == SDL_BUTTON_LEFT && ev.button.which != SDL_TOUCH_MOUSEID) {
          auto [px, py] = WindowToOutput(ev.button.x, ev.button.y);
          if (ev.type == SDL_MOUSEBUTTONDOWN) PointerDownAt(px, py);
          else PointerUpAt(px, py);
        }
        break;
      case SDL_MOUSEMOTION:
        if (ev.motion.which != SDL_TOUCH_MOUSEID) {
          auto [px, py] = WindowToOutput(ev.motion.x, ev.motion.y);
          PointerMoveAt(px, py);
        }
        break;
      case SDL_FINGERDOWN: PointerDownAt(ev.tfinger.x * w, ev.tfinger.y * h); break;
      case SDL_FINGERMOTION: PointerMoveAt(ev.tfinger.x * w, ev.tfinger.y * h); break;
      case SDL_FINGERUP: PointerUpAt(ev.tfinger.x * w, ev.tfinger.y * h); break;
      case SDL_KEYDOWN:
        if (ev.key.repeat) break;
        if (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK) sceneRef.PressBack();
        else if (ev.key.keysym.sym == SDLK_BACKSPACE) sceneRef.TypeBackspace();
        break;
      case SDL_TEXTINPUT: sceneRef.TypeText(ev.text.text); break;
      case SDL_WINDOWEVENT:
        switch (ev.window.event) {
          case SDL_WINDOWEVENT_FOCUS_GAINED: sceneRef.SendFocus(true); break;
          case SDL_WINDOWEVENT_FOCUS_LOST: sceneRef.SendFocus(false); break;
          case SDL_WINDOWEVENT_MINIMIZED: sceneRef.SendPause(true); break;
          case SDL_WINDOWEVENT_RESTORED: sceneRef.SendPause(false); break;
          case SDL_WINDOWEVENT_SIZE_CHANGED: output->Resize(ev.window.data1, ev.window.data2); break;
          default: break;
        }
        break;
      case SDL_APP_WILLENTERBACKGROUND: sceneRef.SendPause(true); break;
      case SDL_APP_DIDENTERFOREGROUND: sceneRef.SendPause(false); break;
      default: break;
    }
  }
}

int FrameLoop::RunWindow() {
  Uint64 freq = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  while (!quitRequested) {
    HandleEvents();
    if (quitRequested) break;
    Uint64 now = SDL_GetPerformanceCounter();
    // A long stall (a dragged window) counts as a tenth of a second, not as a jump.
    float dt = std::min(0.1f, static_cast<float>(now - last) / static_cast<float>(freq));
    last = now;
    Frame(dt, true);
  }
  if (onQuit) onQuit();
  return 0;
}

}  // namespace tt
