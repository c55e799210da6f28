/*
 * Reads the pieces of a script line without touching the scene. Words and TextAfter cut the line
 * at the same blanks; the number, escape, index and date readers refuse a piece unless the whole
 * of it parses. Refusal is an empty optional, with the reason written to *error by those that take
 * it, so that pointer must not be null.
 */
#include "platform/script/ScriptLine.h"

#include <charconv>
#include <cmath>

#include "platform/loop/FrameLoop.h"

namespace tt::script {

std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> out;
  for (size_t at = line.find_first_not_of(kBlanks); at != std::string_view::npos;
       at = line.find_first_not_of(kBlanks, at)) {
    // find_first_of gives npos when the last word runs to the end; min turns that into the line's
    // length.
    const size_t end = std::min(line.find_first_of(kBlanks, at), line.size());
    out.emplace_back(line.substr(at, end - at));
    at = end;
  }
  return out;
}

std::string TextAfter(std::string_view line, size_t n) {
  size_t at = 0;
  // Each round skips the blanks and then one word, so "type A  b c" with n = 2 leaves "b c" after
  // the last skip.
  for (size_t i = 0; i < n; ++i) {
    at = line.find_first_not_of(kBlanks, at);
    if (at == std::string_view::npos) return "";
    at = line.find_first_of(kBlanks, at);
    if (at == std::string_view::npos) return "";
  }
  at = line.find_first_not_of(kBlanks, at);
  return at == std::string_view::npos ? "" : std::string(line.substr(at));
}

std::optional<std::string> Unescape(std::string_view text, std::string* error) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (next == '\\' || next == 't' || next == 'n' || next == 'r') {
      out += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : '\\';
      ++i;
      continue;
    }
    unsigned value = 0;
    // Both hex digits must be there and be used up: \x41 gives the byte for A, while \x4 and \x4g
    // fall through to the error.
    if (next == 'x' && i + 3 < text.size() &&
        std::from_chars(text.data() + i + 2, text.data() + i + 4, value, 16).ptr == text.data() + i + 4) {
      out += static_cast<char>(value);
      i += 3;
      continue;
    }
    *error = "unknown escape at " + std::string(text.substr(i, 4)) + "; use \\\\, \\t, \\n, \\r or \\xHH";
    return std::nullopt;
  }
  return out;
}

std::optional<long> ChildIndex(std::string_view part) {
  // Part #2 gives 2 and #-1 gives -1; a bare # or #2a gives none, and the caller can then take the
  // part as a name.
  if (part.size() < 2 || part[0] != '#') return std::nullopt;
  long index = 0;
  const char* end = part.data() + part.size();
  auto [stop, ec] = std::from_chars(part.data() + 1, end, index);
  if (ec != std::errc() || stop != end) return std::nullopt;
  return index;
}

namespace {

// A whole word that is a finite number; from_chars also reads "nan" and "inf", which no
// wait can be.
std::optional<double> Number(std::string_view text) {
  double value = 0;
  const auto [stop, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || stop != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<long> WaitFrames(std::string_view text, std::string* error) {
  const auto seconds = Number(text);
  if (!seconds) {
    *error = "not a number of seconds: " + std::string(text);
    return std::nullopt;
  }
  if (*seconds < 0 || *seconds > kMaxWaitSeconds) {
    *error = "seconds out of range: " + std::string(text);
    return std::nullopt;
  }
  return std::lround(*seconds / FrameLoop::kFixedStep);
}

WaitForParts SplitWaitFor(const std::vector<std::string>& words, std::string_view line) {
  WaitForParts parts{TextAfter(line, 3), "10"};
  // Four words are command, path, property and value, so a lone number there is the value and the
  // time stays 10.
  if (words.size() < 5) return parts;
  // The value is the words from the fourth on, as written; the seconds its last word.
  const std::string& last = words.back();
  if (!Number(last)) return parts;
  parts.seconds = last;
  auto trim = [](std::string& s) {
    while (!s.empty() && kBlanks.find(s.back()) != std::string_view::npos) s.pop_back();
  };
  trim(parts.value);
  // For "waitfor A text Level 3 20" the value starts as "Level 3 20"; dropping the two characters
  // of 20 and the blank leaves "Level 3", with 20 as seconds.
  parts.value.erase(parts.value.size() - last.size());
  trim(parts.value);
  return parts;
}

std::optional<DateTime> ParseDate(std::string_view text, std::string* error) {
  const auto t = Calendar::Parse(text);
  // Calendar::Parse takes any day up to 31; a day past the month's end would quietly
  // become a day of the next month.
  if (!t || Calendar::FromSeconds(Calendar::ToSeconds(*t)) != *t) {
    *error = "not a date in the form yyyy-MM-dd-HH:mm:ss: " + std::string(text);
    return std::nullopt;
  }
  return t;
}

}  // namespace tt::script
