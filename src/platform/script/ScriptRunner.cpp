#include "platform/script/ScriptRunner.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/core/Calendar.h"
#include "platform/loop/FrameLoop.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"

namespace tt {
namespace {

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The text after the first n words, as written (texts may hold spaces).
std::string After(const std::string& line, size_t n) {
  size_t at = 0;
  for (size_t i = 0; i < n; ++i) {
    at = line.find_first_not_of(" \t", at);
    if (at == std::string::npos) return "";
    at = line.find_first_of(" \t", at);
    if (at == std::string::npos) return "";
  }
  at = line.find_first_not_of(" \t", at);
  return at == std::string::npos ? "" : line.substr(at);
}

std::string Bool(bool b) { return b ? "true" : "false"; }

}  // namespace

ScriptRunner::ScriptRunner(FrameLoop& l) : loop(l) {}

Element* ScriptRunner::Resolve(const std::string& path) const {
  Element* root = pathRoot ? pathRoot() : loop.scene().root();
  Element* found = root ? root->Find(path) : nullptr;
  if (!found && fallbackRoot)
    if (Element* other = fallbackRoot()) found = other->Find(path);
  return found;
}

std::string ScriptRunner::RunLine(const std::string& raw, bool& quit) {
  std::string line = raw;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  auto w = Words(line);
  if (w.empty() || w[0][0] == '#') return "";
  const std::string& cmd = w[0];
  if (cmd == "wait") {
    if (w.size() != 2) return "usage: wait SECONDS";
    double s = 0;
    try {
      s = std::stod(w[1]);
    } catch (...) {
      return "not a number of seconds: " + w[1];
    }
    if (s < 0 || s > 24 * 3600) return "seconds out of range: " + w[1];
    long frames = std::lround(s / FrameLoop::kFixedStep);
    for (long i = 0; i < frames && !loop.quitting(); ++i) loop.StepFixed();
    return "";
  }
  if (cmd == "tap") {
    if (w.size() != 2) return "usage: tap PATH";
    Element* e = Resolve(w[1]);
    if (!e) return "no element at " + w[1];
    if (!e->activeInHierarchy()) return w[1] + " is not active";
    Vec2 mn = e->RectMin(), sz = e->size();
    Vec2 centre = e->WorldMatrix().Apply({mn.x + sz.x / 2, mn.y + sz.y / 2});
    // Through the real hit test: whatever lies on top at that point takes the tap.
    loop.scene().PointerDown(centre);
    loop.scene().PointerUp(centre);
    loop.StepFixed();
    return "";
  }
  if (cmd == "expect") {
    if (w.size() < 3) return "usage: expect PATH PROPERTY VALUE";
    const std::string& path = w[1];
    const std::string& prop = w[2];
    std::string want = After(line, 3);
    Element* e = Resolve(path);
    std::string got;
    if (prop == "exists") {
      got = Bool(e != nullptr);
    } else {
      if (!e) return "no element at " + path;
      if (prop == "active") {
        got = Bool(e->activeInHierarchy());
      } else if (prop == "interactable") {
        if (auto* b = e->Get<Button>()) got = Bool(b->interactable);
        else if (auto* t = e->Get<Toggle>()) got = Bool(t->interactable);
        else if (auto* s = e->Get<Slider>()) got = Bool(s->interactable);
        else if (auto* f = e->Get<InputField>()) got = Bool(f->interactable);
        else return path + " has no interactable widget";
      } else if (prop == "text") {
        if (auto* t = e->Get<Text>()) got = t->text();
        else if (auto* f = e->Get<InputField>()) got = f->text();
        else return path + " has no text";
      } else if (prop == "toggle") {
        auto* t = e->Get<Toggle>();
        if (!t) return path + " has no toggle";
        got = Bool(t->isOn());
      } else if (prop == "slider") {
        auto* s = e->Get<Slider>();
        if (!s) return path + " has no slider";
        double v = 0;
        try {
          v = std::stod(want);
        } catch (...) {
          return "not a number: " + want;
        }
        if (std::fabs(s->value() - v) <= 1e-3 * std::max(1.0, std::fabs(v))) return "";
        return "slider is " + std::to_string(s->value()) + ", expected " + want;
      } else if (prop == "childcount") {
        size_t n = 0;
        for (size_t i = 0; i < e->childCount(); ++i) n += !e->child(i)->isDestroyed();
        got = std::to_string(n);
      } else {
        return "unknown property " + prop;
      }
    }
    if (got != want) return prop + " is \"" + got + "\", expected \"" + want + "\"";
    return "";
  }
  if (cmd == "screenshot") {
    if (w.size() != 2) return "usage: screenshot FILE.png";
    std::filesystem::path out(w[1]);
    loop.DrawFrame();
    std::error_code ec;
    if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path(), ec);
    if (!loop.renderer().SavePng(out.string())) return "could not write " + w[1];
    return "";
  }
  if (cmd == "now") {
    if (w.size() != 2) return "usage: now yyyy-MM-dd-HH:mm:ss";
    auto t = Calendar::Parse(w[1]);
    if (!t) return "not a date in the form yyyy-MM-dd-HH:mm:ss: " + w[1];
    Calendar::Set(*t);
    return "";
  }
  if (cmd == "key") {
    if (w.size() != 2 || w[1] != "back") return "usage: key back";
    loop.scene().PressBack();
    loop.StepFixed();
    return "";
  }
  if (cmd == "quit") {
    quit = true;
    return "";
  }
  if (auto it = commands.find(cmd); it != commands.end()) {
    std::vector<std::string> args(w.begin() + 1, w.end());
    return it->second(args, After(line, 1));
  }
  return "unknown line";
}

int ScriptRunner::RunText(const std::string& text, const std::string& source) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    bool quit = false;
    std::string error;
    try {
      error = RunLine(line, quit);
    } catch (const std::exception& ex) {
      error = std::string("failed: ") + ex.what();
    }
    if (!error.empty()) {
      std::cerr << source << ":" << number << ": " << line << "\n  " << error << std::endl;
      return 1;
    }
    if (quit) return 0;
    if (loop.quitting()) {
      // The game quit by itself (the Back key saves and quits): the script ends here.
      return 0;
    }
  }
  return 0;
}

int ScriptRunner::RunFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "cannot read script " << path << std::endl;
    return 2;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  return RunText(ss.str(), path);
}

}  // namespace tt
