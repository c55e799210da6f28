#pragma once
// The debug log: one process-wide spdlog logger writing UTF-8 lines to stderr, so the
// Chinese lines print as written. Tests can capture lines through a sink.
//
// A message is one line whatever it quotes: before any sink sees it, the formatted
// message has its control characters and the bytes that are no UTF-8 written out as
// escapes (see EscapeLine), so a server's or a file's text cannot end the line and write
// one of its own that reads like the game's.
#include <functional>
#include <string>
#include <string_view>

#include <spdlog/spdlog.h>

namespace tt::log {

spdlog::logger& Logger();

// Every line also goes to this callback while it is set (tests read the log with it).
void SetCapture(std::function<void(std::string_view)> capture);
// The same, with the line's level, for callers that care whether it was a warning.
void SetCaptureWithLevel(std::function<void(spdlog::level::level_enum, std::string_view)> capture);
void SetLevel(spdlog::level::level_enum level);

// A message as the log writes it: line feed, carriage return and tab as \n, \r and \t,
// the other C0 controls, DEL, each byte of a C1 control (U+0080 to U+009F) and each byte
// that does not start a well-formed UTF-8 character as \xHH; everything else (printable
// ASCII, the backslash itself, any other well-formed UTF-8 such as Chinese or emoji) as
// it is. The text itself comes back when there is nothing to escape.
std::string_view EscapeLine(std::string_view message, std::string& scratch);
std::string EscapeLine(std::string_view message);

template <typename... Args>
void Debug(spdlog::format_string_t<Args...> fmt, Args&&... args) {
  Logger().debug(fmt, std::forward<Args>(args)...);
}
template <typename... Args>
void Info(spdlog::format_string_t<Args...> fmt, Args&&... args) {
  Logger().info(fmt, std::forward<Args>(args)...);
}
template <typename... Args>
void Warn(spdlog::format_string_t<Args...> fmt, Args&&... args) {
  Logger().warn(fmt, std::forward<Args>(args)...);
}
template <typename... Args>
void Error(spdlog::format_string_t<Args...> fmt, Args&&... args) {
  Logger().error(fmt, std::forward<Args>(args)...);
}

}  // namespace tt::log
