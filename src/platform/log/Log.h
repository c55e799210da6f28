#pragma once
// The debug log: one process-wide spdlog logger writing UTF-8 lines to stderr, so the
// Chinese lines print as written. Tests can capture lines through a sink.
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

template <typename... Args>
void Debug(spdlog::format_string_t<Args...> fmt, Args&&... args) { Logger().debug(fmt, std::forward<Args>(args)...); }
template <typename... Args>
void Info(spdlog::format_string_t<Args...> fmt, Args&&... args) { Logger().info(fmt, std::forward<Args>(args)...); }
template <typename... Args>
void Warn(spdlog::format_string_t<Args...> fmt, Args&&... args) { Logger().warn(fmt, std::forward<Args>(args)...); }
template <typename... Args>
void Error(spdlog::format_string_t<Args...> fmt, Args&&... args) { Logger().error(fmt, std::forward<Args>(args)...); }

}  // namespace tt::log
