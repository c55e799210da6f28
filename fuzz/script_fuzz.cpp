// Feeds arbitrary bytes to the QA script reader, line by line: the words and the text
// after them, the escapes of a typed text, "#N" path parts, seconds and dates must agree
// with each other and read back; then the script runs on a small headless scene of its
// own (a panel with a text, a button, a toggle, a slider, an input field, a dropdown and
// unnamed rows), where every line either passes or fails with a reason, and nothing else.
// Screenshots, which write files, are left out, and waits are held to a few frames in all,
// so that an input runs in well under a millisecond.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "platform/loop/FrameLoop.h"
#include "platform/script/ScriptLine.h"
#include "platform/script/ScriptRunner.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Widgets.h"

using fuzz::Check;
namespace script = tt::script;

namespace {

constexpr size_t kMaxLines = 32;
constexpr long kFrameBudget = 30;  // frames of waiting an input may spend in all
constexpr size_t kMaxRepeat = 256;

bool IsBlank(char c) { return script::kBlanks.find(c) != std::string_view::npos; }

void WordsAgree(std::string_view line, const std::vector<std::string>& words) {
  for (const std::string& word : words)
    Check(!word.empty() && word.find_first_of(script::kBlanks) == std::string::npos, "a word empty or with a blank");
  // The first few counts and the last: enough to meet every way a line starts, while a
  // line of thousands of words stays cheap.
  for (size_t n = 0; n <= words.size(); n = n < 4 ? n + 1 : std::max(n + 1, words.size())) {
    const std::string after = script::TextAfter(line, n);
    Check(after.empty() || !IsBlank(after.front()), "the text after words starts with a blank");
    const std::vector<std::string> rest = script::Words(after);
    Check(rest.size() == words.size() - n && std::equal(rest.begin(), rest.end(), words.begin() + static_cast<long>(n)),
          "the text after n words does not hold the words after the first n");
  }
  Check(script::TextAfter(line, words.size() + 1).empty(), "text after more words than the line has");
}

void EscapesReadBack(std::string_view written) {
  std::string error;
  const auto text = script::Unescape(written, &error);
  if (!text) {
    Check(!error.empty(), "an escape refused without a reason");
    return;
  }
  Check(text->size() <= written.size(), "an unescaped text longer than it was written");
  // Every byte written as \xHH reads back as itself.
  static constexpr char kHex[] = "0123456789abcdef";
  std::string escaped;
  for (unsigned char c : *text) escaped += {'\\', 'x', kHex[c >> 4], kHex[c & 15]};
  const auto again = script::Unescape(escaped, &error);
  Check(again && *again == *text, "a text escaped byte by byte does not read back the same");
}

void WordReaders(const std::string& word) {
  if (const auto index = script::ChildIndex(word)) {
    Check(script::ChildIndex("#" + std::to_string(*index)) == index, "a child index does not read back");
  }
  std::string error;
  if (const auto frames = script::WaitFrames(word, &error)) {
    Check(*frames >= 0 && *frames <= static_cast<long>(script::kMaxWaitSeconds * 60 + 1), "a wait beyond a day");
  } else {
    Check(!error.empty(), "seconds refused without a reason");
  }
  if (const auto date = script::ParseDate(word, &error)) {
    Check(tt::Calendar::Format(*date) == word, "a date does not read back as written");
  }
}

void WaitForAgrees(const std::vector<std::string>& words, std::string_view line) {
  if (words.size() < 3) return;
  const script::WaitForParts parts = script::SplitWaitFor(words, line);
  const bool timed = words.size() >= 5 && parts.seconds == words.back() && parts.value != script::TextAfter(line, 3);
  const std::vector<std::string> value = script::Words(parts.value);
  const size_t end = timed ? words.size() - 1 : words.size();
  Check(value.size() == end - 3 && std::equal(value.begin(), value.end(), words.begin() + 3),
        "waitfor's value is not the words between the property and the seconds");
}

// A line the run below leaves out: one that writes a file or would wait longer than the
// input's frames allow (each line that steps a frame costs one).
bool Skipped(const std::vector<std::string>& words, std::string_view line, long& frames) {
  if (words.empty()) return false;
  const std::string& command = words[0];
  if (command == "screenshot") return true;
  long cost = 1;
  std::string error;
  if (command == "wait" && words.size() == 2) {
    cost = script::WaitFrames(words[1], &error).value_or(0);
  } else if (command == "waitfor") {
    cost = script::WaitFrames(script::SplitWaitFor(words, line).seconds, &error).value_or(0);
  } else if (command == "type" && words.size() >= 4 && words[2] == "repeat") {
    size_t times = 0;
    const std::string& n = words[3];
    const auto [stop, ec] = std::from_chars(n.data(), n.data() + n.size(), times);
    if (ec == std::errc() && stop == n.data() + n.size() && times > kMaxRepeat) return true;
  }
  if (frames + cost > kFrameBudget) return true;
  frames += cost;
  return false;
}

// The small scene a script runs on; its panel is made afresh for every input.
struct Stage {
  tt::Scene scene;
  tt::FrameLoop loop{scene, tt::Renderer::CreateHeadless(54, 96)};
  tt::ScriptRunner runner{loop};

  Stage() {
    // Game lines of one and of two words: what they are given must be the line's own words.
    const auto check = [](const std::vector<std::string>& args, const std::string& rest) {
      Check(script::Words(rest) == args, "a game line's words are not the words of its text");
      return std::string();
    };
    runner.AddCommand("open", check);
    runner.AddCommand("sdk ads", check);
    runner.AddCommand("expect player", check);
    runner.SetPathRoot([this] { return scene.root()->Find("Panel"); });
    runner.SetFallbackRoot([this] { return scene.root(); });
  }

  void Reset() {
    if (tt::Element* old = scene.root()->Find("Panel")) scene.root()->RemoveChild(old).reset();
    tt::Element* panel = scene.root()->CreateChild("Panel");
    panel->rect.sizeDelta = {1080, 1920};
    panel->CreateChild("Title")->AddComponent<tt::Text>()->SetText("Hello");
    tt::Element* ok = panel->CreateChild("Ok");
    ok->AddComponent<tt::Image>();
    ok->AddComponent<tt::Button>();
    ok->rect.anchoredPosition = {0, 400};
    tt::Element* sound = panel->CreateChild("Sound");
    sound->AddComponent<tt::Image>();
    sound->AddComponent<tt::Toggle>();
    sound->rect.anchoredPosition = {0, 200};
    panel->CreateChild("Volume")->AddComponent<tt::Slider>();
    tt::Element* name = panel->CreateChild("Name");
    name->rect.anchoredPosition = {0, -200};
    name->CreateChild("Text")->AddComponent<tt::Text>();
    name->CreateChild("Placeholder")->AddComponent<tt::Text>()->SetText("your name");
    name->AddComponent<tt::Image>();
    name->AddComponent<tt::InputField>()->characterLimit = 12;
    tt::Element* country = panel->CreateChild("Country");
    country->rect.anchoredPosition = {0, -400};
    country->CreateChild("Label")->AddComponent<tt::Text>();
    country->AddComponent<tt::Image>();
    country->AddComponent<tt::Dropdown>()->AddOptions({{"one", ""}, {"two", ""}, {"three", ""}});
    tt::Element* rows = panel->CreateChild("Rows");
    for (int i = 0; i < 3; ++i) rows->CreateChild("")->AddComponent<tt::Text>()->SetText(std::to_string(i));
    rows->child(1)->Destroy();
  }
};

std::ostringstream discarded;
std::unique_ptr<Stage> stage;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  std::cerr.rdbuf(discarded.rdbuf());  // the runner names each failed line on stderr
  stage = std::make_unique<Stage>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string kept;  // the lines that run
  long frames = 0;
  size_t lines = 0;
  for (size_t at = 0; at <= text.size() && lines < kMaxLines; ++lines) {
    const size_t end = std::min(text.find('\n', at), text.size());
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    const std::vector<std::string> words = script::Words(line);
    WordsAgree(line, words);
    EscapesReadBack(script::TextAfter(line, 2));
    for (size_t i = 0; i < words.size() && i < 6; ++i) WordReaders(words[i]);
    WaitForAgrees(words, line);
    if (!Skipped(words, line, frames)) kept.append(line).push_back('\n');
  }
  discarded.str({});

  tt::Calendar::Set(*tt::Calendar::Parse("2026-06-01-12:00:00"));
  stage->Reset();
  const int status = stage->runner.RunText(kept, "fuzz");
  Check(status == 0 || status == 1, "a script ended with another status than passed or failed");
  return 0;
}
