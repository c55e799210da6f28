#pragma once
// How a QA script line is read, apart from running it: its words, the text after them,
// the escapes of a typed text, the "#N" parts of a path, seconds and dates. Each reader
// says what is wrong with a line instead of guessing a meaning for it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Calendar.h"

namespace tt::script {

// Words are split at spaces and tabs only, the same blanks TextAfter skips, so a line's
// words and the text after them always agree.
inline constexpr std::string_view kBlanks = " \t";

std::vector<std::string> Words(std::string_view line);
// The text of line after its first n words, as written (texts may hold spaces).
std::string TextAfter(std::string_view line, size_t n);

// The text of a type line: \\ \t \n \r and \xHH stand for the byte they name, so a
// script can type a control character; any other backslash is an error.
std::optional<std::string> Unescape(std::string_view text, std::string* error);

// A path part "#N" or "#-N": the child index it names.
std::optional<long> ChildIndex(std::string_view part);

// The longest a wait may be: a day.
inline constexpr double kMaxWaitSeconds = 24 * 3600;
// A number of seconds for wait and waitfor, written in full ("0.5", "2", "1e1"): between
// 0 and a day, as frames of the fixed step.
std::optional<long> WaitFrames(std::string_view text, std::string* error);

// A waitfor line's value and its seconds ("10" when the line gives none). A last word that
// is a number, after a value, is the time allowed; a value that ends in a number word is
// therefore written with the seconds after it.
struct WaitForParts {
  std::string value;
  std::string seconds;
};
WaitForParts SplitWaitFor(const std::vector<std::string>& words, std::string_view line);

// A date of a now line, yyyy-MM-dd-HH:mm:ss, that is on the calendar (no 31 April).
std::optional<DateTime> ParseDate(std::string_view text, std::string* error);

}  // namespace tt::script
