#include "platform/script/SessionRecorder.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>

#include "platform/log/Log.h"
#include "platform/script/ScriptInput.h"
#include "platform/ui/Element.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Widgets.h"

namespace tt {
namespace {

// The element that takes a press on `hit`: the nearest one up the tree with a pointer
// handler (a button, a toggle, a tile), as the scene's own dispatch finds it.
const Element* Taker(const Element* hit) {
  for (const Element* e = hit; e; e = e->parent())
    for (const auto& c : e->allComponents())
      if (dynamic_cast<const PointerHandler*>(c.get()) && c->enabled) return e;
  return hit;
}

// The length of the last UTF-8 character of text.
size_t LastCharacterLength(const std::string& text) {
  size_t n = 1;
  while (n < text.size() && (static_cast<unsigned char>(text[text.size() - n]) & 0xC0) == 0x80) ++n;
  return std::min(n, text.size());
}

// A day is the longest wait a line takes; an idle hour per line reads well enough.
constexpr long kFramesPerWaitLine = 3600 * 60;

}  // namespace

std::unique_ptr<SessionRecorder> SessionRecorder::Open(FrameLoop& loop, const std::string& path,
                                                       const std::string& header, std::string& error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) {
    error = "cannot write the session script " + path;
    return nullptr;
  }
  out << header;
  if (!header.empty() && header.back() != '\n') out << '\n';
  out.flush();
  auto recorder = std::unique_ptr<SessionRecorder>(new SessionRecorder(loop, std::move(out)));
  loop.TakeWindowInput(recorder.get());
  return recorder;
}

SessionRecorder::SessionRecorder(FrameLoop& l, std::ofstream o) : loop(l), resolver(l), out(std::move(o)) {}

SessionRecorder::~SessionRecorder() {
  Finish();
  loop.TakeWindowInput(nullptr);
}

std::string SessionRecorder::EscapeTyped(const std::string& text) {
  std::string out;
  char hex[8];
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // The runner skips the blanks before a line's text, and an editor may strip those
    // after it: spaces at either end are written as escapes.
    const bool edgeSpace = c == ' ' && (i == 0 || i + 1 == text.size());
    // A text that starts with the word "repeat" would read as the repeat form.
    const bool readsAsRepeat =
        i == 0 && text.rfind("repeat", 0) == 0 && (text.size() == 6 || text[6] == ' ' || text[6] == '\t');
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c < 0x20 || c == 0x7F || edgeSpace || readsAsRepeat) {
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::string SessionRecorder::WaitSeconds(long frames) {
  if (frames % 60 == 0) return std::to_string(frames / 60);
  // Six decimals give back the whole frame count: the runner rounds to the nearest frame.
  char text[32];
  std::snprintf(text, sizeof text, "%.6f", static_cast<double>(frames) / 60.0);
  std::string s = text;
  while (s.back() == '0') s.pop_back();
  return s;
}

void SessionRecorder::Write(const std::string& line) {
  out << line << '\n';
  // Flushed line by line: a session that ends in a crash still leaves its script.
  out.flush();
  ++lines;
}

void SessionRecorder::WriteWait(long frames) {
  while (frames > 0) {
    const long chunk = std::min(frames, kFramesPerWaitLine);
    Write("wait " + WaitSeconds(chunk));
    frames -= chunk;
  }
}

std::string SessionRecorder::PathOf(const Element& e) const {
  std::string path;
  for (const auto* rootOf : {&pathRoot, &fallbackRoot}) {
    Element* root = *rootOf ? (*rootOf)() : loop.scene().root();
    if (!root) continue;
    path = ScriptPathOf(e, *root);
    if (!path.empty()) break;
  }
  // The replay resolves it from the path root first: it must name this element there too.
  if (path.empty() || resolver.Resolve(path) != &e) return "";
  return path;
}

std::string SessionRecorder::TargetAt(Vec2 p) const {
  const Element* hit = loop.scene().HitTest(p);
  if (!hit) return "";
  const Element* taker = Taker(hit);
  std::string path = PathOf(*taker);
  if (path.empty()) log::Warn("recording: a tap on {} cannot be named by a script path; not recorded", taker->name());
  return path;
}

void SessionRecorder::PointerDown(Vec2 canvas) { pressTarget = TargetAt(canvas); }

void SessionRecorder::PointerUp(Vec2 canvas) {
  // A tap is a press and a release on the same element; sliding off takes it back.
  if (!pressTarget.empty() && TargetAt(canvas) == pressTarget) queued.push_back({Input::kTap, pressTarget});
  pressTarget.clear();
}

void SessionRecorder::TypeText(const std::string& utf8) { queued.push_back({Input::kText, utf8}); }
void SessionRecorder::TypeBackspace() { queued.push_back({Input::kBackspace, ""}); }
void SessionRecorder::PressBack() { queued.push_back({Input::kBack, ""}); }

std::string SessionRecorder::ApplyTyping(const Input& input) {
  if (typingPath.empty()) return "";
  Element* e = resolver.Resolve(typingPath);
  auto* field = e ? e->Get<InputField>() : nullptr;
  if (!field || !e->activeInHierarchy() || !field->interactable) {
    typingPath.clear();
    return "";
  }
  std::string text = field->text();
  if (input.kind == Input::kText) {
    text += input.text;
  } else {
    if (text.empty()) return "";
    text.erase(text.size() - LastCharacterLength(text));
  }
  TypeAsPlayer(loop.scene(), *field, text);
  // Leaving the field stops the window's text input; the player is still typing into it.
  SDL_StartTextInput();
  return "type " + typingPath + " " + EscapeTyped(text);
}

std::string SessionRecorder::Apply(const Input& input) {
  Scene& scene = loop.scene();
  switch (input.kind) {
    case Input::kTap: {
      Element* e = resolver.Resolve(input.text);
      if (!e || !e->activeInHierarchy()) {
        log::Warn("recording: {} is gone or hidden by the frame its tap lands on; not recorded", input.text);
        return "";
      }
      TapAtCentre(scene, *e);
      typingPath = scene.focusedInput ? PathOf(*scene.focusedInput->element()) : "";
      return "tap " + input.text;
    }
    case Input::kBack: scene.PressBack(); return "key back";
    case Input::kText:
    case Input::kBackspace: return ApplyTyping(input);
  }
  return "";
}

void SessionRecorder::BeforeStep() {
  const long frame = framesRun++;
  // The replay runs the first frame before its first line: nothing lands on it.
  if (frame == 0 || finished) return;
  while (!queued.empty()) {
    const Input input = std::move(queued.front());
    queued.pop_front();
    const std::string line = Apply(input);
    if (line.empty()) continue;
    WriteWait(frame - scriptFrame);
    Write(line);
    // The line's own frame is this one.
    scriptFrame = frame + 1;
    return;
  }
}

void SessionRecorder::Finish() {
  if (finished) return;
  finished = true;
  WriteWait(framesRun - scriptFrame);
  out.close();
}

}  // namespace tt
