#include "frame/Tool.h"

#include <algorithm>

#include <re2/re2.h>

#include "platform/core/Calendar.h"
#include "platform/core/Random.h"
#include "platform/log/Log.h"

namespace {

// The redemption form's address pattern, written for RE2. The form's original reads
// "([a-zA-Z0-9_\.\-])+\@(([a-zA-Z0-9\-])+\.)+([a-zA-Z0-9]{2,5})+"; "\@" only escapes a
// character that needs none, so it is written as a plain "@" here, which means the same
// in every dialect. The other escapes (\. and \- in and out of classes) are RE2's too.
// RE2 runs in time linear in the text, whatever the user types into the form.
const RE2& EmailPattern() {
  static const RE2 pattern(R"(([a-zA-Z0-9_\.\-])+@(([a-zA-Z0-9\-])+\.)+([a-zA-Z0-9]{2,5})+)");
  return pattern;
}

bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; });
}

}  // namespace

bool Tool::IsToday(std::string_view text) {
  if (text.empty()) return false;
  const auto date = tt::Calendar::Parse(text);
  if (!date) {
    tt::log::Debug("IsToday: \"{}\" is not a date of the form yyyy-MM-dd-HH:mm:ss", text);
    return false;
  }
  const tt::DateTime now = tt::Calendar::Now();
  return date->year == now.year && date->month == now.month && date->day == now.day;
}

bool Tool::CheckEmail(std::string_view text) {
  // Only ASCII blanks are tested here; a text of other blanks cannot match the pattern
  // anyway, so the answer is the same.
  if (IsBlank(text)) return false;
  const re2::StringPiece whole(text.data(), text.size());
  // Matches are taken leftmost-first from the left, as a backtracking engine finds them:
  // "a@b.abcdef" matches only "a@b.abcde" and so is not an address. Only the first match
  // can start at the beginning, so it alone can be the whole text: the later matches
  // cannot change the answer and are not searched for.
  re2::StringPiece match;
  if (!EmailPattern().Match(whole, 0, whole.size(), RE2::UNANCHORED, &match, 1)) return false;
  return match.data() == whole.data() && match.size() == whole.size();
}

uint64_t Tool::FreshSeed() { return tt::Random::Global().Engine()(); }
