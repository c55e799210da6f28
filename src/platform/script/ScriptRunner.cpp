/*
 * Runs a script line by line against a live FrameLoop and stops at the first line that fails.
 * RunFile reads the text, RunText splits and numbers its lines, and RunLine picks the command; a
 * command hands back an empty string on success and a message otherwise. Paths go through Resolve,
 * which walks the scene with WalkPath, and Expect compares one property for both expect and
 * waitfor. Input commands act on the scene first and then step the loop once, so the next line
 * sees a frame after the input.
 */
#include "platform/script/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>

#include "platform/core/Calendar.h"
#include "platform/loop/FrameLoop.h"
#include "platform/script/ScriptInput.h"
#include "platform/script/ScriptLine.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"

namespace tt {
namespace {

std::string Bool(bool b) { return b ? "true" : "false"; }

// The most a type line may type: a pasted megabyte and then some.
constexpr size_t kMaxTyped = size_t{64} << 20;

}  // namespace

ScriptRunner::ScriptRunner(FrameLoop& l) : loop(l) {}

std::string ScriptRunner::TextAfter(const std::string& line, size_t n) { return script::TextAfter(line, n); }

namespace {

struct Walk {
  Element* found = nullptr;
  size_t partsMatched = 0;
  std::string error;
};

// Follows the path from root part by part, as Element::Find does for names; "#N" parts
// count only children not being destroyed, as childcount does.
Walk WalkPath(Element* root, std::string_view path) {
  Walk walk;
  Element* at = root;
  std::string_view rest = path;
  std::string_view done;
  // A null root skips the loop and is returned as not found, and an empty path finds the root
  // itself.
  while (at && !rest.empty()) {
    const size_t slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    // Leading, trailing and doubled slashes give empty parts, which count for nothing: "/A//B"
    // walks like "A/B".
    if (part.empty()) continue;
    Element* next = nullptr;
    if (auto index = script::ChildIndex(part)) {
      std::vector<Element*> live;
      for (size_t i = 0; i < at->childCount(); ++i)
        if (!at->child(i)->isDestroyed()) live.push_back(at->child(i));
      const long count = static_cast<long>(live.size());
      // Negative numbers count from the end: with 4 live children #-1 is 3 and #-4 is 0, while #-5
      // gives -1 and is refused.
      const long i = *index < 0 ? count + *index : *index;
      if (i < 0 || i >= count) {
        walk.error = "no element at " + std::string(path) + ": " + std::string(part) + " is out of range, " +
                     (done.empty() ? std::string("the root") : std::string(done)) + " has " + std::to_string(count) +
                     (count == 1 ? " child" : " children");
        return walk;
      }
      next = live[static_cast<size_t>(i)];
    } else {
      next = at->Find(part);
    }
    if (!next) {
      walk.error = "no element at " + std::string(path);
      return walk;
    }
    at = next;
    ++walk.partsMatched;
    // part is a view into path, so the pointer difference is the length walked so far: in "A/B/#9"
    // done is "A/B" when #9 fails.
    done = path.substr(0, static_cast<size_t>(part.data() + part.size() - path.data()));
  }
  walk.found = at;
  return walk;
}

// The shown texts under e (e too) drawn past their rects, as "path: \"text\" W x H in
// W x H" lines; a text cut at its rect's edges by design (an input field's) is not past it.
void TextsPastRects(const Element& e, const Element& top, std::string& out, int& count) {
  if (!e.activeInHierarchy()) return;
  if (const auto* t = e.Get<Text>(); t && !t->clipOverflow && !t->text().empty()) {
    // A pixel of the output at the smallest canvas scale, and a glyph's overhang.
    constexpr float kSlack = 2;
    // For a 100 x 40 rect and font size 30 the limits are 102 wide and 40 + 2 + 15 = 57 tall.
    const Vec2 d = t->drawnSize(), sz = e.size();
    // A line's box holds the font's leading above and below the glyphs: a line taller than
    // the rect by up to half the font size draws no ink past it.
    if (d.x > sz.x + kSlack || d.y > sz.y + kSlack + t->fontSize / 2) {
      // count goes on rising after the sixth, so the total is right while the message names six at
      // most.
      if (count++ < 6) {
        char dims[96];
        std::snprintf(dims, sizeof dims, " %.0f x %.0f in %.0f x %.0f", d.x, d.y, sz.x, sz.y);
        std::string where = &e == &top ? e.name() : top.name() + "/" + e.PathFrom(&top);
        out += (out.empty() ? "" : "; ") + where + ": \"" + t->text() + "\"" + dims;
      }
    }
  }
  for (size_t i = 0; i < e.childCount(); ++i)
    if (!e.child(i)->isDestroyed()) TextsPastRects(*e.child(i), top, out, count);
}

}  // namespace

// Tries the main root, then the fallback if that finds nothing. When both fail, the message comes
// from the walk with more matched parts, and a tie keeps the first. error may be null.
Element* ScriptRunner::Resolve(const std::string& path, std::string* error) const {
  Element* root = pathRoot ? pathRoot() : loop.scene().root();
  Walk walk = WalkPath(root, path);
  if (!walk.found && fallbackRoot)
    if (Element* other = fallbackRoot()) {
      Walk second = WalkPath(other, path);
      // The walk that came further says best what is missing.
      if (second.found || second.partsMatched > walk.partsMatched) walk = std::move(second);
    }
  if (!walk.found && error) *error = walk.error.empty() ? "no element at " + path : walk.error;
  return walk.found;
}

// Answers in three ways: kHolds, kDiffers when another frame might change the result, and kInvalid
// when the line itself is at fault. WaitFor relies on the split, as it goes on stepping only for
// kDiffers. A property left to the end compares its text form with want, so booleans must be
// written true or false.
ScriptRunner::Expectation ScriptRunner::Expect(const std::string& path, const std::string& prop,
                                               const std::string& want) const {
  auto differs = [](std::string message) { return Expectation{Expectation::kDiffers, std::move(message)}; };
  static const std::set<std::string> kProperties = {"exists", "active",     "interactable", "text",        "toggle",
                                                    "slider", "childcount", "fits",         "disabledlook"};
  if (!kProperties.count(prop)) return {Expectation::kInvalid, "unknown property " + prop};
  double wantNumber = 0;
  // The number is read before the path is resolved, so a malformed one is kInvalid even while the
  // element is missing.
  if (prop == "slider") {
    try {
      wantNumber = std::stod(want);
    } catch (...) {
      return {Expectation::kInvalid, "not a number: " + want};
    }
  }
  std::string error;
  Element* e = Resolve(path, &error);
  std::string got;
  if (prop == "exists") {
    // A missing element is a proper answer here, so expect PATH exists false can hold.
    got = Bool(e != nullptr);
  } else if (!e) {
    // Counts as a difference, so waitfor keeps stepping until the element appears.
    return differs(error);
  } else if (prop == "active") {
    got = Bool(e->activeInHierarchy());
  } else if (prop == "interactable") {
    if (auto* b = e->Get<Button>())
      got = Bool(b->interactable);
    else if (auto* t = e->Get<Toggle>())
      got = Bool(t->interactable);
    else if (auto* s = e->Get<Slider>())
      got = Bool(s->interactable);
    else if (auto* f = e->Get<InputField>())
      got = Bool(f->interactable);
    else
      return differs(path + " has no interactable widget");
  } else if (prop == "disabledlook") {
    // Drawn in the disabled look: the element or one above it carries it.
    bool look = false;
    for (const Element* at = e; at; at = at->parent()) look = look || at->disabledLook;
    got = Bool(look);
  } else if (prop == "text") {
    if (auto* t = e->Get<Text>())
      got = t->text();
    else if (auto* f = e->Get<InputField>())
      got = f->text();
    else
      return differs(path + " has no text");
  } else if (prop == "toggle") {
    auto* t = e->Get<Toggle>();
    if (!t) return differs(path + " has no toggle");
    got = Bool(t->isOn());
  } else if (prop == "slider") {
    auto* s = e->Get<Slider>();
    if (!s) return differs(path + " has no slider");
    // The tolerance is a thousandth of the wanted value, but at least 0.001: 200 allows 0.2 either
    // way, 0.5 allows 0.001.
    if (std::fabs(s->value() - wantNumber) <= 1e-3 * std::max(1.0, std::fabs(wantNumber)))
      return {Expectation::kHolds, ""};
    return differs("slider is " + std::to_string(s->value()) + ", expected " + want);
  } else if (prop == "fits") {
    if (want != "true") return {Expectation::kInvalid, "fits takes true"};
    // The texts are measured as they are drawn: draw the scene as it stands, without a step.
    loop.DrawFrame();
    std::string past;
    int count = 0;
    TextsPastRects(*e, *e, past, count);
    if (count == 0) return {Expectation::kHolds, ""};
    return differs(std::to_string(count) + " text(s) drawn past their rects: " + past);
  } else {  // childcount
    size_t n = 0;
    for (size_t i = 0; i < e->childCount(); ++i) n += !e->child(i)->isDestroyed();
    got = std::to_string(n);
  }
  if (got != want) return differs(prop + " is \"" + got + "\", expected \"" + want + "\"");
  return {Expectation::kHolds, ""};
}

// Checks once before the first step and again after each one, so a value that already holds costs
// no frames, and a wait of 0 seconds is a plain check.
std::string ScriptRunner::WaitFor(const std::vector<std::string>& w, const std::string& line) {
  if (w.size() < 3) return "usage: waitfor PATH PROPERTY VALUE [SECONDS]";
  const script::WaitForParts parts = script::SplitWaitFor(w, line);
  const std::string& want = parts.value;
  const std::string& secondsText = parts.seconds;
  std::string error;
  const auto frames = script::WaitFrames(secondsText, &error);
  if (!frames) return error;
  Expectation e = Expect(w[1], w[2], want);
  for (long i = 0; i < *frames && e.outcome == Expectation::kDiffers && !loop.quitting(); ++i) {
    loop.StepFixed();
    e = Expect(w[1], w[2], want);
  }
  // kHolds carries an empty message, which means success here; kInvalid returns its reason at once
  // instead of using up the time.
  if (e.outcome != Expectation::kDiffers) return e.message;
  if (loop.quitting()) return "the game quit while waiting: " + e.message;
  return "after " + secondsText + " s, " + e.message;
}

void ScriptRunner::TapCentre(const Element& e) { TapAtCentre(loop.scene(), e); }

// Replaces what the field holds rather than adding to it, after checking that the field is active
// and interactable. With repeat, TEXT is unescaped once and then joined N times; N of 0 types an
// empty text.
std::string ScriptRunner::Type(const std::vector<std::string>& w, const std::string& line) {
  if (w.size() < 2) return "usage: type PATH TEXT, or type PATH repeat N TEXT";
  std::string error;
  Element* e = Resolve(w[1], &error);
  if (!e) return error;
  auto* field = e->Get<InputField>();
  if (!field) return w[1] + " has no input field";
  if (!e->activeInHierarchy()) return w[1] + " is not active";
  if (!field->interactable) return w[1] + " is not interactable";
  size_t times = 1;
  std::string written = TextAfter(line, 2);
  // "type A repeat 3 ab" types "ababab"; with nothing after repeat there are three words, and
  // repeat itself is the text.
  if (w.size() >= 4 && w[2] == "repeat") {
    const std::string& n = w[3];
    auto [stop, ec] = std::from_chars(n.data(), n.data() + n.size(), times);
    if (ec != std::errc() || stop != n.data() + n.size()) return "not a number of times: " + n;
    written = TextAfter(line, 4);
  }
  const std::optional<std::string> text = script::Unescape(written, &error);
  if (!text) return error;
  // Dividing keeps times * size from overflowing: a 4-byte text may repeat 16777216 times. The
  // empty test comes first to avoid dividing by zero.
  if (!text->empty() && times > kMaxTyped / text->size()) return "more than 64 MiB to type";
  std::string typed;
  typed.reserve(text->size() * times);
  for (size_t i = 0; i < times; ++i) typed += *text;
  TypeAsPlayer(loop.scene(), *field, typed);
  loop.StepFixed();
  return "";
}

std::string ScriptRunner::Choose(const std::vector<std::string>& w) {
  if (w.size() != 3) return "usage: choose PATH INDEX";
  std::string error;
  Element* e = Resolve(w[1], &error);
  if (!e) return error;
  auto* dropdown = e->Get<Dropdown>();
  if (!dropdown) return w[1] + " has no dropdown";
  if (!e->activeInHierarchy()) return w[1] + " is not active";
  long index = 0;
  auto [stop, ec] = std::from_chars(w[2].data(), w[2].data() + w[2].size(), index);
  if (ec != std::errc() || stop != w[2].data() + w[2].size()) return "not an option index: " + w[2];
  const size_t count = dropdown->options().size();
  if (index < 0 || static_cast<size_t>(index) >= count)
    return "option " + w[2] + " is out of range, " + w[1] + " has " + std::to_string(count) +
           (count == 1 ? " option" : " options");
  // Two taps, as a player chooses: one opens the list, one picks the option's row.
  if (!dropdown->expanded()) TapCentre(*e);
  Element* row = e->Find("DropdownList/Item" + std::to_string(index));
  if (!row) return "the option list of " + w[1] + " did not open";
  TapCentre(*row);
  // A list still open means the row did not take the tap, which goes to whatever lies on top at
  // that point.
  if (dropdown->expanded()) return "option " + w[2] + " of " + w[1] + " could not be tapped";
  loop.StepFixed();
  return "";
}

// Runs one line and gives back an empty string when it succeeded. Registered two-word commands are
// looked up before the built-in ones and one-word commands after them, so a one-word registration
// cannot replace tap, but a two-word "tap X" comes first. Blank lines and those starting with # do
// nothing.
std::string ScriptRunner::RunLine(const std::string& raw, bool& quit) {
  std::string line = raw;
  // RunFile reads in binary, so a CRLF file leaves a carriage return that would otherwise stick to
  // the last word.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  auto w = script::Words(line);
  if (w.empty() || w[0][0] == '#') return "";
  const std::string& cmd = w[0];
  if (w.size() >= 2)
    if (auto it = commands.find(cmd + " " + w[1]); it != commands.end()) {
      std::vector<std::string> args(w.begin() + 2, w.end());
      return it->second(args, TextAfter(line, 2));
    }
  if (cmd == "wait") {
    if (w.size() != 2) return "usage: wait SECONDS";
    std::string error;
    const auto frames = script::WaitFrames(w[1], &error);
    if (!frames) return error;
    for (long i = 0; i < *frames && !loop.quitting(); ++i) loop.StepFixed();
    return "";
  }
  if (cmd == "tap") {
    if (w.size() != 2) return "usage: tap PATH";
    std::string error;
    Element* e = Resolve(w[1], &error);
    if (!e) return error;
    if (!e->activeInHierarchy()) return w[1] + " is not active";
    TapCentre(*e);
    loop.StepFixed();
    return "";
  }
  if (cmd == "type") return Type(w, line);
  if (cmd == "choose") return Choose(w);
  if (cmd == "expect") {
    if (w.size() < 3) return "usage: expect PATH PROPERTY VALUE";
    Expectation e = Expect(w[1], w[2], TextAfter(line, 3));
    return e.outcome == Expectation::kHolds ? "" : e.message;
  }
  if (cmd == "waitfor") return WaitFor(w, line);
  if (cmd == "screenshot") {
    if (w.size() != 2) return "usage: screenshot FILE.png";
    std::filesystem::path out(w[1]);
    std::error_code ec;
    if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path(), ec);
    if (!loop.SaveScreenshot(out.string())) return "could not write " + w[1];
    return "";
  }
  if (cmd == "now") {
    if (w.size() != 2) return "usage: now yyyy-MM-dd-HH:mm:ss";
    std::string error;
    const auto t = script::ParseDate(w[1], &error);
    if (!t) return error;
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
    return it->second(args, TextAfter(line, 1));
  }
  return "unknown line";
}

// Gives 0 when the script ended well or quit, and 1 at the first failed line, whose number (from
// 1) and text go to stderr after source. RunFile adds 2 for a script it cannot read.
int ScriptRunner::RunText(const std::string& text, const std::string& source) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    bool quit = false;
    std::string error;
    // A std::exception thrown by a command or a step, such as LoadTemplate's for a missing
    // template, becomes a failure of this line, so the report still names it.
    try {
      error = RunLine(line, quit);
    } catch (const std::exception& ex) {
      error = std::string("failed: ") + ex.what();
    }
    // The error is looked at before either kind of quitting, so a line that fails while the game
    // quits still gives 1.
    if (!error.empty()) {
      // One write, so that a log line of another thread cannot land inside the two lines.
      const std::string failure =
          source + ":" + std::to_string(number) + ": " + std::string(line) + "\n  " + std::string(error) + "\n";
      std::cerr.write(failure.data(), static_cast<std::streamsize>(failure.size()));
      std::cerr.flush();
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
